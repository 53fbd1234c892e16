#pragma once
#include "games/hook-arena/guiRankSystem.h"

namespace hook_arena {

// The same ranking in two columns of five.
class guiRankSystemIngame : public guiRankSystem {
protected:
    platform::Vector3 Slot(int rank) const override;
};

}  // namespace hook_arena
