#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// Draws a 3D text above the arena's meshes.
class OnTextLayer : public platform::Behaviour {
public:
    int Order = 0;
    void Start() override;
};

}  // namespace hook_arena
