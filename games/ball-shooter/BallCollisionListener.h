#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class Ball;

// On the ball's collider child: passes its collisions up to the ball.
class BallCollisionListener : public platform::Behaviour {
public:
    platform::Ref<Ball> ball;
    void Awake() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace ball_shooter
