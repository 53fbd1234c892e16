#pragma once
#include <vector>

#include "games/platform-jump/GameScore.h"

namespace platform_jump {

// A rank board query's answer; nothing fills it in this game.
struct QueryRankResult {
    std::vector<GameScore> results;
};

}  // namespace platform_jump
