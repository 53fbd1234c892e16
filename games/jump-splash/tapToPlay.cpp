/*
 * Holds the game on the start screen until a press misses the UI, then hands control to the player
 * and camera scripts and disables itself. The camera side is chosen in the first Update, before
 * any press is handled, because followCamera later takes its offset from that position. Launch
 * only throws the ball upward; playerScript takes over from its first landing.
 */
#include "games/jump-splash/tapToPlay.h"

#include "games/jump-splash/followCamera.h"
#include "games/jump-splash/gameManager.h"
#include "games/jump-splash/playerScript.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace jump_splash {

using namespace platform;

void tapToPlay::Start() {
    gameMenu = GameObject::Find("gameMenu");
    mainMenu = GameObject::Find("mainMenu");
    gameOverMenu = GameObject::Find("gameOverMenu");
    if (gameMenu) gameMenu->SetActive(false);
    if (gameOverMenu) gameOverMenu->SetActive(false);
    gameObje = GameObject::Find("gameObje");
    if (gameName) gameName->text = gameManager::gameName;
}

void tapToPlay::PickCameraSide() {
    random = Random::Range(0, 2);
    Camera* cam = Camera::main();
    playerScript* player = gameObje ? gameObje->GetComponent<playerScript>() : nullptr;
    // The third tile is the end of the starting path, so its name decides where the first spawned
    // tile goes: "right" leads toward +x, "left" toward -x. The size check leaves a shorter path
    // unchanged.
    GameObject* third = player && player->spawnedObje.size() > 2 ? player->spawnedObje[2].get() : nullptr;
    if (random == 0) {
        // Only x and z last: followCamera keeps them as its offset and replaces the height of 0
        // with kHeight.
        if (cam) cam->transform()->SetPositionAndRotation(Vector3(-6.5f, 0, -6.5f), Quat::Euler(30, 45, 0));
        if (third) third->setName("right");
    } else {
        if (cam) cam->transform()->SetPositionAndRotation(Vector3(6.5f, 0, -6.5f), Quat::Euler(30, -45, 0));
        if (third) third->setName("left");
    }
}

void tapToPlay::Update() {
    if (randomState) {
        PickCameraSide();
        randomState = false;
    }
    if (!Input::GetMouseButtonDown(0)) return;
    Vector3 at = Input::mousePosition();
    // Any UI element under the pointer claims the press, so a button tap cannot also launch the
    // ball.
    if (!EventSystem::RaycastAll(Vector2(at.x, at.y)).empty()) return;
    Launch();
}

void tapToPlay::Launch() {
    if (backgame) backgame->SetActive(false);
    Camera* cam = Camera::main();
    AudioSource* src = cam ? cam->GetComponent<AudioSource>() : nullptr;
    if (src && sound) src->PlayOneShot(sound);
    if (gameObje) {
        if (auto* body = gameObje->GetComponent<Rigidbody>()) body->setVelocity(Vector3(0, 12, 0));
    }
    if (mainMenu) mainMenu->SetActive(false);
    if (gameMenu) gameMenu->SetActive(true);
    // The launching press cannot also slam, because playerState stays false until the ball lands.
    if (auto* player = gameObje ? gameObje->GetComponent<playerScript>() : nullptr) player->setEnabled(true);
    if (auto* follow = GetComponent<followCamera>()) follow->setEnabled(true);
    setEnabled(false);
}

}  // namespace jump_splash
