#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// Fades the element out to transparent.
class FadeOut : public platform::FadeEffect<GUIEffect> {
public:
    FadeOut() { animationVelocity = 2; }
    void WakeStep() override { TakeAlpha(); }
    void StartStep() override {
        if (!isExecuting) reset();  // an entrance started before Start keeps running
    }
    platform::Routine startEffect() override;

protected:
    bool fadesIn() const override { return false; }
};

}  // namespace ball_shooter
