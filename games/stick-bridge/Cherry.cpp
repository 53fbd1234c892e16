/*
 * Turns the player's touch into a pickup: it plays the sound, raises the manager's
 * isCheeyCollected flag outside the tutorial and hides the cherry. The apples are not credited
 * here; GameManager::MoveDone adds 2 and clears the flag.
 */
#include "games/stick-bridge/Cherry.h"

#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/UIManager1.h"
#include "shell/AudioController.h"

namespace stick_bridge {

using namespace platform;

void Cherry::Start() { gameManager = GameManager::Find(); }

void Cherry::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        if (auto* a = shell::AudioController::instance.get()) a->PlayCollectionSound();
        const bool tutorial = UIManager1::instance && UIManager1::instance->isTutorial;
        if (!tutorial && gameManager) gameManager->isCheeyCollected = true;
        gameObject()->SetActive(false);
    } else if (go->CompareTag("LeftSide")) {
        Log::Info("Cherry Gai");
    }
}

}  // namespace stick_bridge
