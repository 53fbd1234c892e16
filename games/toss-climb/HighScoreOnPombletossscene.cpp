/*
 * Shows the stored best once the shared GameOver flag is up, and a blank before that, writing to
 * the label only on a change.
 */
#include "games/toss-climb/HighScoreOnPombletossscene.h"

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/TwoDecimals.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

namespace toss_climb {

using namespace platform;
using ragdoll_duel::Global;

void HighScoreOnPombletossscene::Start() { BestScore = GetComponent<Text>(); }

void HighScoreOnPombletossscene::Update() {
    if (!BestScore) return;
    if (!Global::GameOver) {
        static const std::string kBlank = " ";
        if (BestScore->text != kBlank) BestScore->text = kBlank;
        return;
    }
    // MoveShootedCharacter::GameOver stores a new best before it raises the flag, so the first
    // text shown here already counts the run just ended.
    const float best = Store::GetFloat("BestScore", 0);
    if (best <= 0) return;  // the text stays as it was
    std::string shown = "最高分: " + TwoDecimals(best) + "m";
    if (BestScore->text != shown) BestScore->text = std::move(shown);
}

}  // namespace toss_climb
