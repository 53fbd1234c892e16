#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class RowObject;

// Taken by a ball: one point more, stored at once.
class Coin : public platform::Behaviour {
public:
    platform::Ref<RowObject> rowObject;
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace ball_shooter
