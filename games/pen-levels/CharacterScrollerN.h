#pragma once
#include "platform/Engine.h"
#include "platform/ui/SwipeCarousel.h"
#include "platform/ui/UI.h"

namespace pen_levels {

class CharacterInfoN;

// The colour shop's row of figures: swiped sideways, snapped to the nearest, the centred one enlarged,
// pushed forward and spinning; buy, select and video buttons.
class CharacterScrollerN : public platform::SwipeCarousel {
public:
    CharacterScrollerN();

    platform::Ref<platform::Text> totalCoinsTxt, characterPriceTxt;
    platform::Ref<platform::GameObject> characterPriceUI;
    platform::Ref<platform::Button> ShopVideoBtn, ShopVideoBtn1;
    platform::Ref<platform::Button> selectButon, unlockButton;

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void UnlockBtn();
    void SelectBtn();
    void BackBtn();
    void VideoReward();

    CharacterInfoN* CurrentInfo() const;

protected:
    void OnCopyMade(platform::GameObject* figure, int index) override;
};

}  // namespace pen_levels
