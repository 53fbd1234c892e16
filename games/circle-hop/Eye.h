#pragma once
#include "platform/Engine.h"

namespace circle_hop::Pellory {

// The default character's eye: follows the body, blinks and turns on each hop, centres on a crossing.
class Eye : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> eyeContainer;
    platform::Ref<platform::Transform> eye, eyeIn;
    float stepAngle = 30;
    float smooth = 0.08f;
    platform::Ref<platform::GameObject> player;
    float targetZ = 0;
    platform::Vector3 initEyePos{0, 0, 0}, initEyeInPos{0, 0, 0};
    platform::Quaternion targetRotation{1, 0, 0, 0};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BlinkThenRotate();
    void EyeInCenter();
    void DeActive();
    void SetUpInitProperties();
    platform::Routine WaitAndRotate();

private:
    void ResetEyes();
};

}  // namespace circle_hop::Pellory
