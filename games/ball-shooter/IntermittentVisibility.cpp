/*
 * Blinks by switching alpha between 0 and the value read in Awake(), so a half-transparent element
 * returns to its own alpha. The default times give a cycle of 0.9 s, two thirds of it visible.
 */
#include "games/ball-shooter/IntermittentVisibility.h"

namespace ball_shooter {

using namespace platform;

void IntermittentVisibility::Awake() {
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void IntermittentVisibility::OnEnable() { StartRoutine(Blink()); }

Routine IntermittentVisibility::Blink() {
    co_await WaitForSeconds{visibleDuration};
    while (canvasRenderer) {
        canvasRenderer->SetAlpha(0);
        // A zero wait still leaves it hidden for one frame.
        if (hiddenDuration > 0) co_await WaitForSeconds{hiddenDuration};
        else co_await NextFrame{};
        // The graphic may be destroyed during the hidden wait.
        if (!canvasRenderer) break;
        canvasRenderer->SetAlpha(originalAlpha);
        co_await WaitForSeconds{visibleDuration};
    }
}

}  // namespace ball_shooter
