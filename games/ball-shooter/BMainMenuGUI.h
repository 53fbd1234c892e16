#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The main menu: play, shop, rate.
class BMainMenuGUI : public platform::Behaviour {
public:
    static inline platform::Ref<BMainMenuGUI> instance;
    void Awake() override { instance = this; }
    void OnPlayButtonClick();
    void OnShopButtonClick();
    void OnRateButtonClick();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
