#pragma once
#include "platform/Engine.h"
#include "platform/ui/Selectable.h"

namespace platform {
class Text;
}

namespace ball_shooter {

class BShopItem;

// The shop screen: the selected skin's price and the unlock or play button.
class BShopGUI : public platform::Behaviour {
public:
    static inline platform::Ref<BShopGUI> instance;
    platform::Ref<platform::Text> selectedItemText, selectedItemPriceText;
    platform::Ref<platform::GameObject> unlockButton, ShopVideoBtn, playButton;
    // Under the price, the price against the balance: what a locked skin dearer than the balance
    // misses (its price and this note then in the warning colour, as the unlock button does nothing),
    // the balance that pays for a locked one, or that an unlocked one is owned.
    platform::Ref<platform::Text> priceNoteText;
    platform::Color priceShortColor{1, 0.43f, 0.39f, 1};
    // The unlock button's tint while the balance is short: faded, so it does not look like it would buy.
    // It still takes the tap (which then buys nothing).
    platform::Color unlockShortTint{1, 1, 1, 0.4f};

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void onUnlockButtonClick();
    void onPlayButtonClick();
    void OnBackButtonClick();
    void DeclareMethods(platform::Methods& m) override;

private:
    void Refresh();
    void DimUnlockButton(bool dim);
    platform::Color priceColor_{1, 1, 1, 1}, noteColor_{1, 1, 1, 1};
    platform::ColorBlock unlockColors_;
    bool unlockDimmed_ = false;
    const BShopItem* shownItem_ = nullptr;  // what the texts last said: item, owned, balance
    bool shownUnlocked_ = false;
    int shownPoints_ = 0;
};

}  // namespace ball_shooter
