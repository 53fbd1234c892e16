#include "games/ball-shooter/FadeIn.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

void FadeIn::WakeStep() {
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void FadeIn::OnEnable() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

Routine FadeIn::startEffect() {
    isExecuting = true;
    isFinished = false;
    co_await NextFrame{};
}

void FadeIn::EffectUpdate() {
    if (!canvasRenderer) return;
    float a = canvasRenderer->GetAlpha();
    bool there = ScreenEffect::FadeStep(a, originalAlpha, animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    if (there) isExecuting = false;
}

void FadeIn::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
    isExecuting = isFinished = false;
}

}  // namespace ball_shooter
