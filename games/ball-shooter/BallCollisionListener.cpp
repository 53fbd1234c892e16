/*
 * Finds the Ball among its parents and hands it each contact; without a ball the contact is
 * dropped.
 */
#include "games/ball-shooter/BallCollisionListener.h"

#include "games/ball-shooter/Ball.h"
#include "platform/physics2d/Physics2D.h"

namespace ball_shooter {

void BallCollisionListener::Awake() { ball = GetComponentInParent<Ball>(); }

void BallCollisionListener::OnCollisionEnter2D(const platform::Collision2D& collision) {
    // Covers a listener that had no Ball above it when Awake ran.
    if (!ball) ball = GetComponentInParent<Ball>();
    if (ball) ball->OnChildCollisionEnter2D(collision);
}

}  // namespace ball_shooter
