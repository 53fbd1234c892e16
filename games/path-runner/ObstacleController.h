#pragma once
#include "platform/Engine.h"

namespace path_runner {

// An obstacle on a tile's side point (its trigger is tagged "Finish"); recycled behind the ball.
class ObstacleController : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace path_runner
