#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/Graphic.h"

namespace stacking {

// Fades the element's renderer in from nothing to its own alpha. It never reports finished.
class TFadeIn : public TGUIEffect {
public:
    float animationVelocity = 1;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void startEffect() override;
    void EffectUpdate() override;
    void reset() override;
};

}  // namespace stacking
