/*
 * Compares the coin balance with the price each frame and recolours the button's image when the
 * answer changes.
 */
#include "games/ragdoll-duel/BuyButtonLook.h"

#include "games/ragdoll-duel/PriceHandler.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace ragdoll_duel {

using namespace platform;

void BuyButtonLook::OnEnable() { Refresh(true); }
void BuyButtonLook::LateUpdate() { Refresh(false); }

void BuyButtonLook::Refresh(bool force) {
    if (!image_) image_ = GetComponent<Image>();
    if (!image_) return;
    if (!price_ && transform()->childCount() > 0)
        price_ = transform()->GetChild(0)->gameObject()->GetComponent<PriceHandler>();
    if (!price_) return;
    // A balance equal to the price is enough: 200 coins at a price of 200 give 1.
    const int affordable = shell::GlobalValue::Coin() >= price_->CurrentCharPrice ? 1 : 0;
    if (!force && affordable == shown_) return;
    shown_ = affordable;
    image_->color = affordable ? normal : dimmed;
}

}  // namespace ragdoll_duel
