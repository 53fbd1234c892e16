#pragma once
#include "platform/Engine.h"

namespace platform {
class Animator;
class Rigidbody2D;
}  // namespace platform

namespace toss_climb {

// A thrower figure: moves against the climb, and throws (animation and sound) on every press.
class ShooterBehav : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Ref<platform::Animator> Myanim;

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;
    platform::Routine ToIdle();
};

}  // namespace toss_climb
