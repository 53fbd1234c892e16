#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// Marks a caught bot; brings it back on its side three seconds later.
class DeathPlayerPoint : public platform::Behaviour {
public:
    int num = 0;
    float timer = 0;
    void Update() override;
};

}  // namespace hook_arena
