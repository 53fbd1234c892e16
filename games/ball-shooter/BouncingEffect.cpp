/*
 * Slides a UI element between two heights by turning bounceValue into an anchored y. The routine
 * moves that value by a velocity that falls steadily and becomes negative, so the element slows
 * down and then swings back.
 */
#include "games/ball-shooter/BouncingEffect.h"

namespace ball_shooter {

using namespace platform;

void BouncingEffect::Start() {
    if (!rectTransform) rectTransform = dynamic_cast<RectTransform*>(transform());
    // Replaces whatever the field held: 1.8 gives 1.5, a gentler pull once the way back has begun.
    returningOffset = bouncingOffset - 0.3f;
    if (rectTransform) {
        Vector2 a = rectTransform->anchoredPosition();
        rectPos = Vector3(a.x, startPos, 0);
    }
    UpdateRectPosition();
    StartRoutine(bouncingValue());
}

void BouncingEffect::UpdateRectPosition() {
    // With the defaults, 0 gives 390, 1 gives -500 and 0.85 gives 390 - 0.85 * 890 = -366.5.
    rectPos.y = Mathf::Lerp(startPos, endPos, bounceValue);
    if (rectTransform) rectTransform->setAnchoredPosition(Vector2(rectPos.x, rectPos.y));
}

Routine BouncingEffect::bouncingValue() {
    float v = bouncingOffset;
    bool bottom = false;
    UpdateRectPosition();
    co_await WaitForEndOfFrame{};
    while (true) {
        float dt = Time::deltaTime();
        bounceValue += dt * v;
        if (!bottom) {
            v -= dt * bouncingOffset;
            if (bounceValue > 0.91f) bottom = true;
        } else {
            v -= dt * returningOffset;
            // Tested before the position is updated, so the value that dropped below the resting
            // point is not shown.
            if (bounceValue < targetReachPoint) {
                co_await NextFrame{};
                co_return;
            }
        }
        UpdateRectPosition();
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace ball_shooter
