#include "games/pen-levels/AdMobManagerN.h"

#include "platform/core/Log.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void AdMobManagerN::Awake() { KeepFirstAcrossLoads(_AdMobInstance, this); }

void AdMobManagerN::onInterstitialEvent(const std::string&) { Log::Info("OnAdLoaded event received."); }
void AdMobManagerN::onInterstitialCloseEvent(const std::string&) { Log::Info("OnAdLoaded event received."); }

void AdMobManagerN::DeclareMethods(Methods& m) {
    m.Add("loadRewardVideo", &AdMobManagerN::loadRewardVideo);
    m.Add("loadInterstitial", &AdMobManagerN::loadInterstitial);
    m.Add("showBannerAd", &AdMobManagerN::showBannerAd);
    m.Add("showInterstitial", &AdMobManagerN::showInterstitial);
    m.Add("showRewardVideo", &AdMobManagerN::showRewardVideo);
    m.Add("hideBannerAd", &AdMobManagerN::hideBannerAd);
    m.Add("destroyBannerAd", &AdMobManagerN::destroyBannerAd);
    m.Add("onBannerEvent", &AdMobManagerN::onBannerEvent);
    m.Add("onInterstitialEvent", &AdMobManagerN::onInterstitialEvent);
    m.Add("onInterstitialCloseEvent", &AdMobManagerN::onInterstitialCloseEvent);
}

}  // namespace pen_levels
