#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UI.h"

namespace knife {

class Knife;
class ShopItem;

// The knife shop: unlocks designs with apples (chosen or drawn at random) and picks the thrown one.
class KnifeShop : public platform::Behaviour {
public:
    static inline platform::Ref<KnifeShop> intance;
    static inline platform::Ref<ShopItem> selectedItem;

    platform::Ref<platform::GameObject> shopUIParent;
    platform::Ref<platform::GameObject> AdsBtn;
    platform::Ref<ShopItem> shopKnifePrefab;
    platform::Ref<platform::GameObject> shopPageContent;
    platform::Ref<platform::Text> unlockKnifeCounterLbl;
    platform::Ref<platform::Button> unlockNowBtn, unlockRandomBtn;
    platform::Ref<platform::Image> selectedKnifeImageUnlock, selectedKnifeImageLock;
    platform::Ref<platform::Text> selectedKnifeImageName;
    platform::Ref<platform::GameObject> knifeBackeffect1, knifeBackeffect2;
    int UnlockPrice = 250;
    int UnlockRandomPrice = 250;
    std::vector<platform::Ref<Knife>> shopKnifeList;
    std::vector<std::string> shopKnifeName;
    platform::ClipPtr onUnlocksfx, RandomUnlockSfx;
    std::vector<platform::Ref<ShopItem>> shopItems;
    bool unlockingRandom = false;
    // Items are laid out in a grid under shopPageContent.
    int gridColumns = 4;
    platform::Vector2 gridCell{150, 175};

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    static void showShop();
    void hideShop();
    void UpdateUI();
    void UnlockKnife();
    void UnlockRandomKnife();
    void AddApple();
    void addApple();

    // SelectedKnifeIndex limited to the designs that exist (a stored value is not trusted).
    int selectedIndex() const;

private:
    platform::Routine UnlockRandomCoKnife();
    ShopItem* itemAt(int i) const;
};

}  // namespace knife
