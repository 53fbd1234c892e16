#include "games/stacking/TMoveOffScreen.h"

#include "platform/ui/ScreenEffectMath.h"

namespace stacking {

using namespace platform;

void TMoveOffScreen::Start() {
    rect = getRect();
    if (rect) originalPosition = rect->anchoredPosition();
    hasOriginal_ = true;
    reset();
}

void TMoveOffScreen::setTargetPosition() {
    const Vector2 own = rect ? rect->size() : Vector2(0, 0);
    targetPoint =
        ScreenEffect::OffScreenPoint(static_cast<ScreenEffect::Side>(side), parentCanvasSize, own, targetPoint);
}

void TMoveOffScreen::startEffect() {
    if (rect && hasOriginal_) rect->setAnchoredPosition(originalPosition);
    setTargetPosition();
    isExecuting = true;
    isFinished = false;
}

void TMoveOffScreen::EffectUpdate() {
    if (!rect) return;
    const Vector2 p = Vec::MoveTowards(rect->anchoredPosition(), targetPoint, animationVelocity * Time::deltaTime());
    rect->setAnchoredPosition(p);
    if (p == targetPoint) {
        isExecuting = false;
        isFinished = true;
    }
}

void TMoveOffScreen::reset() {
    if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
    rect = getRect();
    // Before its start the element has no known resting place to go back to.
    if (rect && hasOriginal_) rect->setAnchoredPosition(originalPosition);
    setTargetPosition();
    isExecuting = isFinished = false;
}

void TMoveOffScreen::setCurrentPositionAsTargetPosition() {
    rect = getRect();
    if (rect) targetPoint = rect->anchoredPosition();
}

}  // namespace stacking
