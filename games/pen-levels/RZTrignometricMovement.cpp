/*
 * Places the object each frame at its start position plus a wave of level time, so nothing
 * accumulates between frames.
 */
#include "games/pen-levels/RZTrignometricMovement.h"

#include <cmath>

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RZTrignometricMovement::Start() { startPosition = transform()->localPosition(); }

Vector3 RZTrignometricMovement::ValueAt(float T) const {
    const Vector3 a = T * MovementFrequency;
    // With circular set, y begins a full Distance.y off the start, since cos(0) = 1.
    return startPosition + Vector3(std::sin(a.x), circular ? std::cos(a.y) : std::sin(a.y), std::sin(a.z)) * Distance;
}

void RZTrignometricMovement::Update() {
    Moveposition = ValueAt(Time::timeSinceLevelLoad());
    transform()->setLocalPosition(Moveposition);
}

}  // namespace pen_levels
