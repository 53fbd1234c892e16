/*
 * Shows the last and the best score and routes the buttons of the game-over screen. The numbers
 * come from the store, where BGUIManager::ShowGameOverGUI writes them before it opens this screen;
 * the static ScoreIndex is already back at 0 by then. The handlers are registered by name and
 * mostly hand over to the GUI manager, the share manager, the shell service or the scene loader.
 */
#include "games/ball-shooter/BGameOverGUI.h"

#include <string>

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BShareManager.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Service.h"

namespace ball_shooter {

using namespace platform;

// Both texts are read from the store every frame, and a key that was never written shows as 0.
void BGameOverGUI::Update() {
    if (scoreText) scoreText->text = std::to_string(Store::GetInt("ScoreIndex", 0));
    if (highScoreText) highScoreText->text = std::to_string(Store::GetInt("HighScoreIndex", 0));
}

// Only swaps screens inside the loaded scene, whereas OnReturnMenuGui loads a scene and so
// rebuilds its objects.
void BGameOverGUI::OnPlayButtonClick() {
    Deactivate();
    if (BGUIManager::instance) BGUIManager::instance->ShowMainMenuGUI();
}

void BGameOverGUI::OnReturnMenuGui() { SceneManager::LoadScene("Ball"); }

void BGameOverGUI::OnBallShopClick() {
    Deactivate();
    if (BGUIManager::instance) BGUIManager::instance->ShowShopGUI();
}

void BGameOverGUI::OnVideoBtnClick() {
    if (maincamera) maincamera->CallVideo(1);
}
void BGameOverGUI::OnCommentBtnClick() {
    if (maincamera) maincamera->CallComment(1);
}
void BGameOverGUI::OnGetCoinButtonClick() {
    if (GetCoinButton) GetCoinButton->setInteractable(false);
}
void BGameOverGUI::OnShareButtonClick() {
    if (BShareManager::instance) BShareManager::instance->share();
}
void BGameOverGUI::OnLeaderboardButtonClick() {}
void BGameOverGUI::Deactivate() { gameObject()->SetActive(false); }

void BGameOverGUI::DeclareMethods(Methods& m) {
    m.Add("OnPlayButtonClick", &BGameOverGUI::OnPlayButtonClick);
    m.Add("OnReturnMenuGui", &BGameOverGUI::OnReturnMenuGui);
    m.Add("OnBallShopClick", &BGameOverGUI::OnBallShopClick);
    m.Add("OnVideoBtnClick", &BGameOverGUI::OnVideoBtnClick);
    m.Add("OnCommentBtnClick", &BGameOverGUI::OnCommentBtnClick);
    m.Add("OnGetCoinButtonClick", &BGameOverGUI::OnGetCoinButtonClick);
    m.Add("OnShareButtonClick", &BGameOverGUI::OnShareButtonClick);
    m.Add("OnLeaderboardButtonClick", &BGameOverGUI::OnLeaderboardButtonClick);
    m.Add("Deactivate", &BGameOverGUI::Deactivate);
}

}  // namespace ball_shooter
