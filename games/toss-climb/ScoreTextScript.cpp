/*
 * Rebuilds its label each frame from the shared score: empty before the sign's press and after
 * game over, otherwise two decimals and "m", such as "70.00m".
 */
#include "games/toss-climb/ScoreTextScript.h"

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/TapTostart.h"
#include "games/toss-climb/TwoDecimals.h"
#include "platform/ui/Text.h"

namespace toss_climb {

using namespace platform;
using ragdoll_duel::Global;

void ScoreTextScript::Start() { Score = GetComponent<Text>(); }

void ScoreTextScript::Update() {
    if (!Score) return;
    std::string shown = Global::GameOver || !TapTostart::affichscore ? std::string() : TwoDecimals(Global::Score) + "m";
    // Assigned only on a change, so an unchanged label is left alone.
    if (Score->text != shown) Score->text = std::move(shown);
}

}  // namespace toss_climb
