#pragma once
#include "games/ragdoll-duel/FighterController.h"

namespace ragdoll_duel {

// Player one's fighter (the root whose name contains "One"), on the right, kicking to the left.
class KVPlayerController : public FighterController {
public:
    KVPlayerController() : FighterController({-100, -40, 120, {-600, 2000}}) {}

protected:
    int LookIndex() const override;
};

}  // namespace ragdoll_duel
