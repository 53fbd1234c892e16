#include "games/stacking/TFadeIn.h"

namespace stacking {

using namespace platform;

void TFadeIn::Awake() {
    TGUIEffect::Awake();
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void TFadeIn::Start() {
    TGUIEffect::Start();
    reset();
}

void TFadeIn::OnEnable() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

void TFadeIn::startEffect() {
    isExecuting = true;
    isFinished = false;
}

void TFadeIn::EffectUpdate() {
    if (!canvasRenderer) return;
    const float a = Mathf::MoveTowards(canvasRenderer->GetAlpha(), originalAlpha, animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    if (a == originalAlpha) isExecuting = false;
}

void TFadeIn::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
    isExecuting = isFinished = false;
}

}  // namespace stacking
