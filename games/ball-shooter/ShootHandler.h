#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// Shoots the volley on the release of a downward drag; reads the arrow before it resets this frame.
class ShootHandler : public platform::Behaviour {
public:
    static inline platform::Ref<ShootHandler> instance;
    int ballsToShoot = 0;
    int ammos = 1;
    float shootRatio = 0.1f;
    bool isShooting = false;

    int executionOrder() const override { return -30; }
    void Awake() override;
    void Update() override;
    void Reset();

    platform::Routine ShootBalls();

private:
    platform::RoutineHandle volley_;
};

}  // namespace ball_shooter
