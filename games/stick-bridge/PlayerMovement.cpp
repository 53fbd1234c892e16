/*
 * Ends the run when the hero's trigger touches a "RightSide" or "Stand" object. Setting both flags
 * makes Movement stop the walk and take its falling branch.
 */
#include "games/stick-bridge/PlayerMovement.h"

#include "games/stick-bridge/GameManager.h"

namespace stick_bridge {

void PlayerMovement::OnEnable() { gameManager = GameManager::Find(); }

void PlayerMovement::OnTriggerEnter(platform::Collider* other) {
    if (!other || !gameManager) return;
    platform::GameObject* go = other->gameObject();
    if (go->CompareTag("RightSide") || go->CompareTag("Stand")) {
        gameManager->isGameOver = true;
        gameManager->stopMovement = true;
    }
}

}  // namespace stick_bridge
