/*
 * Opens and closes a screen by passing the request on to its elements. Closing runs in a routine,
 * since the object has to stay active while the disappear effects play.
 */
#include "games/ball-shooter/GUICanvas.h"

namespace ball_shooter {

using namespace platform;

void GUICanvas::deactivateCanvas() { StartRoutine(deactivateCanvasCoroutine()); }

Routine GUICanvas::deactivateCanvasCoroutine() {
    isDeactivating = true;
    deactivateCanvasButtons();
    disableAllSpawnEffects();
    for (const Ref<GUIElement>& e : guiElements)
        if (e) e->disappear();
    // This wait has to outlast the longest disappear effect, because deactivating stops effects
    // through GUIEffect::OnDisable().
    co_await WaitForSeconds{secondsToWaitBeforeDeactivating};
    gameObject()->SetActive(false);
}

void GUICanvas::spawnCanvasElements() {
    activateCanvasButtons();
    for (const Ref<GUIElement>& e : guiElements)
        if (e) StartRoutine(e->spawn());
}

}  // namespace ball_shooter
