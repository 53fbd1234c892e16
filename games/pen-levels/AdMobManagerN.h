#pragma once
#include <array>
#include <string>

#include "platform/Engine.h"

namespace pen_levels {

// An ad manager whose operations are empty (the host shows the ads); one copy lives across scenes.
// While `isDebug` is set it draws a button per operation each frame, which calls it.
class AdMobManagerN : public platform::Behaviour {
public:
    struct DebugButton {
        const char* label;
        void (AdMobManagerN::*operation)();
    };
    static const std::array<DebugButton, 6>& DebugButtons();

    static inline platform::Ref<AdMobManagerN> _AdMobInstance;
    std::string bannerAdId, interstitialAdId, rewardVideoAdId;
    bool isDebug = false, isOnTop = false;

    void Awake() override;
    void Update() override;
    void loadRewardVideo() {}
    void loadInterstitial() {}
    void showBannerAd() {}
    void showInterstitial() {}
    void showRewardVideo() {}
    void hideBannerAd() {}
    void destroyBannerAd() {}
    void onBannerEvent(const std::string&) {}
    void onInterstitialEvent(const std::string& msg);
    void onInterstitialCloseEvent(const std::string& msg);
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace pen_levels
