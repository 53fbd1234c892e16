#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/Graphic.h"

namespace stacking {

// Moves the element's renderer alpha between nothing and its own alpha; the fade in and the fade out
// differ only in the direction. It never reports finished.
class TFade : public TGUIEffect {
public:
    float animationVelocity = 1;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    void Awake() override;
    void Start() override;
    void startEffect() override;
    void EffectUpdate() override;
    void reset() override;

protected:
    virtual bool fadesIn() const = 0;
    float startAlpha() const { return fadesIn() ? 0.0f : originalAlpha; }
    float endAlpha() const { return fadesIn() ? originalAlpha : 0.0f; }
};

}  // namespace stacking
