/*
 * Plays the reward popup as one routine: the number climbs by one every 0.07 s with a coin sound,
 * then a closing sound plays and sunbrust turns for three seconds before the object switches
 * itself off.
 */
#include "games/path-runner/RewardedCoinsController.h"

#include "games/path-runner/SoundManager.h"

namespace path_runner {

using namespace platform;
using VarnelGames::SoundManager;

void RewardedCoinsController::StartReward(int coinAmount) { StartRoutine(Payout(coinAmount)); }

Routine RewardedCoinsController::Payout(int coinAmount) {
    if (sunbrust) sunbrust->SetActive(false);
    for (int i = 1; i <= coinAmount; ++i) {
        if (auto* s = SoundManager::Instance.get()) s->PlaySound(s->coin, true, 1);
        if (coinTxt) coinTxt->text = std::to_string(i);
        // Fifty coins take about 3.5 s. A zero or negative amount skips the loop, so coinTxt keeps
        // its old text.
        co_await WaitForSeconds{0.07f};
    }
    if (auto* s = SoundManager::Instance.get()) s->PlaySound(s->rewarded, true, 1);
    if (sunbrust) sunbrust->SetActive(true);
    for (float t = 0; t < 3;) {
        t += Time::deltaTime();
        if (sunbrust) sunbrust->transform()->Rotate(Vector3(0, 0, 100 * Time::deltaTime()));
        co_await NextFrame{};
    }
    gameObject()->SetActive(false);
}

}  // namespace path_runner
