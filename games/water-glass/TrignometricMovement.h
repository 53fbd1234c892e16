#pragma once
#include "platform/Engine.h"

namespace water_glass {

// Sways the local position: start + sin(T f) a per axis (cosine on y when circular). T is the time since the level
// loaded.
class TrignometricMovement : public platform::Behaviour {
public:
    platform::Vector3 Distance{0, 0, 0};
    platform::Vector3 MovementFrequency{0, 0, 0};
    platform::Vector3 Moveposition{0, 0, 0};
    platform::Vector3 startPosition{0, 0, 0};
    bool circular = false;

    void Start() override;
    void Update() override;
};

}  // namespace water_glass
