/*
 * Takes the element's rect, then resets the entrance when the object starts.
 */
#include "games/stacking/TSpawnFromSide.h"

namespace stacking {

void TSpawnFromSide::Start() {
    rect = getRect();
    reset();
}

}  // namespace stacking
