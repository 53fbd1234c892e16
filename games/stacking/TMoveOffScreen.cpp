#include "games/stacking/TMoveOffScreen.h"

namespace stacking {

// The resting position is taken at start.
void TMoveOffScreen::Start() {
    TakeOriginalPosition();
    reset();
}

}  // namespace stacking
