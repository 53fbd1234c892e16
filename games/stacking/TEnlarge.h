#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// Grows the element from nothing past its size, then settles on it; reports finished when settled.
class TEnlarge : public platform::EnlargeEffect<TGUIEffect> {
public:
    void Awake() override;
    void OnEnable() override;
    void startEffect() override;
    // Back to before the entrance: nothing shows until it grows in again.
    void reset() override;

private:
    bool sized_ = false;  // the final size is known (it is taken when the effect wakes)
};

}  // namespace stacking
