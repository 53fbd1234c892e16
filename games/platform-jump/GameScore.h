#pragma once
#include <string>

namespace platform_jump {

// A rank board entry; nothing fills it in this game.
struct GameScore {
    int score = 0;
    std::string playerName;
};

}  // namespace platform_jump
