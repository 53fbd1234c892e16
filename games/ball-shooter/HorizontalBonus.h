#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class RowObject;
class LaserEffect;

// A laser along its row: every brick of the row takes one hit per ball.
class HorizontalBonus : public platform::Behaviour {
public:
    platform::Ref<RowObject> rowObject;
    platform::Ref<LaserEffect> laserEffect;
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace ball_shooter
