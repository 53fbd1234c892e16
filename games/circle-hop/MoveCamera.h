#pragma once
#include "platform/Engine.h"

namespace circle_hop::Pellory {

class GameManager;

// Follows the player forward only; shakes vertically once at the end of the run.
class MoveCamera : public platform::Behaviour {
public:
    float shakeDecayValue = 0.02f, shakeIntensityValue = 0.3f;
    float shakeDecay = 0, shakeIntensity = 0;
    float lastX = 0;
    platform::Vector3 orgPos{0, 0, 0};
    platform::Ref<GameManager> gameManager;

    void Start() override;
    void LateUpdate() override;
    void DeclareMethods(platform::Methods& m) override;
    void ShakeCamera();
};

}  // namespace circle_hop::Pellory
