#pragma once
#include "games/ragdoll-duel/FighterController.h"

namespace ragdoll_duel {

// Player two's fighter ("Two"), on the left, kicking to the right; the computer in one-player mode.
class PlayerTwoController : public FighterController {
public:
    PlayerTwoController() : FighterController({-100, 40, -120, {600, 2000}}) {}

    // The computer wears one of the first nine looks.
    static constexpr int kComputerLooks = 9;

protected:
    int LookIndex() const override;
};

}  // namespace ragdoll_duel
