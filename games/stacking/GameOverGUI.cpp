/*
 * Fills the game-over screen each time it is enabled: score, previous best, coins and the share of
 * players beaten, all taken from the score handler, or 0 without one. The same pass pays the award
 * and decides which extra buttons show. Leaving goes one of two ways: retry reloads the scene,
 * while back resets the pile in place and returns to the menu.
 */
#include "games/stacking/GameOverGUI.h"

#include <string>

#include "games/stacking/Game5Manager.h"
#include "games/stacking/ScoreHandler1.h"
#include "games/stacking/TGUICanvas.h"
#include "shell/GlobalValue.h"
#include "shell/PlayerShare.h"

namespace stacking {

using namespace platform;

namespace {
void SetText(GameObject* go, const std::string& s) {
    if (Text* t = go ? go->GetComponent<Text>() : nullptr) t->text = s;
}
}  // namespace

int GameOverGUI::Score() const {
    return gameManager && gameManager->scoreHandler ? gameManager->scoreHandler->score : 0;
}

void GameOverGUI::Start() {
    // The handlers hold a Ref and test it, as a click may come when this component is gone;
    // service is read at the click, so they use the one found by the latest OnEnable.
    Ref<GameOverGUI> self(this);
    if (VideoBtn)
        VideoBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallVideo(1);
        });
    if (CommentBtn)
        CommentBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallComment(1);
        });
}

void GameOverGUI::OnEnable() {
    service = shell::Service::OnMainCamera("GameOverGUI");
    const int score = Score();
    const int best = gameManager && gameManager->scoreHandler ? gameManager->scoreHandler->originHighScore : 0;
    SetText(RankScore, std::to_string(score));
    SetText(TotalRankScore, "历史最高得分: " + std::to_string(best));
    if (AwardText) AwardText->text = "获得" + std::to_string(score) + "金币";
    // The flag keeps a second enabling within one game from paying again.
    if (!getedAward) {
        getedAward = true;
        shell::GlobalValue::AddToKey(shell::GlobalValue::coin, score);
    }
    ShowBeyond();
    if (VideoBtn) VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (CommentBtn) CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
}

void GameOverGUI::ShowBeyond() {
    if (service) service->CallShowAds();
    RankPercent =
        shell::PlayerShare::Percent(static_cast<float>(Score()), scoredPeriod, periodUpLimit, periodBasedScore);
    if (RankText) RankText->text = shell::PlayerShare::Text(RankPercent);
}

void GameOverGUI::OnRetryButtonClick() { SceneManager::LoadScene("Game5"); }

void GameOverGUI::OnBackButtonClick() {
    // The scene lives on along this path, so the flag must be cleared here or the next game would
    // pay nothing.
    getedAward = false;
    if (auto* canvas = GetComponent<TGUICanvas>()) canvas->deactivateCanvas();
    if (gameManager) gameManager->activateMainMenu();
}

void GameOverGUI::DeclareMethods(Methods& m) {
    m.Add("OnRetryButtonClick", &GameOverGUI::OnRetryButtonClick);
    m.Add("OnBackButtonClick", &GameOverGUI::OnBackButtonClick);
    m.Add("ShowBeyond", &GameOverGUI::ShowBeyond);
}

}  // namespace stacking
