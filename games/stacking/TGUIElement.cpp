/*
 * Runs one element's entrance and exit by driving its lists of effects. Each frame it checks
 * whether the entrance has finished, waits for its predecessor, counts its own delay and then
 * starts the spawn effects together. Calling spawn rearms this sequence, and disabling the object
 * resets both lists.
 */
#include "games/stacking/TGUIElement.h"

#include "games/stacking/TGUIEffect.h"
#include "platform/ui/Button.h"

namespace stacking {

using namespace platform;

void TGUIElement::Awake() {
    canvasRenderer = GetComponent<Graphic>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void TGUIElement::Update() {
    // Checked before the start, so an element without spawn effects counts as finished at once,
    // even during its delay, and does not hold up its successors.
    if (!spawnFinished) spawnFinished = checkIfSpawnerFinishedJob();
    // The delay does not run while the predecessor is still entering: with a delay of 0.5, the
    // effects start just over half a second after it finishes.
    if ((spawnAfterThisElement && !spawnAfterThisElement->spawnFinished) || spawnStarted) return;
    timeSinceActivated += Time::deltaTime();
    if (timeSinceActivated > secondsToWaitToStart) {
        for (const Ref<TGUIEffect>& e : spawnEffects)
            if (e) e->startEffect();
        spawnStarted = true;
    }
}

void TGUIElement::OnDisable() {
    for (const Ref<TGUIEffect>& e : spawnEffects)
        if (e) e->reset();
    for (const Ref<TGUIEffect>& e : disappearEffects)
        if (e) e->reset();
}

void TGUIElement::spawn() {
    // A screen opened again before it finished closing: a fade or an entrance stopped part-way would
    // leave the element dim or shrunk while it waits for its entrance, so it starts from before both.
    for (const Ref<TGUIEffect>& e : disappearEffects)
        if (e) e->reset();
    // This also has to clear old isFinished flags, or the next Update could take the previous
    // entrance for the new one.
    for (const Ref<TGUIEffect>& e : spawnEffects)
        if (e) e->reset();
    canvasRenderer = GetComponent<Graphic>();
    timeSinceActivated = 0;
    spawnStarted = false;
    spawnFinished = false;
}

void TGUIElement::disappear() {
    for (const Ref<TGUIEffect>& e : disappearEffects)
        if (e) e->startEffect();
}

bool TGUIElement::checkIfSpawnerFinishedJob() const {
    // Empty slots are skipped, but one effect that never sets isFinished keeps the whole element
    // unfinished.
    for (const Ref<TGUIEffect>& e : spawnEffects)
        if (e && !e->isFinished) return false;
    return true;
}

void TGUIElement::setElementVisible() {
    if (auto* b = GetComponent<Button>()) b->setInteractable(true);
    if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
}

void TGUIElement::setElementHidden() {
    if (auto* b = GetComponent<Button>()) b->setInteractable(false);
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

bool TGUIElement::isButton() const { return GetComponent<Button>() != nullptr; }

}  // namespace stacking
