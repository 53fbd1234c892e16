#include "games/ball-shooter/GUICanvas.h"

#include "games/ball-shooter/GUIEffect.h"
#include "games/ball-shooter/GUIElement.h"
#include "platform/ui/Button.h"

namespace ball_shooter {

using namespace platform;

void GUICanvas::Awake() {
    guiElements.clear();
    for (GUIElement* e : GetComponentsInChildren<GUIElement>(false)) guiElements.emplace_back(e);
}

void GUICanvas::OnEnable() {
    isDeactivating = false;
    disableAllDisappearEffects();
    spawnCanvasElements();
}

void GUICanvas::activateCanvas() {
    gameObject()->SetActive(true);
    OnEnable();
}

void GUICanvas::deactivateCanvas() { StartRoutine(deactivateCanvasCoroutine()); }

Routine GUICanvas::deactivateCanvasCoroutine() {
    isDeactivating = true;
    deactivateCanvasButtons();
    disableAllSpawnEffects();
    for (const Ref<GUIElement>& e : guiElements)
        if (e) e->disappear();
    co_await WaitForSeconds{secondsToWaitBeforeDeactivating};
    gameObject()->SetActive(false);
}

void GUICanvas::spawnCanvasElements() {
    activateCanvasButtons();
    for (const Ref<GUIElement>& e : guiElements)
        if (e) StartRoutine(e->spawn());
}

void GUICanvas::SetButtons(bool on) {
    for (Button* b : GetComponentsInChildren<Button>(true)) b->setInteractable(on);
}
void GUICanvas::activateCanvasButtons() { SetButtons(true); }
void GUICanvas::deactivateCanvasButtons() { SetButtons(false); }

void GUICanvas::disableAllSpawnEffects() {
    for (const Ref<GUIElement>& e : guiElements)
        if (e)
            for (const Ref<GUIEffect>& fx : e->spawnEffects)
                if (fx) fx->isExecuting = false;
}

void GUICanvas::disableAllDisappearEffects() {
    for (const Ref<GUIElement>& e : guiElements)
        if (e)
            for (const Ref<GUIEffect>& fx : e->disappearEffects)
                if (fx) fx->isExecuting = false;
}

void GUICanvas::DeclareMethods(Methods& m) {
    m.Add("activateCanvas", &GUICanvas::activateCanvas);
    m.Add("deactivateCanvas", &GUICanvas::deactivateCanvas);
}

}  // namespace ball_shooter
