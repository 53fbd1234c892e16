#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace glass_ball {

// The game's music keeper: the first copy plays and survives scene loads, later copies leave at
// once without touching the music. Its ad operations are empty (the host shows the ads).
class AdMobManager : public platform::Behaviour {
public:
    static inline platform::Ref<AdMobManager> _AdMobInstance;
    std::string bannerAdId, interstitialAdId, rewardVideoAdId;
    bool isDebug = false, isOnTop = false;
    platform::ClipPtr music;
    platform::Ref<platform::AudioSource> audioManager;

    void Awake() override;
    void DeclareMethods(platform::Methods& m) override;

    // The live keeper, or null.
    static AdMobManager* AdMobInstance();
    // Destroys the keeper's object, if any; the next keeper plays the music from its start.
    static void DestroyKeeper();

    void showBannerAd() {}
    void hideBannerAd() {}
    void loadInterstitial() {}
    void showInterstitial() {}
    void loadRewardVideo() {}
    void showRewardVideo() {}
    void onBannerEvent(const std::string&) {}
    void onInterstitialEvent(const std::string&) {}
    void onRewardVideoEvent(const std::string&) {}
};

}  // namespace glass_ball
