#include "games/ragdoll-duel/BuyButtonLook.h"

#include "games/ragdoll-duel/PriceHandler.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace ragdoll_duel {

using namespace platform;

void BuyButtonLook::OnEnable() { Refresh(true); }
void BuyButtonLook::LateUpdate() { Refresh(false); }

void BuyButtonLook::Refresh(bool force) {
    auto* image = GetComponent<Image>();
    if (!image || transform()->childCount() == 0) return;
    auto* price = transform()->GetChild(0)->gameObject()->GetComponent<PriceHandler>();
    if (!price) return;
    const int affordable = shell::GlobalValue::Coin() >= price->CurrentCharPrice ? 1 : 0;
    if (!force && affordable == shown_) return;
    shown_ = affordable;
    image->color = affordable ? normal : dimmed;
}

}  // namespace ragdoll_duel
