/*
 * Switches the scene's panels for code that reaches it through the static instance, which Awake
 * sets. A panel that isn't assigned is skipped. Start also hands Movement the animation it gets
 * from the hero selection panel.
 */
#include "games/stick-bridge/UIManager1.h"

#include "games/stick-bridge/HeroSelectionView.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/Movement.h"

namespace stick_bridge {

using namespace platform;

void UIManager1::Awake() { instance = this; }

void UIManager1::Start() {
    if (panelHeroSelection && parentObject)
        parentObject->playerAnimation = panelHeroSelection->InitializeForFirstTime();
}

void UIManager1::ShowHome(bool on) {
    if (panelHome) panelHome->SetActive(on);
}

void UIManager1::ShowInGame(bool on) {
    if (panelInGame) panelInGame->gameObject()->SetActive(on);
}

// Leaves the home panel alone; ShowHome is the only method here that switches it.
void UIManager1::ShowGameOver() {
    if (panelInGame && panelInGame->gameObject()->activeSelf()) panelInGame->gameObject()->SetActive(false);
    if (panelRelive && panelRelive->activeSelf()) panelRelive->SetActive(false);
    if (panelGameOver) panelGameOver->SetActive(true);
}

void UIManager1::ShowRelive() {
    if (panelInGame) panelInGame->gameObject()->SetActive(false);
    if (panelRelive) panelRelive->SetActive(true);
}

}  // namespace stick_bridge
