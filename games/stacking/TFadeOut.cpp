/*
 * Lowers the renderer's alpha to zero over successive frames once started, and a reset restores
 * the alpha recorded on waking.
 */
#include "games/stacking/TFadeOut.h"

namespace stacking {

using namespace platform;

void TFadeOut::Awake() {
    TGUIEffect::Awake();
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void TFadeOut::Start() {
    TGUIEffect::Start();
    reset();
}

void TFadeOut::startEffect() {
    isExecuting = true;
    isFinished = false;
}

void TFadeOut::EffectUpdate() {
    if (!canvasRenderer) return;
    // The velocity is alpha per second: at 2, a frame of 0.02 s takes 1.0 to 0.96.
    const float a = Mathf::MoveTowards(canvasRenderer->GetAlpha(), 0.0f, animationVelocity * Time::deltaTime());
    canvasRenderer->SetAlpha(a);
    // MoveTowards stops exactly on its target, so comparing with zero is reliable.
    if (a == 0) isExecuting = false;
}

void TFadeOut::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
    isExecuting = isFinished = false;
}

}  // namespace stacking
