/*
 * Switches the mark only when its state disagrees with the button's.
 */
#include "games/water-glass/LockMark.h"

namespace water_glass {

void LockMark::Sync() {
    if (!button || !mark) return;
    const bool locked = !button->interactable();
    if (mark->activeSelf() != locked) mark->SetActive(locked);
}

}  // namespace water_glass
