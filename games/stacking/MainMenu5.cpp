/*
 * Looks up the menu objects by name, starts a game on a tap and leaves for the hub scene on the
 * back key. The key counts only while the menu is active in the hierarchy, so it does nothing here
 * during play.
 */
#include "games/stacking/MainMenu5.h"

#include "games/stacking/Game5Manager.h"
#include "games/stacking/ScoreHandler1.h"
#include "games/stacking/TGUICanvas.h"
#include "platform/input/Input.h"

namespace stacking {

using namespace platform;

// Without an object named "GUI" the references stay as they were, and the other methods test them
// before use.
void MainMenu5::Start() {
    GUI = GameObject::Find("GUI");
    if (!GUI) return;
    Transform* menu = GUI->transform()->Find("MainMenuGui");
    Transform* inGame = GUI->transform()->Find("InGameGui");
    MainMenuGui = menu ? menu->gameObject() : nullptr;
    InGameGui = inGame ? inGame->gameObject() : nullptr;
}

void MainMenu5::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && MainMenuGui && MainMenuGui->activeInHierarchy()) Back();
}

void MainMenu5::onTapToStart() {
    if (MainMenuGui)
        if (auto* canvas = MainMenuGui->GetComponent<TGUICanvas>()) canvas->deactivateCanvas();
    if (!gameManager) return;
    gameManager->startGame();
    // Done as play begins, since GameOverGUI later shows originHighScore as the best before this
    // game.
    if (gameManager->scoreHandler) gameManager->scoreHandler->SaveOriginHighScore();
}

void MainMenu5::Back() { SceneManager::LoadScene("MainMenu"); }

void MainMenu5::DeclareMethods(Methods& m) {
    m.Add("onTapToStart", &MainMenu5::onTapToStart);
    m.Add("Back", &MainMenu5::Back);
}

}  // namespace stacking
