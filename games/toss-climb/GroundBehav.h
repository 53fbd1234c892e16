#pragma once
#include "platform/Engine.h"

namespace platform {
class Rigidbody2D;
}

namespace toss_climb {

// The ground moves against the climb like the shooters.
class GroundBehav : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody2D> rb;

    void Start() override;
    void Update() override;
};

}  // namespace toss_climb
