/*
 * Moves the local position along a tangent curve around the one read in Start.
 */
#include "games/water-glass/TrignometricTanMovement.h"

#include <cmath>

namespace water_glass {

void TrignometricTanMovement::Start() { startPosition = transform()->localPosition(); }

void TrignometricTanMovement::Update() {
    float T = platform::Time::timeSinceLevelLoad();
    // The tangent has no bound: at frequency 1 the offset grows towards T = 1.57, then jumps to
    // the opposite side.
    Moveposition =
        startPosition + platform::Vector3(std::tan(T * MovementFrequency.x), std::tan(T * MovementFrequency.y),
                                          std::tan(T * MovementFrequency.z)) *
                            Distance;
    transform()->setLocalPosition(Moveposition);
}

}  // namespace water_glass
