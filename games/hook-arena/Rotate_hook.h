#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// Spins its object at a steady rate about its own axes (degrees per second).
class Rotate_hook : public platform::Behaviour {
public:
    platform::Vector3 RotVector3{0, 0, 0};
    void Update() override;
};

}  // namespace hook_arena
