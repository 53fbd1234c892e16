#pragma once
#include <vector>

#include "platform/Engine.h"

namespace stacking {

class TGUIElement;

// One screen of the stacking game: opening it rearms its elements' entrances; closing it turns its
// buttons off, plays the disappear effects and hides the screen after a set time.
class TGUICanvas : public platform::Behaviour {
public:
    std::vector<platform::Ref<TGUIElement>> guiElements;
    bool isDeactivating = false;
    float secondsToWaitBeforeDeactivating = 0;
    float elapsedSecondsSinceDeactivating = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void activateCanvas();
    void deactivateCanvas();
    void spawnCanvasElements();
    void activateCanvasButtons();
    void deactivateCanvasButtons();
    void disableAllSpawnEffects();
    void disableAllDisappearEffects();

    void DeclareMethods(platform::Methods& m) override;

private:
    void Open();
    void SetButtons(bool interactable);
};

}  // namespace stacking
