/*
 * Moves a UI element to random offsets around the place it had when enabled, pausing between
 * jumps.
 */
#include "games/ball-shooter/ShakingEffect.h"

namespace ball_shooter {

using namespace platform;

void ShakingEffect::OnEnable() {
    rectTransform = dynamic_cast<RectTransform*>(transform());
    if (!rectTransform) return;
    Vector2 a = rectTransform->anchoredPosition();
    originalPosition = Vector3(a.x, a.y, 0);
    StartRoutine(Shake());
}

Routine ShakingEffect::Shake() {
    while (rectTransform) {
        // Offsets start from the original place, not the current one, so the jumps cannot add up
        // to a drift.
        Vector3 p = originalPosition + Random::insideUnitSphere() * shakingPower;
        rectTransform->setAnchoredPosition(Vector2(p.x, p.y));
        // Used as a pause in seconds, so a larger value shakes more slowly.
        co_await WaitForSeconds{shakingVelocity};
    }
}

}  // namespace ball_shooter
