/*
 * Finds the price label under the slot, writes the price once, then compares it with the shared
 * coin balance to choose the label's colour.
 */
#include "games/cheese-tower/Character_Shop.h"

#include <string>

#include "games/cheese-tower/Game_Controller.h"

namespace cheese_tower {

using namespace platform;
using EndlessManager::Game_Controller;

void Character_Shop::Start() {
    Transform* lock = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    Transform* label = lock ? lock->Find("Text") : nullptr;
    priceText = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    if (priceText) {
        priceText->text = std::to_string(price);
        affordColor_ = priceText->color;
    }
    // Colours the label at once instead of leaving it to the next Update. The label's own colour
    // has to be stored before this call.
    Update();
}

// Only runs while the shop is shown; recolours only when the balance changed.
void Character_Shop::Update() {
    if (!priceText || Game_Controller::COINS == shownCoins_) return;
    shownCoins_ = Game_Controller::COINS;
    // A balance equal to the price counts as enough: 50 coins against a price of 50 keep the
    // normal colour.
    priceText->color = shownCoins_ >= price ? affordColor_ : shortColor;
}

}  // namespace cheese_tower
