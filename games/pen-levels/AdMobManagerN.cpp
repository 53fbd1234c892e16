/*
 * Keeps one instance of an ad front whose load, show and hide calls do nothing, so callers can use
 * them freely. When isDebug is set, Update walks the fixed button table each frame and calls the
 * matching member through its pointer. DeclareMethods registers the same operations, plus the
 * event callbacks, under string names.
 */
#include "games/pen-levels/AdMobManagerN.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

// The static _AdMobInstance is the slot shared by all copies; this object offers itself for it on
// waking.
void AdMobManagerN::Awake() { KeepFirstAcrossLoads(_AdMobInstance, this); }

// Built on the first call and shared from then on, so drawing allocates nothing per frame. The
// array size is part of the type: a seventh button needs the 6 changed here and in the header.
const std::array<AdMobManagerN::DebugButton, 6>& AdMobManagerN::DebugButtons() {
    static const std::array<DebugButton, 6> buttons{{{"Load Full", &AdMobManagerN::loadInterstitial},
                                                     {"Load Video", &AdMobManagerN::loadRewardVideo},
                                                     {"Show Banner", &AdMobManagerN::showBannerAd},
                                                     {"Show Full", &AdMobManagerN::showInterstitial},
                                                     {"Show Video", &AdMobManagerN::showRewardVideo},
                                                     {"Hide Banner", &AdMobManagerN::hideBannerAd}}};
    return buttons;
}

void AdMobManagerN::Update() {
    // Leaving before BeginArea keeps the Begin/End pair balanced.
    if (!isDebug) return;
    // A column at the top left, one button per operation.
    ImmediateGui::BeginArea(Rect(10, 10, 260, static_cast<float>(Screen::height()) - 20));
    // Button both draws and reports the press, so the operation runs inside this loop, in table
    // order.
    for (const DebugButton& b : DebugButtons())
        if (ImmediateGui::Button(b.label)) (this->*b.operation)();
    ImmediateGui::EndArea();
}

void AdMobManagerN::onInterstitialEvent(const std::string&) { Log::Info("OnAdLoaded event received."); }
void AdMobManagerN::onInterstitialCloseEvent(const std::string&) { Log::Info("OnAdLoaded event received."); }

// The strings are the lookup keys; renaming a member must leave its string alone, or callers by
// name lose it.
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
