#include "games/stacking/TSpawnFromSide.h"

#include "platform/ui/ScreenEffectMath.h"

namespace stacking {

using namespace platform;

void TSpawnFromSide::Start() {
    rect = getRect();
    reset();
}

void TSpawnFromSide::setOffScreen() {
    if (!rect) return;
    const auto s = static_cast<ScreenEffect::Side>(side);
    // Positions are anchored positions; the scenes anchor and pivot these elements at the centre, so
    // they are also the local positions.
    rect->setAnchoredPosition(ScreenEffect::OffScreenPoint(s, parentCanvasSize, rect->size(), targetPoint));
    maxTargetPoint = ScreenEffect::Overshoot(s, maxTargetPoint, maxReachOffset);
}

void TSpawnFromSide::startEffect() {
    maxTargetPoint = targetPoint;
    setOffScreen();
    isExecuting = true;
    maxPointReached = false;
    isFinished = false;
}

void TSpawnFromSide::EffectUpdate() {
    if (!rect) return;
    const float dt = Time::deltaTime();
    Vector2 p = rect->anchoredPosition();
    const bool landed = ScreenEffect::SlideStep(p, maxTargetPoint, targetPoint, animationVelocity * dt,
                                                afterMaxPointReachedAnimationVelocity * dt, maxPointReached);
    rect->setAnchoredPosition(p);
    if (landed) {
        isExecuting = false;
        isFinished = true;
    }
}

void TSpawnFromSide::reset() {
    if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
    rect = getRect();
    setOffScreen();
    isExecuting = isFinished = false;
}

void TSpawnFromSide::setCurrentPositionAsTargetPosition() {
    rect = getRect();
    if (rect) targetPoint = rect->anchoredPosition();
}

}  // namespace stacking
