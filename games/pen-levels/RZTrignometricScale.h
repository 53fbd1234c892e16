#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Pulses its scale about the start scale by sine waves.
class RZTrignometricScale : public platform::Behaviour {
public:
    platform::Vector3 ScaleLimit{0, 0, 0}, ScaleFrequency{0, 0, 0}, FinalScale{0, 0, 0};
    platform::Vector3 StartRotation{1, 1, 1};  // the start scale
    void Start() override;
    void Update() override;
    // The value at T seconds since the level loaded.
    platform::Vector3 ValueAt(float T) const;
};

}  // namespace pen_levels
