/*
 * Opens and closes the game's screens, so that other code needs only this manager's instance. Most
 * calls forward to the screen's own Activate or Deactivate, and an unset reference skips that
 * screen. The main menu call also changes the game state, and the game-over call also stores the
 * scores.
 */
#include "games/ball-shooter/BGUIManager.h"

#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BGameOverGUI.h"
#include "games/ball-shooter/BMainMenuGUI.h"
#include "games/ball-shooter/BPauseGUI.h"
#include "games/ball-shooter/BShopHandler.h"
#include "games/ball-shooter/OneMoreChanceGUI.h"
#include "games/ball-shooter/TutorialGUI.h"
#include "platform/store/Store.h"

namespace ball_shooter {

using namespace platform;

// The state becomes menu even when no menu screen is set. The old game is not cleared here;
// BMainMenuGUI does that when play is pressed.
void BGUIManager::ShowMainMenuGUI() {
    if (BGameManager::instance) BGameManager::instance->gameState = BGameManager::GameState::menu;
    if (mainMenuGUI) mainMenuGUI->gameObject()->SetActive(true);
}

void BGUIManager::ShowPauseGUI() {
    if (pauseGUI) pauseGUI->Activate();
}
void BGUIManager::HidePauseGUI() {
    if (pauseGUI) pauseGUI->Deactivate();
}
void BGUIManager::ShowTutorialGUI() {
    if (tutorialGUI) tutorialGUI->Activate();
}
void BGUIManager::HideTutorialGUI() {
    if (tutorialGUI) tutorialGUI->Deactivate();
}
void BGUIManager::ShowOneMoreChanceGUI() {
    if (oneMoreChanceGUI) oneMoreChanceGUI->Activate();
}
void BGUIManager::HideOneMoreChanceGUI() {
    if (oneMoreChanceGUI) oneMoreChanceGUI->Deactivate();
}

// The score must reach the store before ScoreIndex is zeroed, as the screen reads only the store.
// With a best of 40, a score of 55 makes both keys 55, while 30 leaves the best at 40. Call it
// once per finished game: a second call would store 0 as the last score.
void BGUIManager::ShowGameOverGUI() {
    if (Store::GetInt("HighScoreIndex", 0) < BGameOverGUI::ScoreIndex)
        Store::SetInt("HighScoreIndex", BGameOverGUI::ScoreIndex);
    Store::SetInt("ScoreIndex", BGameOverGUI::ScoreIndex);
    BGameOverGUI::ScoreIndex = 0;
    if (gameOverGUI) gameOverGUI->gameObject()->SetActive(true);
}

void BGUIManager::HideGameOverGUI() {
    if (gameOverGUI) gameOverGUI->Deactivate();
}

void BGUIManager::ShowShopGUI() {
    if (BShopHandler::instance) BShopHandler::instance->Activate();
}

void BGUIManager::DeclareMethods(Methods& m) {
    m.Add("ShowMainMenuGUI", &BGUIManager::ShowMainMenuGUI);
    m.Add("ShowPauseGUI", &BGUIManager::ShowPauseGUI);
    m.Add("HidePauseGUI", &BGUIManager::HidePauseGUI);
    m.Add("ShowTutorialGUI", &BGUIManager::ShowTutorialGUI);
    m.Add("HideTutorialGUI", &BGUIManager::HideTutorialGUI);
    m.Add("ShowOneMoreChanceGUI", &BGUIManager::ShowOneMoreChanceGUI);
    m.Add("HideOneMoreChanceGUI", &BGUIManager::HideOneMoreChanceGUI);
    m.Add("ShowGameOverGUI", &BGUIManager::ShowGameOverGUI);
    m.Add("HideGameOverGUI", &BGUIManager::HideGameOverGUI);
    m.Add("ShowShopGUI", &BGUIManager::ShowShopGUI);
}

}  // namespace ball_shooter
