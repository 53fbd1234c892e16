#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/Graphic.h"

namespace stacking {

// Fades the element's renderer out to nothing. It never reports finished.
class TFadeOut : public TGUIEffect {
public:
    float animationVelocity = 1;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    void Awake() override;
    void Start() override;
    void startEffect() override;
    void EffectUpdate() override;
    void reset() override;
};

}  // namespace stacking
