#include "games/stacking/TEnlarge.h"

namespace stacking {

void TEnlarge::Awake() {
    TGUIEffect::Awake();
    TakeFinalSize();
}

void TEnlarge::OnEnable() {
    rect = getRect();
    Shrink();
}

void TEnlarge::startEffect() {
    Shrink();
    Arm();
}

}  // namespace stacking
