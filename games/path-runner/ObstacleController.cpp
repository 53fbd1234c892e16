/*
 * Switches the obstacle off when a collider tagged Respawn enters; null is ignored.
 */
#include "games/path-runner/ObstacleController.h"

#include "platform/physics3d/Collider.h"

namespace path_runner {

void ObstacleController::OnTriggerEnter(platform::Collider* other) {
    if (other && other->CompareTag("Respawn")) gameObject()->SetActive(false);
}

}  // namespace path_runner
