#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace ball_shooter {

// The laser beam of a laser bonus: widens from nothing, then hides.
class LaserEffect : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> laserSprite;
    float enlargementTime = 0.07f;
    platform::Vector2 originalScale{1, 1};

    void Awake() override;
    void TriggerLaserEffect();

private:
    platform::Routine Enlarge();
    platform::RoutineHandle running_;
};

}  // namespace ball_shooter
