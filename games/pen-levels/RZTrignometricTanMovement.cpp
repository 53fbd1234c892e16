#include "games/pen-levels/RZTrignometricTanMovement.h"

#include <cmath>

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RZTrignometricTanMovement::Start() { startPosition = transform()->localPosition(); }

Vector3 RZTrignometricTanMovement::ValueAt(float T) const {
    const Vector3 a = T * MovementFrequency;
    return startPosition + Vector3(std::tan(a.x), std::tan(a.y), std::tan(a.z)) * Distance;
}

void RZTrignometricTanMovement::Update() {
    Moveposition = ValueAt(Time::timeSinceLevelLoad());
    // Near an odd multiple of pi/2 the tangent is far out; a non-finite value would reach the transform.
    if (!std::isfinite(Moveposition.x) || !std::isfinite(Moveposition.y) || !std::isfinite(Moveposition.z)) return;
    transform()->setLocalPosition(Moveposition);
}

}  // namespace pen_levels
