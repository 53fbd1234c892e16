#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The stage camera: follows an object and eases its orthographic size toward `CameraSize`.
class CameraFollow3 : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> FollowedObject;
    float Yoffset = 0;
    float Xoffset = 0;
    float FollowSmoothness = 0.1f;
    float CameraSize = 5;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace ragdoll_duel
