/*
 * Keeps the marker's laid-out scale as the size to grow back to, along with the state that
 * separates being shown from being placed.
 */
#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The marker where a downward drag began.
class TouchPoint : public platform::Behaviour {
public:
    static inline platform::Ref<TouchPoint> instance;
    platform::Vector2 originalScale{1, 1};
    platform::Vector3 originalPosition{0, 0, 0};
    float spawnVelocity = 10;
    float dragSensibility = 0.1f;
    // The second flag turns false at the first show of a drag and true again when the drag ends.
    bool isShowing = false, canSetNewTouchPoint = true;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();

private:
    platform::Routine ScaleTo(platform::Vector2 target);
};

}  // namespace ball_shooter
