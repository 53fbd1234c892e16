#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// A fighter's name label: leaves the fighter's hierarchy and follows it, gone with it.
class textName : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Player;
    bool go = false;
    void StartText(platform::GameObject* pl);
    void Update() override;
};

}  // namespace hook_arena
