#include "games/ragdoll-duel/KVPlayerController.h"

#include "platform/store/Store.h"

namespace ragdoll_duel {

int KVPlayerController::LookIndex() const { return platform::Store::GetInt("CurrentPlayerOne", 1) - 1; }

}  // namespace ragdoll_duel
