#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The line at the bottom of the field: a brick on it ends the game; other row objects vanish.
class BGameOverBound : public platform::Behaviour {
public:
    bool oneOver = false;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void Update() override;
};

}  // namespace ball_shooter
