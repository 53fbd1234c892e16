#pragma once
#include "platform/Engine.h"

namespace water_glass {

// Sways the local Euler angles: start + sin(T f) a per axis; idle while a or f is zero. T is the time since the level
// loaded.
class TrignometricRotation : public platform::Behaviour {
public:
    platform::Vector3 AngleLimit{0, 0, 0};
    platform::Vector3 RotationFrequency{0, 0, 0};
    platform::Vector3 FinalRotation{0, 0, 0};
    platform::Vector3 StartRotation{0, 0, 0};
    void Start() override;
    void Update() override;
};

}  // namespace water_glass
