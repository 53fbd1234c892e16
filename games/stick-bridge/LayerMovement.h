#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// A parallax layer: follows each slide of the course by a share of its shift.
class LayerMovement : public platform::Behaviour {
public:
    float speed = 0.3f;
    void OnEnable() override;
    void OnDisable() override;
    void MoveLayer();
    platform::Routine MoveLayerTo(platform::Vector3 target);

private:
    uint64_t subscription_ = 0;
};

}  // namespace stick_bridge
