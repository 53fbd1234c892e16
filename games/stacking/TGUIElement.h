#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"

namespace stacking {

class TGUIEffect;

// One animated element of a screen: after its delay (counted once its optional predecessor has
// finished entering) it starts all its spawn effects; its disappear effects play when the screen closes.
class TGUIElement : public platform::Behaviour {
public:
    float secondsToWaitToStart = 0;
    platform::Ref<TGUIElement> spawnAfterThisElement;
    std::vector<platform::Ref<TGUIEffect>> spawnEffects;
    std::vector<platform::Ref<TGUIEffect>> disappearEffects;
    bool spawnFinished = false;
    bool spawnStarted = false;
    float timeSinceActivated = 0;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void spawn();
    void disappear();
    bool checkIfSpawnerFinishedJob() const;
    void setElementVisible();
    void setElementHidden();
    bool isButton() const;
};

}  // namespace stacking
