#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// Leaves the screen through one side.
class MoveOffScreen : public platform::SlideOutEffect<GUIEffect> {
public:
    MoveOffScreen();
    void WakeStep() override { TakeOriginalPosition(); }
    void StartStep() override;
    platform::Routine startEffect() override;
};

}  // namespace ball_shooter
