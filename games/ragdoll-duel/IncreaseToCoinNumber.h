#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The counter of the match-end coin display: climbs toward the new balance and settles on it.
class IncreaseToCoinNumber : public platform::Behaviour {
public:
    float Number = 0;
    bool icrease = false;

    void Update() override;
    void DeclareMethods(platform::Methods& m) override;
    void StartIncreasing();
};

}  // namespace ragdoll_duel
