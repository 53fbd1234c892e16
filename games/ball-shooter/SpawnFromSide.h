#pragma once
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

// Slides in from one side past its place, then back onto it.
class SpawnFromSide : public GUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
    Side side = Side::left;
    float animationVelocity = 2400;
    float afterMaxPointReachedAnimationVelocity = 300;
    platform::Vector2 targetPoint{0, 0};
    platform::Vector2 maxTargetPoint{0, 0};
    float maxReachOffset = 30;
    bool maxPointReached = false;
    platform::Ref<platform::RectTransform> canvasParentRect;
    platform::Vector2 parentCanvasSize{720, 1280};

    void WakeStep() override;
    void StartStep() override;
    void setOffScreen();
    void setCurrentPositionAsTargetPosition();
    platform::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;
};

}  // namespace ball_shooter
