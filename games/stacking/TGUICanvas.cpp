#include "games/stacking/TGUICanvas.h"

#include "games/stacking/TGUIEffect.h"
#include "games/stacking/TGUIElement.h"
#include "platform/ui/Button.h"

namespace stacking {

using namespace platform;

void TGUICanvas::Awake() {
    guiElements.clear();
    for (TGUIElement* e : GetComponentsInChildren<TGUIElement>(false)) guiElements.emplace_back(e);
}

void TGUICanvas::OnEnable() { Open(); }

void TGUICanvas::Open() {
    isDeactivating = false;
    disableAllDisappearEffects();
    spawnCanvasElements();
}

void TGUICanvas::Update() {
    if (!isDeactivating) return;
    elapsedSecondsSinceDeactivating += Time::deltaTime();
    if (elapsedSecondsSinceDeactivating > secondsToWaitBeforeDeactivating) gameObject()->SetActive(false);
}

void TGUICanvas::activateCanvas() {
    gameObject()->SetActive(true);
    Open();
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

void TGUICanvas::SetButtons(bool interactable) {
    for (Button* b : GetComponentsInChildren<Button>(true)) b->setInteractable(interactable);
}

void TGUICanvas::activateCanvasButtons() { SetButtons(true); }
void TGUICanvas::deactivateCanvasButtons() { SetButtons(false); }

void TGUICanvas::disableAllSpawnEffects() {
    for (const Ref<TGUIElement>& e : guiElements)
        if (e)
            for (const Ref<TGUIEffect>& fx : e->spawnEffects)
                if (fx) fx->isExecuting = false;
}

void TGUICanvas::disableAllDisappearEffects() {
    for (const Ref<TGUIElement>& e : guiElements)
        if (e)
            for (const Ref<TGUIEffect>& fx : e->disappearEffects)
                if (fx) fx->isExecuting = false;
}

void TGUICanvas::DeclareMethods(Methods& m) {
    m.Add("activateCanvas", &TGUICanvas::activateCanvas);
    m.Add("deactivateCanvas", &TGUICanvas::deactivateCanvas);
}

}  // namespace stacking
