#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// Fades the element in from transparent to its own alpha.
class FadeIn : public platform::FadeEffect<GUIEffect> {
public:
    FadeIn() { animationVelocity = 2; }
    void WakeStep() override { TakeAlpha(); }
    void StartStep() override {
        if (!isExecuting) reset();  // an entrance started before Start keeps running
    }
    void OnEnable() override;
    platform::Routine startEffect() override;

protected:
    bool fadesIn() const override { return true; }
};

}  // namespace ball_shooter
