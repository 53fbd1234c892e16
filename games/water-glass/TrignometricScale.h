#pragma once
#include "platform/Engine.h"

namespace water_glass {

// Pulses the local scale: start + sin(T f) a per axis. T is the time since the level loaded.
class TrignometricScale : public platform::Behaviour {
public:
    platform::Vector3 ScaleLimit{0, 0, 0};
    platform::Vector3 ScaleFrequency{0, 0, 0};
    platform::Vector3 FinalScale{0, 0, 0};
    platform::Vector3 StartRotation{0, 0, 0};
    void Start() override;
    void Update() override;
};

}  // namespace water_glass
