#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;
class Canvas;

// Base of drawn UI elements: a colour, whether pointer raycasts can hit it, and a per-element renderer
// alpha multiplier (SetAlpha) that multiplies with colour and canvas-group alpha.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void SetAlpha(float a) { rendererAlpha_ = a; }
    float GetAlpha() const { return rendererAlpha_; }
    // Selectables tint their target graphic by state (normal, pressed, disabled).
    void SetStateTint(const Color& c) { tint_->c = c; }
    Color stateTint() const { return tint_->c; }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);  // immediate here

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

private:
    struct Tint {
        Color c = Color::white();
    };
    float rendererAlpha_ = 1;
    NoCopy<Tint> tint_;
};

}  // namespace platform
