#pragma once
#include <string>

#include "platform/Engine.h"

namespace hook_arena {

// A row of a result table. Nothing in the game calls it.
class placePlaneMenu : public platform::Behaviour {
public:
    void SetPlayerText(int place, const std::string& nickname, int kills, bool bot);
    // Places the row by its kills among the round's scores, ranked on a copy so the round's
    // per-player scores keep their order.
    void ReFresh();
};

}  // namespace hook_arena
