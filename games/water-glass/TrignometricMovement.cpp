/*
 * Sets the local position each frame as an offset from the one read in Start, so the sway does not
 * drift.
 */
#include "games/water-glass/TrignometricMovement.h"

#include <cmath>

namespace water_glass {

void TrignometricMovement::Start() { startPosition = transform()->localPosition(); }

void TrignometricMovement::Update() {
    float T = platform::Time::timeSinceLevelLoad();
    // At T = 0 a circular y is a full Distance.y away from the start, a plain one exactly on it.
    Moveposition = startPosition +
                   platform::Vector3(std::sin(T * MovementFrequency.x),
                                     circular ? std::cos(T * MovementFrequency.y) : std::sin(T * MovementFrequency.y),
                                     std::sin(T * MovementFrequency.z)) *
                       Distance;
    transform()->setLocalPosition(Moveposition);
}

}  // namespace water_glass
