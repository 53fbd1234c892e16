#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// Holds the price of player one's shown character, on the buy button's first child.
class PriceHandler : public platform::Behaviour {
public:
    int CurrentCharPrice = 200;
};

}  // namespace ragdoll_duel
