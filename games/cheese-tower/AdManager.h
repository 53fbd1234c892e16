#pragma once
#include <string>

#include "platform/Engine.h"

namespace cheese_tower {

// Counts ends of runs toward an interstitial every X game overs. The ads themselves are asked for by
// the controller at every game over, so the count only wraps; the ad identifiers have no effect here.
class AdManager : public platform::Behaviour {
public:
    std::string BannerId, InterstitialId;
    int showInterstitialEveryXGameover = 0;
    static inline int gameoverCounter = 0;
    std::string itemIDset;
    int reward = 0;

    void Start() override;
    void Update() override;
    void LoadInterstitial() {}
    void ShowInterstitial() {}
    void ShowBanner() {}
    void HideBanner() {}
};

}  // namespace cheese_tower
