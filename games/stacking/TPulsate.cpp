/*
 * Records the element's size on waking and reports finished from enabling, before any beat starts.
 */
#include "games/stacking/TPulsate.h"

namespace stacking {

void TPulsate::Awake() {
    TGUIEffect::Awake();
    TakeFinalSize();
}

void TPulsate::OnEnable() {
    rect = getRect();
    isFinished = true;
}

}  // namespace stacking
