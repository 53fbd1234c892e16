/*
 * Keeps one music player alive across scene loads and turns the others away. Awake first asks
 * AdMobInstance for a live keeper; a copy that finds another destroys its own object, and
 * otherwise it starts the music and takes the static reference. DestroyKeeper gives that place up.
 */
#include "games/glass-ball/AdMobManager.h"

namespace glass_ball {

using namespace platform;

AdMobManager* AdMobManager::AdMobInstance() {
    AdMobManager* k = _AdMobInstance.get();
    // A keeper already marked for destruction counts as absent, so a copy waking before that
    // object is gone takes over instead of leaving too.
    return k && !k->gameObject()->isPendingDestroy() ? k : nullptr;
}

void AdMobManager::Awake() {
    // A second keeper (every scene of the game holds one) goes before it can restart the music.
    if (AdMobManager* live = AdMobInstance(); live && live != this) {
        Destroy(gameObject());
        return;
    }
    if (AudioSource* src = audioManager.get()) {
        if (music) src->setClip(music);
        src->Play();
    }
    DontDestroyOnLoad(gameObject());
    _AdMobInstance = this;
}

void AdMobManager::DestroyKeeper() {
    if (AdMobManager* k = _AdMobInstance.get()) Destroy(k->gameObject());
    _AdMobInstance = nullptr;
}

void AdMobManager::DeclareMethods(Methods& m) {
    m.Add("showBannerAd", &AdMobManager::showBannerAd);
    m.Add("hideBannerAd", &AdMobManager::hideBannerAd);
    m.Add("loadInterstitial", &AdMobManager::loadInterstitial);
    m.Add("showInterstitial", &AdMobManager::showInterstitial);
    m.Add("loadRewardVideo", &AdMobManager::loadRewardVideo);
    m.Add("showRewardVideo", &AdMobManager::showRewardVideo);
    m.Add("onBannerEvent", &AdMobManager::onBannerEvent);
    m.Add("onInterstitialEvent", &AdMobManager::onInterstitialEvent);
    m.Add("onRewardVideoEvent", &AdMobManager::onRewardVideoEvent);
}

}  // namespace glass_ball
