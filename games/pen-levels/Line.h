#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Two points kept for authoring.
class Line : public platform::Behaviour {
public:
    platform::Vector3 p0{0, 0, 0}, p1{0, 0, 0};
};

}  // namespace pen_levels
