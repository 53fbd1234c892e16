/*
 * Handles the choices on the revive panel. The coin button revives at once, while the video button
 * only sends a request whose answer comes back through OnOneMoreChanceButtonClick(). Both end in
 * OneMoreChance(), and declining leads to GameOver(). The flag oneMoreChanceUsed records that the
 * offer is spent.
 */
#include "games/ball-shooter/OneMoreChanceGUI.h"

#include <string>

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/RowsManager.h"
#include "platform/ui/Text.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ball_shooter {

using namespace platform;

void OneMoreChanceGUI::Start() {
    // Read once, so later changes to the balance don't update this text.
    if (cointCount) cointCount->text = std::to_string(shell::GlobalValue::Coin());
}

void OneMoreChanceGUI::OnOneMoreChanceButtonClick() {
    // A video answer that arrives late revives only while the offer stands.
    BGameManager* gm = BGameManager::instance;
    // A hidden panel or a spent chance means the offer is over, so a repeated answer does nothing.
    if (!gameObject()->activeInHierarchy() || !gm || gm->oneMoreChanceUsed) return;
    OneMoreChance();
    if (BGUIManager::instance) BGUIManager::instance->HideOneMoreChanceGUI();
}

void OneMoreChanceGUI::OneMoreChance() {
    // Removing the first row makes room before play resumes.
    if (RowsManager::instance) RowsManager::instance->DestroyFirstRow();
    if (BGameManager* gm = BGameManager::instance) {
        gm->gameState = BGameManager::GameState::game;
        gm->oneMoreChanceUsed = true;
    }
}

// No coins are deducted here.
void OneMoreChanceGUI::OnCoinRelifeButtonClick() {
    OneMoreChance();
    if (BGUIManager::instance) BGUIManager::instance->HideOneMoreChanceGUI();
}

void OneMoreChanceGUI::OnVideioRelifeButtonClick() {
    // The revive happens later, when the reward registered for order 12 runs.
    if (service) service->CallVideo(12);
}

void OneMoreChanceGUI::OnGameOverButtonClick() {
    if (BGUIManager::instance) BGUIManager::instance->HideOneMoreChanceGUI();
    if (BGameManager* gm = BGameManager::instance) {
        // Set before GameOver(), so the chance is already spent when the game ends and a late
        // video answer can't revive it.
        gm->oneMoreChanceUsed = true;
        gm->GameOver();
    }
}

void OneMoreChanceGUI::Activate() { gameObject()->SetActive(true); }
void OneMoreChanceGUI::Deactivate() { gameObject()->SetActive(false); }

// Callers find these handlers by text, so each string must keep its exact spelling, even if the
// method is renamed.
void OneMoreChanceGUI::DeclareMethods(Methods& m) {
    m.Add("OnOneMoreChanceButtonClick", &OneMoreChanceGUI::OnOneMoreChanceButtonClick);
    m.Add("OneMoreChance", &OneMoreChanceGUI::OneMoreChance);
    m.Add("OnCoinRelifeButtonClick", &OneMoreChanceGUI::OnCoinRelifeButtonClick);
    m.Add("OnVideioRelifeButtonClick", &OneMoreChanceGUI::OnVideioRelifeButtonClick);
    m.Add("OnGameOverButtonClick", &OneMoreChanceGUI::OnGameOverButtonClick);
    m.Add("Activate", &OneMoreChanceGUI::Activate);
    m.Add("Deactivate", &OneMoreChanceGUI::Deactivate);
}

}  // namespace ball_shooter
