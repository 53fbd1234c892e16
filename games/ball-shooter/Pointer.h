#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class Ball;

// The launch point: turned by the drag, slid to the first ball back.
class Pointer : public platform::Behaviour {
public:
    static inline platform::Ref<Pointer> instance;
    float rotationSensibility = 0.3f;
    float rotationLimit = 0.65f;
    platform::Quaternion lastRotation{1, 0, 0, 0};
    float moveToPointerVelocity = 10;

    int executionOrder() const override { return -10; }
    void Awake() override;
    void Update() override;

    platform::Routine MoveToBall(Ball* ball);
};

}  // namespace ball_shooter
