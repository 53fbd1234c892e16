#pragma once
#include "games/stacking/TGUIEffect.h"

namespace stacking {

// A disappear effect: the element leaves its screen through one side; finished once outside.
class TMoveOffScreen : public TGUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

    Side side = Side::top;
    float animationVelocity = 1000;
    platform::Vector2 targetPoint{0, 0};
    platform::Ref<platform::RectTransform> canvasParentRect;
    platform::Vector2 parentCanvasSize{0, 0};
    platform::Vector2 originalPosition{0, 0};

    void Start() override;
    void startEffect() override;
    void EffectUpdate() override;
    void reset() override;
    void setTargetPosition();
    void setCurrentPositionAsTargetPosition();

private:
    bool hasOriginal_ = false;  // the resting position is known (taken at start)
};

}  // namespace stacking
