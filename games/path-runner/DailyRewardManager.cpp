#include "games/path-runner/DailyRewardManager.h"

#include "platform/store/Store.h"

namespace path_runner::VarnelGames {

using namespace platform;

void DailyRewardManager::Awake() { KeepFirstAcrossLoads(Instance, this); }

void DailyRewardManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

DateTime DailyRewardManager::NextRewardTime() const { return NextRewardTimeAt(DateTime::Now()); }

DateTime DailyRewardManager::NextRewardTimeAt(const DateTime& now) const {
    const std::string text = Store::GetString(NextRewardTimePPK, "");
    DateTime next;
    if (text.empty()) return now;
    if (!DateTime::TryParseBinary(text, next)) {
        // Stored text is outside input: a value that does not read lets the reward be taken now.
        Log::Info("DailyRewardManager: unreadable reward time, taken as now");
        return now;
    }
    // A local or UTC mark reads back as local time; an unmarked time is taken as it is.
    return next.Kind() == DateTimeKind::Utc ? next.ToLocalTime() : next;
}

// One reading of the clock for both sides, so a missing time is exactly now (and the reward is there).
TimeSpan DailyRewardManager::TimeUntilNextReward() const {
    const DateTime now = DateTime::Now();
    return NextRewardTimeAt(now) - now;
}

bool DailyRewardManager::CanRewardNow() const { return TimeUntilNextReward().ticks <= 0; }

int DailyRewardManager::GetRandomReward() const {
    const int v = Random::Range(minRewardValue, maxRewardValue + 1);
    return v / 5 * 5;
}

void DailyRewardManager::ResetNextRewardTime() {
    const DateTime next =
        DateTime::Now().AddSeconds(rewardHours * 3600.0 + rewardMinutes * 60.0 + static_cast<double>(rewardSeconds));
    Store::SetString(NextRewardTimePPK, std::to_string(next.ToBinary()));
    Store::Save();
}

}  // namespace path_runner::VarnelGames
