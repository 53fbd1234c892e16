/*
 * Plays an element's effects for its screen. spawn() waits out the delay and starts the entrances
 * in turn, disappear() starts the exits together, and disabling resets both lists for the next
 * opening.
 */
#include "games/ball-shooter/GUIElement.h"

#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

using namespace platform;

void GUIElement::Awake() {
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void GUIElement::OnDisable() {
    for (const Ref<GUIEffect>& e : spawnEffects)
        if (e) e->reset();
    for (const Ref<GUIEffect>& e : disappearEffects)
        if (e) e->reset();
}

Routine GUIElement::spawn() {
    Ref<GUIElement> self = this;
    canvasRenderer = GetComponent<Graphic>();
    co_await WaitForSeconds{secondsToWaitToStart};
    // The element may be destroyed during the wait, so self is tested before members are used.
    if (!self) co_return;
    // A copy keeps the loop valid if the list changes while the routine is suspended.
    std::vector<Ref<GUIEffect>> effects = spawnEffects;
    for (const Ref<GUIEffect>& fx : effects) {
        if (!fx || !self) continue;
        fx->Initialize();
        RoutineHandle h = self->StartRoutine(fx->startEffect());
        // This awaits startEffect(), which for some effects ends before their animation does.
        if (h) co_await h;
    }
}

void GUIElement::disappear() {
    // With no exit effects the element is hidden at once.
    if (disappearEffects.empty()) {
        if (canvasRenderer) canvasRenderer->SetAlpha(0);
        return;
    }
    for (const Ref<GUIEffect>& fx : disappearEffects)
        if (fx) StartRoutine(fx->startEffect());
}

}  // namespace ball_shooter
