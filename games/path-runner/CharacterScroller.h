#pragma once
#include "platform/Engine.h"
#include "platform/ui/SwipeCarousel.h"
#include "platform/ui/UI.h"

namespace path_runner {

// The shop "Character": a row of the characters that the player swipes and that snaps to the nearest
// one, which stands enlarged, forward and spinning; unlock with this game's coins, or select and return.
class CharacterScroller : public platform::SwipeCarousel {
public:
    CharacterScroller();

    platform::Color unlockColor = platform::Color::white();
    platform::Ref<platform::Text> totalCoinsTxt, characterPriceTxt;
    platform::Ref<platform::GameObject> characterPriceUI;
    platform::Ref<platform::GameObject> ShopVideoBtn;
    platform::Ref<platform::Button> selectButon, unlockButton;

    void UnlockBtn();
    void SelectBtn();
    void BackBtn();

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

protected:
    void OnCopyMade(platform::GameObject* copy, int index) override;
    void OnSnapStart() override;

private:
    void PlayButtonSound(int which);
    void Recolor(platform::GameObject* character) const;
};

}  // namespace path_runner
