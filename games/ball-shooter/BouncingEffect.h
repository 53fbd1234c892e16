#pragma once
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ball_shooter {

// Drops its element in and lets it bounce back to a resting point.
class BouncingEffect : public platform::Behaviour {
public:
    float minReachPoint = 0, maxReachPoint = 1;  // no effect
    float targetReachPoint = 0.85f;
    float bounceValue = 0;
    float startPos = 390, endPos = -500;
    float bouncingOffset = 1.8f;
    float returningOffset = 1.5f;
    platform::Vector3 rectPos{0, 0, 0};
    platform::Ref<platform::RectTransform> rectTransform;

    void Start() override;
    void UpdateRectPosition();

private:
    platform::Routine bouncingValue();
};

}  // namespace ball_shooter
