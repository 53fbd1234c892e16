#include "games/stacking/TFade.h"

#include "platform/ui/ScreenEffectMath.h"

namespace stacking {

using namespace platform;

void TFade::Awake() {
    TGUIEffect::Awake();
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void TFade::Start() {
    TGUIEffect::Start();
    reset();
}

void TFade::startEffect() {
    isExecuting = true;
    isFinished = false;
}

void TFade::EffectUpdate() {
    if (!canvasRenderer) return;
    float a = canvasRenderer->GetAlpha();
    const bool done = ScreenEffect::FadeStep(a, endAlpha(), animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    if (done) isExecuting = false;
}

void TFade::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(startAlpha());
    isExecuting = isFinished = false;
}

}  // namespace stacking
