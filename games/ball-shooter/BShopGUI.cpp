/*
 * Shows the price, the balance note and the buttons for the skin selected in BShopHandler. Update
 * asks Refresh every frame, which redraws only when the item, its unlocked flag or the balance has
 * changed. The click handlers buy through the item, or leave the shop through BGUIManager and
 * BShopHandler.
 */
#include "games/ball-shooter/BShopGUI.h"

#include <string>

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BShopHandler.h"
#include "games/ball-shooter/BShopItem.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "platform/core/IntMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GlobalValue.h"

namespace ball_shooter {

using namespace platform;

void BShopGUI::Start() {
    if (ShopVideoBtn) ShopVideoBtn->SetActive(shell::GlobalValue::VideoAppear() == 1);
    // Both buttons stay hidden until Refresh finds a selected item and knows which of them
    // applies.
    if (unlockButton) unlockButton->SetActive(false);
    if (playButton) playButton->SetActive(false);
    // The designed colours are saved before the first Refresh, which may overwrite them with the
    // warning colour.
    if (selectedItemPriceText) priceColor_ = selectedItemPriceText->color;
    if (priceNoteText) noteColor_ = priceNoteText->color;
    if (auto* b = unlockButton ? unlockButton->GetComponent<Button>() : nullptr) unlockColors_ = b->colors;
}

void BShopGUI::Update() { Refresh(); }

void BShopGUI::Refresh() {
    BShopItem* item = BShopHandler::instance ? BShopHandler::instance->selectedItem.get() : nullptr;
    if (!item) return;
    const int points = ScoreHandler::instance ? ScoreHandler::instance->specialPoints : 0;
    // Asked every frame: the texts are written again only when what they say changes.
    if (item == shownItem_ && item->unlocked == shownUnlocked_ && points == shownPoints_) return;
    shownItem_ = item;
    shownUnlocked_ = item->unlocked;
    shownPoints_ = points;
    // A balance equal to the price is enough: at a price of 100, 60 points fall short and 100 do
    // not.
    const bool cannotPay = !item->unlocked && points < item->price;
    if (selectedItemPriceText) {
        selectedItemPriceText->text = std::to_string(item->price);
        selectedItemPriceText->color = cannotPay ? priceShortColor : priceColor_;
    }
    if (priceNoteText) {
        std::string note = "已拥有";
        // For a price of 100 and 60 points the note reports 40 missing. The points are widened
        // before the minus sign, so negating even the lowest int cannot overflow.
        if (cannotPay)
            note = "积分不足：现有 " + std::to_string(points) + "，还差 " +
                   std::to_string(platform::AddSaturated(item->price, -static_cast<long long>(points)));
        else if (!item->unlocked) note = "现有积分 " + std::to_string(points);
        if (priceNoteText->text != note) priceNoteText->text = note;
        priceNoteText->color = cannotPay ? priceShortColor : noteColor_;
    }
    if (unlockButton) unlockButton->SetActive(!item->unlocked);
    DimUnlockButton(cannotPay);
    if (playButton) playButton->SetActive(item->unlocked);
}

void BShopGUI::DimUnlockButton(bool dim) {
    if (dim == unlockDimmed_) return;
    auto* b = unlockButton ? unlockButton->GetComponent<Button>() : nullptr;
    if (!b) return;
    // Recorded only once a button was found, so a call without one leaves the change to be tried
    // again by a later redraw.
    unlockDimmed_ = dim;
    // Both directions start from the saved colours, so undimming restores them exactly and tints
    // never pile up.
    b->colors = unlockColors_;
    if (dim)
        for (Color* c : {&b->colors.normalColor, &b->colors.highlightedColor, &b->colors.pressedColor,
                         &b->colors.selectedColor, &b->colors.disabledColor})
            *c = *c * unlockShortTint;
    b->ApplyTint();
}

void BShopGUI::onUnlockButtonClick() {
    BShopItem* item = BShopHandler::instance ? BShopHandler::instance->selectedItem.get() : nullptr;
    // The balance is tested here as well because a short balance fades the button without
    // disabling it.
    if (!item || !ScoreHandler::instance || ScoreHandler::instance->specialPoints < item->price) return;
    item->Buy();
    Refresh();
}

// Leaving by play also takes the selected skin into use and stores it, while OnBackButtonClick
// keeps the earlier choice.
void BShopGUI::onPlayButtonClick() {
    if (BGUIManager::instance) BGUIManager::instance->ShowMainMenuGUI();
    BShopHandler* shop = BShopHandler::instance;
    if (!shop) return;
    shop->Deactivate();
    shop->SetShopItemToUse(shop->selectedItem);
}

void BShopGUI::OnBackButtonClick() {
    if (BGUIManager::instance) BGUIManager::instance->ShowMainMenuGUI();
    if (BShopHandler::instance) BShopHandler::instance->Deactivate();
}

void BShopGUI::DeclareMethods(Methods& m) {
    m.Add("onUnlockButtonClick", &BShopGUI::onUnlockButtonClick);
    m.Add("onPlayButtonClick", &BShopGUI::onPlayButtonClick);
    m.Add("OnBackButtonClick", &BShopGUI::OnBackButtonClick);
}

}  // namespace ball_shooter
