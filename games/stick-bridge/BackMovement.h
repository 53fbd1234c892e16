#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge {

// A background piece that drifts left on its own and jumps ahead once past the left edge.
class BackMovement : public platform::Behaviour {
public:
    float speed = 1;
    platform::Vector3 pos{0, 0, 0};
    void Start() override;
    void Update() override;
    void OnTriggerExit(platform::Collider* other) override;
};

}  // namespace stick_bridge
