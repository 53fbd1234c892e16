#pragma once
#include "platform/Engine.h"

namespace cheese_tower {

// Hovers an object about its start height and spins it a fixed step per frame.
class Rotate : public platform::Behaviour {
public:
    bool doLevitate = false;
    float magnitude = 0.5f;
    float frequency = 90;  // degrees per second
    platform::Vector3 initialPos{0, 0, 0};
    bool doRotate = true;
    platform::Vector3 angles{0, 2, 0};  // degrees per frame

    void Start() override;
    void Update() override;
    void Levitate();
    void ApplyRotation();
};

}  // namespace cheese_tower
