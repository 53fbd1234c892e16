#pragma once
#include "platform/Engine.h"

namespace shell {

// A 2D camera that follows one object each physics step and eases the main camera's orthographic size
// toward CameraSize.
class CameraFollow : public platform::Behaviour {
public:
    static inline platform::Ref<CameraFollow> instance;

    platform::Ref<platform::Transform> FollowedObject;
    float FollowSmoothness = 0.1f;
    float CameraSize = 5;
    float Xoffset = 0, Yoffset = 0;
    float followSpeed = 1;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace shell
