#include "games/stacking/TFadeIn.h"

namespace stacking {

// Hidden as soon as it shows, so the element does not flash before the fade starts.
void TFadeIn::OnEnable() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

}  // namespace stacking
