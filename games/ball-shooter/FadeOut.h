#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "platform/ui/Graphic.h"

namespace ball_shooter {

// Fades the element out to transparent.
class FadeOut : public GUIEffect {
public:
    float animationVelocity = 2;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    void WakeStep() override;
    void StartStep() override {
        if (!isExecuting) reset();  // an entrance started before Start keeps running
    }
    platform::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;
};

}  // namespace ball_shooter
