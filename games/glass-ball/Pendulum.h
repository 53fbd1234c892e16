#pragma once
#include "platform/Engine.h"
#include "platform/render/LineRenderer.h"

namespace glass_ball {

// The rope of a swinging weight, from this object to the weight, redrawn every frame.
class Pendulum : public platform::Behaviour {
public:
    platform::Ref<platform::LineRenderer> lr;
    platform::Ref<platform::GameObject> bob;

    void Start() override;
    void Update() override;
};

}  // namespace glass_ball
