/*
 * Pulses the local scale around the one read in Start.
 */
#include "games/water-glass/TrignometricScale.h"

#include <cmath>

namespace water_glass {

// StartRotation holds the starting scale: from 1, a ScaleLimit of 0.2 runs between 0.8 and 1.2.
void TrignometricScale::Start() { StartRotation = transform()->localScale(); }

void TrignometricScale::Update() {
    float T = platform::Time::timeSinceLevelLoad();
    FinalScale = StartRotation + platform::Vector3(std::sin(T * ScaleFrequency.x), std::sin(T * ScaleFrequency.y),
                                                   std::sin(T * ScaleFrequency.z)) *
                                     ScaleLimit;
    transform()->setLocalScale(FinalScale);
}

}  // namespace water_glass
