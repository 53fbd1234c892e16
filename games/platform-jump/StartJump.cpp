/*
 * Runs the menu scene: entry sets the global gravity and plays a sound, then handlers registered
 * by name load the run or a hub.
 */
#include "games/platform-jump/StartJump.h"

#include "platform/physics3d/Physics.h"
#include "shell/GlobalValue.h"

namespace platform_jump {

using namespace platform;

void StartJump::Start() {
    // The menu's heavy gravity stays in force until a run starts.
    Physics::setGravity(Vector3(0, -30, 0));
    // Without this object or its component the menu simply stays silent.
    GameObject* go = GameObject::Find("AudioController");
    audioController = go ? go->GetComponent<shell::AudioController>() : nullptr;
    if (audioController) audioController->PlayIcon();
}

void StartJump::StartGame() {
    // Gravity outlives the scene change, so without this the run would inherit -30.
    Physics::setGravity(Vector3(0, -9.81f, 0));
    SceneManager::LoadScene("JumpJump");
}

void StartJump::Back() {
    if (service) service->CallUIType();
    const int type = shell::GlobalValue::UITpyeAppear();
    // Any other type, such as 3, loads nothing and the menu stays open.
    if (type == 1) SceneManager::LoadScene("MainMenu");
    else if (type == 2) SceneManager::LoadScene("MainMenu1");
}

void StartJump::DeclareMethods(Methods& m) {
    m.Add("StartGame", &StartJump::StartGame);
    m.Add("Back", &StartJump::Back);
}

}  // namespace platform_jump
