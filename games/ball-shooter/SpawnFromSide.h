#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// Slides in from one side past its place, then back onto it.
class SpawnFromSide : public platform::SlideInEffect<GUIEffect> {
public:
    SpawnFromSide();
    void WakeStep() override;
    void StartStep() override;
    platform::Routine startEffect() override;
};

}  // namespace ball_shooter
