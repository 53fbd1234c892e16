/*
 * Turns bricks that reach the bottom trigger into a game over. The callback only raises oneOver,
 * and Update lowers it before calling GameOver, so several bricks arriving between two updates end
 * the game once, not once each.
 */
#include "games/ball-shooter/BGameOverBound.h"

#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/RowObject.h"
#include "platform/physics2d/Collider2D.h"

namespace ball_shooter {

using namespace platform;

void BGameOverBound::OnTriggerEnter2D(Collider2D* other) {
    if (!other || Ball::FromCollider(other)) return;
    if (other->gameObject()->CompareTag("Brick")) {
        oneOver = true;
    } else if (auto* ro = other->gameObject()->GetComponent<RowObject>()) {
        ro->DestroySelf();
    }
}

void BGameOverBound::Update() {
    if (!oneOver) return;
    oneOver = false;
    if (BGameManager::instance) BGameManager::instance->GameOver();
}

}  // namespace ball_shooter
