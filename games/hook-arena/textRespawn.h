#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// The human's respawn banner: glides in while shown, out of sight otherwise and after the round.
class textRespawn : public platform::Behaviour {
public:
    bool show = false;
    void Update() override;
};

}  // namespace hook_arena
