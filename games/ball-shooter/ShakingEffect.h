#pragma once
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ball_shooter {

// Jumps its element around its place, forever.
class ShakingEffect : public platform::Behaviour {
public:
    platform::Vector3 originalPosition{0, 0, 0};
    float shakingPower = 5;
    float shakingVelocity = 0.05f;
    platform::Ref<platform::RectTransform> rectTransform;

    void OnEnable() override;

private:
    platform::Routine Shake();
};

}  // namespace ball_shooter
