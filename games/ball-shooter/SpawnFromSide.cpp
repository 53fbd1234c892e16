#include "games/ball-shooter/SpawnFromSide.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

// The resting place is taken as laid out, before any entrance has moved the element; a screen
// opened mid-frame may start the entrance before this component's Start, which must not undo it.
void SpawnFromSide::WakeStep() { setCurrentPositionAsTargetPosition(); }

void SpawnFromSide::StartStep() {
    if (!isExecuting && !isFinished) reset();
}

void SpawnFromSide::setOffScreen() {
    if (!rect) return;
    auto s = static_cast<ScreenEffect::Side>(side);
    rect->setAnchoredPosition(ScreenEffect::OffScreenPoint(s, parentCanvasSize, rect->size(), targetPoint));
    maxTargetPoint = ScreenEffect::Overshoot(s, maxTargetPoint, maxReachOffset);
}

void SpawnFromSide::setCurrentPositionAsTargetPosition() {
    rect = getRect();
    if (rect) targetPoint = rect->anchoredPosition();
}

Routine SpawnFromSide::startEffect() {
    maxTargetPoint = targetPoint;
    setOffScreen();
    isExecuting = true;
    maxPointReached = false;
    isFinished = false;
    co_await NextFrame{};
}

void SpawnFromSide::EffectUpdate() {
    if (!rect) return;
    float dt = Time::deltaTime();
    Vector2 p = rect->anchoredPosition();
    bool landed = ScreenEffect::SlideStep(p, maxTargetPoint, targetPoint, animationVelocity * dt,
                                          afterMaxPointReachedAnimationVelocity * dt, maxPointReached);
    rect->setAnchoredPosition(p);
    if (landed) {
        isExecuting = false;
        isFinished = true;
    }
}

void SpawnFromSide::reset() {
    if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
    rect = getRect();
    maxTargetPoint = targetPoint;
    setOffScreen();
    isExecuting = isFinished = false;
}

}  // namespace ball_shooter
