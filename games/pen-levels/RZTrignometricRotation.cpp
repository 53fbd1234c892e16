/*
 * Sets the local angles each frame to those read in Start plus a sine of level time, at most
 * AngleLimit either way.
 */
#include "games/pen-levels/RZTrignometricRotation.h"

#include <cmath>

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RZTrignometricRotation::Start() { StartRotation = transform()->localEulerAngles(); }

Vector3 RZTrignometricRotation::ValueAt(float T) const {
    const Vector3 a = T * RotationFrequency;
    return StartRotation + Vector3(std::sin(a.x), std::sin(a.y), std::sin(a.z)) * AngleLimit;
}

void RZTrignometricRotation::Update() {
    // With either vector all zero the angles are not written at all, so a turn given by other code
    // stays.
    if (AngleLimit == Vector3(0, 0, 0) || RotationFrequency == Vector3(0, 0, 0)) return;
    FinalRotation = ValueAt(Time::timeSinceLevelLoad());
    transform()->setLocalEulerAngles(FinalRotation);
}

}  // namespace pen_levels
