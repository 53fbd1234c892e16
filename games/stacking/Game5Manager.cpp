/*
 * Moves the game between its phases by telling the player controller, the score, the pile and the
 * screens what to do, skipping those that are not set. Starting play only opens input and resets
 * the score, because the pile and its sliding block are already laid out by PileContainer.
 * Returning to the menu rebuilds the pile, which also shuts input again until the next start.
 */
#include "games/stacking/Game5Manager.h"

#include "games/stacking/GUIManager.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/PlacedBlockScore.h"
#include "games/stacking/PlayerController1.h"
#include "games/stacking/ScoreHandler1.h"

namespace stacking {

void Game5Manager::Awake() {
    guiManager = GetComponent<GUIManager>();
    scoreHandler = GetComponent<ScoreHandler1>();
}

void Game5Manager::Start() {
    if (shell::AudioController* audio = PlacedBlockScore::FindAudioController()) audio->PlayBgm5();
}

void Game5Manager::startGame() {
    if (playerController) playerController->GameEnabled = true;
    if (scoreHandler) scoreHandler->reset();
    if (guiManager) guiManager->activateGUI(guiManager->inGameGUI);
}

void Game5Manager::activateMainMenu() {
    if (pileContainer) pileContainer->ResetEntireGame();
    if (guiManager) guiManager->activateGUI(guiManager->mainMenuGUI);
}

void Game5Manager::reset() {
    if (pileContainer) pileContainer->ResetEntireGame();
}

// Changes the screen only; the pile stays in view until activateMainMenu or reset.
void Game5Manager::gameOver() {
    if (guiManager) guiManager->activateGUI(guiManager->gameOverGUI);
}

void Game5Manager::DeclareMethods(platform::Methods& m) {
    m.Add("startGame", &Game5Manager::startGame);
    m.Add("activateMainMenu", &Game5Manager::activateMainMenu);
    m.Add("reset", &Game5Manager::reset);
    m.Add("gameOver", &Game5Manager::gameOver);
}

}  // namespace stacking
