#pragma once
#include "platform/Engine.h"

namespace platform {
class Image;
}

namespace ragdoll_duel {

class PriceHandler;

// The buy button looks out of reach while the coins held are below the price on its first child's
// `PriceHandler`: its image turns `dimmed`, and back to `normal` once the price can be paid. The colour is
// written only when that changes, so the not-enough-coins flash keeps the colour it finds.
class BuyButtonLook : public platform::Behaviour {
public:
    platform::Color normal = platform::Color::white();
    platform::Color dimmed = platform::Color(0.45f, 0.47f, 0.52f);

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh(bool force);
    int shown_ = -1;  // 1 affordable, 0 not, -1 not drawn yet
    // Found at the first refresh that needs them, and again if they are destroyed.
    platform::Ref<platform::Image> image_;
    platform::Ref<PriceHandler> price_;
};

}  // namespace ragdoll_duel
