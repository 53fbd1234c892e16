/*
 * Opens the pause screen from the in-game bar. It calls the screen's own Activate, which also
 * stops game time, and does nothing while the manager or the screen is unset.
 */
#include "games/ball-shooter/BInGameGUI.h"

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BPauseGUI.h"

namespace ball_shooter {

void BInGameGUI::OnPauseButtonClick() {
    if (BGUIManager::instance && BGUIManager::instance->pauseGUI) BGUIManager::instance->pauseGUI->Activate();
}

void BInGameGUI::DeclareMethods(platform::Methods& m) {
    m.Add("OnPauseButtonClick", &BInGameGUI::OnPauseButtonClick);
    m.Add("OnTutorialButtonClick", &BInGameGUI::OnTutorialButtonClick);
}

}  // namespace ball_shooter
