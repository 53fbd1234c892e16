#pragma once
#include "platform/Engine.h"

namespace cheese_tower {

// A diamond exists with `appearanceChance` percent: the rest remove themselves when they start.
class Diamond_Appearance : public platform::Behaviour {
public:
    int appearanceChance = 100;
    void Start() override;
};

}  // namespace cheese_tower
