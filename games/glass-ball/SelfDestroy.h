#pragma once
#include "platform/Engine.h"

namespace glass_ball {

// Removes its object `lifeline` seconds after it starts (a broken glass's shards).
class SelfDestroy : public platform::Behaviour {
public:
    float lifeline = 1.5f;
    void Start() override;
};

}  // namespace glass_ball
