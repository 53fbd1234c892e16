/*
 * Plays the start sound when the object starts, then loads the Mainmenu scene on the frame Escape
 * goes down or when OnBackBtnClick, registered by name, is called.
 */
#include "games/ball-shooter/BBackManager.h"

#include "games/ball-shooter/SoundsManager.h"
#include "platform/input/Input.h"

namespace ball_shooter {

using namespace platform;

void BBackManager::Start() {
    if (SoundsManager::instance) SoundsManager::instance->PlayStartGameAudio();
}

void BBackManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene("Mainmenu");
}

void BBackManager::OnBackBtnClick() { SceneManager::LoadScene("Mainmenu"); }

void BBackManager::DeclareMethods(Methods& m) { m.Add("OnBackBtnClick", &BBackManager::OnBackBtnClick); }

}  // namespace ball_shooter
