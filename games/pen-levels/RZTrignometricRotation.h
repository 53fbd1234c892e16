#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Swings its angles about the start ones by sine waves.
class RZTrignometricRotation : public platform::Behaviour {
public:
    platform::Vector3 AngleLimit{0, 0, 0}, RotationFrequency{0, 0, 0}, FinalRotation{0, 0, 0}, StartRotation{0, 0, 0};
    void Start() override;
    void Update() override;
    // The value at T seconds since the level loaded.
    platform::Vector3 ValueAt(float T) const;
};

}  // namespace pen_levels
