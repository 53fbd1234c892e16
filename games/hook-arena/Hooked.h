#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// On obstacles: a hook head that touches one turns back empty.
class Hooked : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider* c) override;
};

}  // namespace hook_arena
