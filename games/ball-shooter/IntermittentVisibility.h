#pragma once
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"

namespace ball_shooter {

// Blinks its element: shown for a while, hidden for a while.
class IntermittentVisibility : public platform::Behaviour {
public:
    platform::Ref<platform::Graphic> canvasRenderer;
    float originalAlpha = 1;
    float visibleDuration = 0.6f, hiddenDuration = 0.3f;

    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine Blink();
};

}  // namespace ball_shooter
