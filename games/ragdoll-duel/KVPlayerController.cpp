#include "games/ragdoll-duel/KVPlayerController.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace ragdoll_duel {

// The stored number is outside input: the lowest int has no index below it (wearing clamps the index).
int KVPlayerController::LookIndex() const {
    return platform::AddSaturated(platform::Store::GetInt("CurrentPlayerOne", 1), -1);
}

}  // namespace ragdoll_duel
