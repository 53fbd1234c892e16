/*
 * Shows the run's peak, not the height at its end, once GameOver is up. The peak is in score
 * units, already multiplied by kScorePerUnit.
 */
#include "games/toss-climb/LastScore.h"

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "games/toss-climb/TwoDecimals.h"
#include "platform/ui/Text.h"

namespace toss_climb {

using namespace platform;
using ragdoll_duel::Global;

void LastScore::Start() { BestScore = GetComponent<Text>(); }

void LastScore::Update() {
    if (!BestScore) return;
    std::string shown = Global::GameOver ? TwoDecimals(MoveShootedCharacter::currentHighDistance) + "m" : " ";
    if (BestScore->text != shown) BestScore->text = std::move(shown);
}

}  // namespace toss_climb
