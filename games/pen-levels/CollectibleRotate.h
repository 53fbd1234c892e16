#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Turns its object steadily (degrees per second about each axis).
class CollectibleRotate : public platform::Behaviour {
public:
    platform::Vector3 rotValues{0, 90, 0};
    void Update() override { transform()->Rotate(rotValues * platform::Time::deltaTime()); }
};

}  // namespace pen_levels
