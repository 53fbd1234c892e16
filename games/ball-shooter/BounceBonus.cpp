/*
 * Gives a ball a new random direction. The bonus only marks its RowObject for the next move-down
 * instead of destroying it, so later balls of the same volley are thrown too.
 */
#include "games/ball-shooter/BounceBonus.h"

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/SoundsManager.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace ball_shooter {

using namespace platform;

void BounceBonus::Awake() { rowObject = GetComponent<RowObject>(); }

// The forces are nearly equal: for v = 400 a diagonal has 400 * 1.414 / 1.5, about 377, and a
// sideways one about 402, tilted slightly down so that the ball does not fly level.
Vector2 BounceBonus::RedirectForce(int k, float v) {
    const Vector2 up(0, 1), down(0, -1), left(-1, 0), right(1, 0);
    switch (k) {
        case 0: return up * v;
        case 1: return (up + right) * v / 1.5f;
        case 2: return (up + left) * v / 1.5f;
        case 3: return (left + down * 0.1f) * v;
        default: return (right + down * 0.1f) * v;
    }
}

void BounceBonus::OnTriggerEnter2D(Collider2D* other) {
    Ball* ball = Ball::FromCollider(other);
    if (!ball) return;
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    int k = Random::Range(0, 5);
    if (ball->rigidBody) {
        // Stopping the ball first makes its new course independent of how it came in.
        ball->rigidBody->setVelocity(Vector2(0, 0));
        ball->rigidBody->AddForce(RedirectForce(k, ball->velocity));
    }
    if (SoundsManager::instance) SoundsManager::instance->PlayBounceAudio();
}

}  // namespace ball_shooter
