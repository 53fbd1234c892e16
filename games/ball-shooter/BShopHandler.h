/*
 * Declares the shop state that skins and balls share through one static instance. A bought item
 * reports itself to UnlockShopItem, and a ball compares shopItemToUse with its own picture each
 * frame, so a new choice reaches balls that already exist.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ball_shooter {

class BShopItem;
class BShopGUI;
class BScrollHandler;
class BShopCamera;

// The skin carousel, the purchases and the chosen skin.
class BShopHandler : public platform::Behaviour {
public:
    static inline platform::Ref<BShopHandler> instance;
    platform::Vector3 centerScreen{0, 0, 0};
    std::vector<platform::Ref<BShopItem>> shopItems;
    platform::Ref<BShopItem> selectedItem, shopItemToUse, defaulShopItem;
    std::string boughtItemsPlayerPrefsName = "BOUGHTITEMS";
    std::string shopItemToUsePlayerPrefsName = "SHOPITEMTOUSE";
    platform::Ref<BShopGUI> shopGUI;
    platform::Ref<BScrollHandler> scrollHandler;
    platform::Ref<BShopCamera> shopCamera;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Activate();
    void Deactivate();
    void SetShopItemToUse(BShopItem* shopItem);
    void UnlockShopItem(BShopItem* item);
    // BShopItem looks for its object's name in this list, so renaming an item's object cuts it off
    // from a stored purchase.
    static std::vector<std::string> GetBoughtItemsNames();

    BShopItem* Nearest() const;
};

}  // namespace ball_shooter
