#pragma once
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

// An endless beat around its size.
class Pulsate : public GUIEffect {
public:
    platform::Vector3 finalSize{1, 1, 1};
    float enlargmentVelocity = 1;
    float maxDilatationOffset = 0.1f;
    bool reachedMaxDilatation = false;

    void WakeStep() override;
    void OnEnable() override { isFinished = true; }
    platform::Routine startEffect() override;
    void EffectUpdate() override;
};

}  // namespace ball_shooter
