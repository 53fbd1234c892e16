#pragma once
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

// Leaves the screen through one side.
class MoveOffScreen : public GUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
    Side side = Side::top;
    float animationVelocity = 2000;
    platform::Vector2 targetPoint{0, 0};
    platform::Ref<platform::RectTransform> canvasParentRect;
    platform::Vector2 parentCanvasSize{720, 1280};
    platform::Vector2 originalPosition{0, 0};

    void WakeStep() override;
    void StartStep() override;
    void setTargetPosition();
    void setCurrentPositionAsTargetPosition();
    platform::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;
};

}  // namespace ball_shooter
