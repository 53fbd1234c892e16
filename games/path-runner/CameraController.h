#pragma once
#include "platform/Engine.h"

namespace path_runner {

// The camera of "Gameplay": follows the ball sideways and forward while the run is played.
class CameraController : public platform::Behaviour {
public:
    float smoothTime = 0.2f;
    platform::Vector3 velocity{0, 0, 0};
    float originalZDistance = 0;

    void MoveToCenter();
    void Start() override;
    void Update() override;

private:
    platform::Routine MoveXToZero();
};

}  // namespace path_runner
