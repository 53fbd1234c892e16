#pragma once
#include "games/stacking/TFade.h"

namespace stacking {

// Fades the element's renderer out to nothing. It never reports finished.
class TFadeOut : public TFade {
protected:
    bool fadesIn() const override { return false; }
};

}  // namespace stacking
