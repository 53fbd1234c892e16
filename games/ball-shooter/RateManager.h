#pragma once
#include <string>

#include "platform/Engine.h"

namespace ball_shooter {

// Opens the store page for a rating.
class RateManager : public platform::Behaviour {
public:
    static inline platform::Ref<RateManager> instance;
    std::string androidAppStoreUrl, iOSAppStoreUrl;
    void Awake() override { instance = this; }
    void rateGame();
};

}  // namespace ball_shooter
