#pragma once
#include "platform/Engine.h"

namespace path_runner {

// A coin on a tile's side point: it spins, pays one coin to the ball, and is recycled behind it.
class CoinController : public platform::Behaviour {
public:
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace path_runner
