#pragma once
#include <vector>

#include "games/path-runner/GameState1.h"
#include "platform/Engine.h"

namespace path_runner::VarnelGames {

enum class AdType : int { Admob = 0, Network2 = 1 };

struct ShowAdConfig {
    GameState1 GamestateForShowAd = GameState1::GameOver;
    VarnelGames::AdType AdType = VarnelGames::AdType::Admob;
    int GameStateCountForShowAd = 2;
    float ShowAdDelay = 1;
};

// Ad settings kept from the game's design; no ad network is contacted, so it listens and does nothing.
// Kept across loads.
class AdManager : public platform::Behaviour {
public:
    static inline platform::Ref<AdManager> Instance;

    AdType rewardedVideoAdType = AdType::Admob;
    float showRewardedVideoAdDelay = 1;
    int minRewardedCoins = 50;
    int maxRewardedCoins = 100;
    float rewardDelay = 0.5f;
    std::vector<ShowAdConfig> listShowInterstitialAdConfig;
    std::vector<int> listShowAdCount;
    bool isAdmobRewardedVideoFinished = false;

    bool IsRewardedVideoAdReady() const { return false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    uint64_t subscription_ = 0;
};

}  // namespace path_runner::VarnelGames
