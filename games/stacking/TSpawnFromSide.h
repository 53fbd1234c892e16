#pragma once
#include "games/stacking/TGUIEffect.h"

namespace stacking {

// A spawn effect: the element enters from one side, overshoots its resting point by maxReachOffset and
// settles on targetPoint (the point set in the scene); finished once settled.
class TSpawnFromSide : public TGUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

    Side side = Side::left;
    float animationVelocity = 1000;
    float afterMaxPointReachedAnimationVelocity = 200;
    platform::Vector2 targetPoint{0, 0};
    platform::Vector2 maxTargetPoint{0, 0};
    float maxReachOffset = 0;
    bool maxPointReached = false;
    platform::Ref<platform::RectTransform> canvasParentRect;
    platform::Vector2 parentCanvasSize{0, 0};

    void Start() override;
    void startEffect() override;
    void EffectUpdate() override;
    void reset() override;
    void setOffScreen();
    void setCurrentPositionAsTargetPosition();
};

}  // namespace stacking
