#include "games/ball-shooter/MoveOffScreen.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

void MoveOffScreen::WakeStep() {
    rect = getRect();
    if (rect) originalPosition = rect->anchoredPosition();
}

void MoveOffScreen::StartStep() {
    if (!isExecuting) reset();
}

void MoveOffScreen::setTargetPosition() {
    if (!rect) return;
    targetPoint = ScreenEffect::OffScreenPoint(static_cast<ScreenEffect::Side>(side), parentCanvasSize, rect->size(),
                                               targetPoint);
}

void MoveOffScreen::setCurrentPositionAsTargetPosition() {
    rect = getRect();
    if (rect) targetPoint = rect->anchoredPosition();
}

Routine MoveOffScreen::startEffect() {
    if (rect) rect->setAnchoredPosition(originalPosition);
    setTargetPosition();
    isExecuting = true;
    isFinished = false;
    co_await NextFrame{};
}

void MoveOffScreen::EffectUpdate() {
    if (!rect) return;
    Vector2 p = Vec::MoveTowards(rect->anchoredPosition(), targetPoint, animationVelocity * Time::deltaTime());
    rect->setAnchoredPosition(p);
    if (p == targetPoint) {
        isExecuting = false;
        isFinished = true;
    }
}

void MoveOffScreen::reset() {
    if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
    rect = getRect();
    if (rect) rect->setAnchoredPosition(originalPosition);
    setTargetPosition();
    isExecuting = isFinished = false;
}

}  // namespace ball_shooter
