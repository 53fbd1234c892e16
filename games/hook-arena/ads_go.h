#pragma once
#include <string>

#include "platform/Engine.h"

namespace hook_arena {

// The arena's boot object "ADS": one copy kept across loads, opens the first scene once, and grants
// the named video rewards.
class ads_go : public platform::Behaviour {
public:
    std::string redirectToScene;
    float gameTimer = 0;
    std::string paramReward = "0";
    bool rewardReady = false;
    int loads = 0;

    void Start() override;
    void Update() override;
    void checkOtherADS();
    void LoadMenu();
    void ShowRewarded(const std::string& param);
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed() {}
    void HandleRewardBasedVideoLeftApplication() {}
    void ShowInterstitial() {}
    void ShowBanner() {}
    void HideBanner() {}
    void RequestBanner() {}

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace hook_arena
