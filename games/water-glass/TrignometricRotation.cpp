/*
 * Swings the local angles around those read in Start, working them out afresh from the level time
 * each frame.
 */
#include "games/water-glass/TrignometricRotation.h"

#include <cmath>

namespace water_glass {

void TrignometricRotation::Start() { StartRotation = transform()->localEulerAngles(); }

void TrignometricRotation::Update() {
    // Idling needs a whole vector at zero; a single zero component stills just its own axis.
    if (AngleLimit == platform::Vector3(0, 0, 0) || RotationFrequency == platform::Vector3(0, 0, 0)) return;
    float T = platform::Time::timeSinceLevelLoad();
    FinalRotation =
        StartRotation + platform::Vector3(std::sin(T * RotationFrequency.x), std::sin(T * RotationFrequency.y),
                                          std::sin(T * RotationFrequency.z)) *
                            AngleLimit;
    transform()->setLocalEulerAngles(FinalRotation);
}

}  // namespace water_glass
