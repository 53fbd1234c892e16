#include "games/ragdoll-duel/PlayerTwoController.h"

#include <algorithm>
#include <limits>

#include "platform/store/Store.h"

namespace ragdoll_duel {

using namespace platform;

int PlayerTwoController::LookIndex() const {
    if (Store::GetInt("mode", 1) == 2)
        return std::max(Store::GetInt("CurrentPlayerTwo", 1), std::numeric_limits<int>::min() + 1) - 1;
    return Random::Range(0, kComputerLooks);  // clamped to the lists when worn
}

}  // namespace ragdoll_duel
