/*
 * Supplies the default life of an effect: Update() animates only while isExecuting, and disabling
 * clears that flag so nothing resumes half way.
 */
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

using namespace platform;

void GUIEffect::Update() {
    if (isExecuting) EffectUpdate();
}

void GUIEffect::OnDisable() { isExecuting = false; }

void GUIEffect::Initialize() { rect = getRect(); }

// Whoever awaits this continues once effect() has been started, not when it has finished.
Routine GUIEffect::startEffect() {
    co_await WaitForSeconds{secondsToWaitToStart};
    StartRoutine(effect());
}

Routine GUIEffect::effect() { co_await NextFrame{}; }

RectTransform* GUIEffect::getRect() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace ball_shooter
