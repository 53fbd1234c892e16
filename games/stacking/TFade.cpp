/*
 * Records the element's own alpha on waking, then resets the fade on start.
 */
#include "games/stacking/TFade.h"

namespace stacking {

void TFade::Awake() {
    TGUIEffect::Awake();
    TakeAlpha();
}

void TFade::Start() {
    TGUIEffect::Start();
    reset();
}

}  // namespace stacking
