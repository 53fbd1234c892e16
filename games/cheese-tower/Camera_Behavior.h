#pragma once
#include "platform/Engine.h"

namespace cheese_tower {

// Follows the ball down, never up: the camera keeps its offset to the lowest point the ball reached.
class Camera_Behavior : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> player;
    float yOffset = 0;
    platform::Vector3 initialPos{0, 0, 0};
    float initialDeltaY = 0;
    float minimumPlayerY = 0;
    static inline bool resetCamera = false;

    void Start() override;
    void Update() override;
    void MoveCamera();
};

}  // namespace cheese_tower
