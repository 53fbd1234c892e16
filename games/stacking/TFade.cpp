#include "games/stacking/TFade.h"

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
    const float end = endAlpha();
    const float a = Mathf::MoveTowards(canvasRenderer->GetAlpha(), end, animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    if (a == end) isExecuting = false;
}

void TFade::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(startAlpha());
    isExecuting = isFinished = false;
}

}  // namespace stacking
