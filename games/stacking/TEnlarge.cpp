/*
 * Records the element's full size on waking, before enabling shrinks it, so the entrance knows
 * what to grow to.
 */
#include "games/stacking/TEnlarge.h"

namespace stacking {

void TEnlarge::Awake() {
    TGUIEffect::Awake();
    TakeFinalSize();
    sized_ = true;
}

void TEnlarge::OnEnable() {
    rect = getRect();
    Shrink();
}

void TEnlarge::startEffect() {
    Shrink();
    Arm();
}

void TEnlarge::reset() {
    isExecuting = isFinished = false;
    // A reset can come before Awake, when no final size has been taken yet.
    if (sized_) Shrink();
}

}  // namespace stacking
