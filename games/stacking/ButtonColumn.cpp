#include "games/stacking/ButtonColumn.h"

#include "games/stacking/TSpawnFromSide.h"

namespace stacking {

using namespace platform;

void ButtonColumn::LateUpdate() {
    unsigned shown = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->gameObject()->activeSelf()) shown |= 1u << i;
    if (shown == shown_) return;
    shown_ = shown;
    float y = top;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!(shown & (1u << i))) continue;
        RectTransform* rt = buttons[i].get();
        const Vector2 place(0, y);
        y -= step;
        // A slide still to come starts from off the screen and aims at its target; one that has landed,
        // or a button without one, moves at once.
        auto* in = rt->gameObject()->GetComponent<TSpawnFromSide>();
        if (in) in->targetPoint = place;
        if (!in || in->isFinished) rt->setAnchoredPosition(place);
    }
}

}  // namespace stacking
