#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Follows the pen along the track, keeping its own height and the start's depth offset.
class CameraFollowN : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> target;
    float smoothing = 1;
    float offset = 0;
    bool follow = true;
    platform::Vector3 initialPos{0, 0, 0};

    void Start() override;
    void FixedUpdate() override;
    void FollowOff() {}
    void DeclareMethods(platform::Methods& m) override { m.Add("FollowOff", &CameraFollowN::FollowOff); }
};

}  // namespace pen_levels
