#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// An endless beat around its size.
class Pulsate : public platform::PulsateEffect<GUIEffect> {
public:
    Pulsate() { maxDilatationOffset = 0.1f; }
    void WakeStep() override { TakeFinalSize(); }
    void OnEnable() override { isFinished = true; }
    platform::Routine startEffect() override;
};

}  // namespace ball_shooter
