#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace ball_shooter {

// The shop screen: the selected skin's price and the unlock or play button.
class BShopGUI : public platform::Behaviour {
public:
    static inline platform::Ref<BShopGUI> instance;
    platform::Ref<platform::Text> selectedItemText, selectedItemPriceText;
    platform::Ref<platform::GameObject> unlockButton, ShopVideoBtn, playButton;
    platform::Ref<platform::GameObject> backButton;  // shares its row with the video button

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void onUnlockButtonClick();
    void onPlayButtonClick();
    void OnBackButtonClick();
    void DeclareMethods(platform::Methods& m) override;

private:
    void Refresh();
};

}  // namespace ball_shooter
