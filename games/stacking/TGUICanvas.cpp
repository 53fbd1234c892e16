#include "games/stacking/TGUICanvas.h"

namespace stacking {

using namespace platform;

void TGUICanvas::Update() {
    if (!isDeactivating) return;
    elapsedSecondsSinceDeactivating += Time::deltaTime();
    if (elapsedSecondsSinceDeactivating > secondsToWaitBeforeDeactivating) gameObject()->SetActive(false);
}

void TGUICanvas::deactivateCanvas() {
    deactivateCanvasButtons();
    disableAllSpawnEffects();
    // An element caught in its entrance would stand frozen part-grown until the screen hides: it goes
    // back to before its entrance instead.
    for (const Ref<TGUIElement>& e : guiElements)
        if (e && e->spawnStarted && !e->spawnFinished)
            for (const Ref<TGUIEffect>& fx : e->spawnEffects)
                if (fx) fx->reset();
    for (const Ref<TGUIElement>& e : guiElements)
        if (e) e->disappear();
    isDeactivating = true;
    elapsedSecondsSinceDeactivating = 0;
}

void TGUICanvas::spawnCanvasElements() {
    activateCanvasButtons();
    for (const Ref<TGUIElement>& e : guiElements)
        if (e) e->spawn();
}

}  // namespace stacking
