#pragma once
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

// Grows in from nothing past its size, then settles.
class Enlarge : public GUIEffect {
public:
    platform::Vector3 finalSize{1, 1, 1};
    float enlargmentVelocity = 5;
    float maxDilatationOffset = 0.2f;
    bool reachedMaxDilatation = false;

    void WakeStep() override;
    void OnEnable() override;
    platform::Routine startEffect() override;
    void EffectUpdate() override;
};

}  // namespace ball_shooter
