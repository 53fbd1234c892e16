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
