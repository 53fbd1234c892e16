#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"

namespace ball_shooter {

class GUIEffect;

// One animated element of a screen: its spawn effects play one after another after its delay.
class GUIElement : public platform::Behaviour {
public:
    float secondsToWaitToStart = 0;
    std::vector<platform::Ref<GUIEffect>> spawnEffects;
    std::vector<platform::Ref<GUIEffect>> disappearEffects;
    float originalAlpha = 1;
    platform::Ref<platform::Graphic> canvasRenderer;

    int executionOrder() const override { return -10; }
    void Awake() override;
    void OnDisable() override;

    platform::Routine spawn();
    void disappear();
};

}  // namespace ball_shooter
