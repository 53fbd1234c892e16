/*
 * Turns a rank into its row's position: rank 7 gives x 1531, y -3670.
 */
#include "games/hook-arena/guiRankSystemIngame.h"

namespace hook_arena {

platform::Vector3 guiRankSystemIngame::Slot(int rank) const {
    const int r = (rank - 1) % 5;
    return platform::Vector3(rank <= 5 ? 225.0f : 1531.0f, -3550 - 120.0f * r, 0);
}

}  // namespace hook_arena
