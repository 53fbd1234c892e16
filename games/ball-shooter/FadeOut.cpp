#include "games/ball-shooter/FadeOut.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

void FadeOut::WakeStep() {
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

Routine FadeOut::startEffect() {
    isExecuting = true;
    isFinished = false;
    co_await NextFrame{};
}

void FadeOut::EffectUpdate() {
    if (!canvasRenderer) return;
    float a = canvasRenderer->GetAlpha();
    bool there = ScreenEffect::FadeStep(a, 0, animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    if (there) isExecuting = false;
}

void FadeOut::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
    isExecuting = isFinished = false;
}

}  // namespace ball_shooter
