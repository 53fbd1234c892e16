/*
 * Polls the stored best every frame and rewrites the label only when the string differs, so a new
 * best shows without any signal from the play scene.
 */
#include "games/toss-climb/BestScoreScript.h"

#include "games/toss-climb/TwoDecimals.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

namespace toss_climb {

using namespace platform;

void BestScoreScript::Start() { BestScore = GetComponent<Text>(); }

void BestScoreScript::Update() {
    if (!BestScore) return;
    const float best = Store::GetFloat("BestScore", 0);
    std::string shown = best > 0 ? "最高分:" + TwoDecimals(best) + "m" : " ";
    if (BestScore->text != shown) BestScore->text = std::move(shown);
}

}  // namespace toss_climb
