#include "games/ragdoll-duel/PlayerTwoController.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace ragdoll_duel {

using namespace platform;

int PlayerTwoController::LookIndex() const {
    if (Store::GetInt("mode", 1) == 2) return AddSaturated(Store::GetInt("CurrentPlayerTwo", 1), -1);
    return Random::Range(0, kComputerLooks);  // clamped to the lists when worn
}

}  // namespace ragdoll_duel
