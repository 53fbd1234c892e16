#pragma once
#include <vector>

#include "platform/Engine.h"

namespace ball_shooter {

class GUIElement;

// One animated screen: becoming active plays its elements' entrances; closing it through the kit
// turns its buttons off, plays the disappear effects and deactivates it after a set time.
class GUICanvas : public platform::Behaviour {
public:
    std::vector<platform::Ref<GUIElement>> guiElements;
    bool isDeactivating = false;
    float secondsToWaitBeforeDeactivating = 0;

    void Awake() override;
    void OnEnable() override;

    void activateCanvas();
    void deactivateCanvas();
    void spawnCanvasElements();
    void activateCanvasButtons();
    void deactivateCanvasButtons();
    void disableAllSpawnEffects();
    void disableAllDisappearEffects();
    platform::Routine deactivateCanvasCoroutine();

    void DeclareMethods(platform::Methods& m) override;

private:
    void SetButtons(bool on);
};

}  // namespace ball_shooter
