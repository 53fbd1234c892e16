#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// Grows in from nothing past its size, then settles.
class Enlarge : public platform::EnlargeEffect<GUIEffect> {
public:
    Enlarge();
    void WakeStep() override { TakeFinalSize(); }
    void OnEnable() override { Shrink(); }
    platform::Routine startEffect() override;
};

}  // namespace ball_shooter
