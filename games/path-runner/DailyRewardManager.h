#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/services/DateTime.h"

namespace path_runner::VarnelGames {

// The timed coin reward: the next time it may be taken, stored as the decimal text of a 64-bit
// date-time ("VARNELGAMES_DAILY_REWARD_TIME"). Kept across loads.
class DailyRewardManager : public platform::Behaviour {
public:
    static inline platform::Ref<DailyRewardManager> Instance;
    static inline const std::string NextRewardTimePPK = "VARNELGAMES_DAILY_REWARD_TIME";

    int rewardHours = 6;
    int rewardMinutes = 0;
    int rewardSeconds = 0;
    int minRewardValue = 50;
    int maxRewardValue = 100;

    // Missing, empty or unreadable: now.
    platform::DateTime NextRewardTime() const;
    platform::TimeSpan TimeUntilNextReward() const;
    bool CanRewardNow() const;
    int GetRandomReward() const;
    void ResetNextRewardTime();

    void Awake() override;
    void OnDestroy() override;

private:
    // The stored time, or `now` when there is none that reads.
    platform::DateTime NextRewardTimeAt(const platform::DateTime& now) const;
};

}  // namespace path_runner::VarnelGames
