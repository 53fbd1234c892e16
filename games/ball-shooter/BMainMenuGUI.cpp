/*
 * Leads from the main menu to a game, the shop or the rating request. Play resets the game before
 * it enters the game state, so the last game's score and rows are cleared first.
 */
#include "games/ball-shooter/BMainMenuGUI.h"

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/RateManager.h"

namespace ball_shooter {

using namespace platform;

void BMainMenuGUI::OnPlayButtonClick() {
    if (BGameManager* gm = BGameManager::instance) {
        gm->ResetGame();
        gm->gameState = BGameManager::GameState::game;
    }
    // The menu closes even when there is no game manager to start a game.
    gameObject()->SetActive(false);
}

void BMainMenuGUI::OnShopButtonClick() {
    gameObject()->SetActive(false);
    if (BGUIManager::instance) BGUIManager::instance->ShowShopGUI();
}

// The menu stays open here, unlike after play and shop.
void BMainMenuGUI::OnRateButtonClick() {
    if (RateManager::instance) RateManager::instance->rateGame();
}

void BMainMenuGUI::DeclareMethods(Methods& m) {
    m.Add("OnPlayButtonClick", &BMainMenuGUI::OnPlayButtonClick);
    m.Add("OnShopButtonClick", &BMainMenuGUI::OnShopButtonClick);
    m.Add("OnRateButtonClick", &BMainMenuGUI::OnRateButtonClick);
}

}  // namespace ball_shooter
