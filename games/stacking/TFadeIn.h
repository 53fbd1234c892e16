#pragma once
#include "games/stacking/TFade.h"

namespace stacking {

// Fades the element's renderer in from nothing to its own alpha. It never reports finished.
class TFadeIn : public TFade {
public:
    void OnEnable() override;

protected:
    bool fadesIn() const override { return true; }
};

}  // namespace stacking
