/*
 * Sets the local scale each frame to the one read in Start plus a sine of level time.
 */
#include "games/pen-levels/RZTrignometricScale.h"

#include <cmath>

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RZTrignometricScale::Start() { StartRotation = transform()->localScale(); }

Vector3 RZTrignometricScale::ValueAt(float T) const {
    const Vector3 a = T * ScaleFrequency;
    // From a start of 1, a ScaleLimit of 0.2 swings an axis between 0.8 and 1.2.
    return StartRotation + Vector3(std::sin(a.x), std::sin(a.y), std::sin(a.z)) * ScaleLimit;
}

void RZTrignometricScale::Update() {
    FinalScale = ValueAt(Time::timeSinceLevelLoad());
    transform()->setLocalScale(FinalScale);
}

}  // namespace pen_levels
