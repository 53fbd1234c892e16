#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace path_runner {

// The reward popup: counts the reward out one coin at a time, then turns its rays and hides itself.
// The coins themselves are paid when the reward is granted, so leaving mid-count loses nothing.
class RewardedCoinsController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> sunbrust;
    platform::Ref<platform::Text> coinTxt;

    void StartReward(int coinAmount);

private:
    platform::Routine Payout(int coinAmount);
};

}  // namespace path_runner
