#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Moves about its start position by sine waves (cosine on y when circular).
class RZTrignometricMovement : public platform::Behaviour {
public:
    platform::Vector3 Distance{0, 0, 0}, MovementFrequency{0, 0, 0}, Moveposition{0, 0, 0}, startPosition{0, 0, 0};
    bool circular = false;
    void Start() override;
    void Update() override;
    // The value at T seconds since the level loaded.
    platform::Vector3 ValueAt(float T) const;
};

}  // namespace pen_levels
