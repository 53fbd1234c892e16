/*
 * Centres the shown items of a row by measuring their total width first, then walking a left edge
 * across them, with everything recomputed on each call.
 */
#include "platform/ui/ButtonRow.h"

#include "platform/core/GameObject.h"

namespace platform {

void ButtonRow::OnEnable() { Arrange(); }
void ButtonRow::LateUpdate() { Arrange(); }

void ButtonRow::Arrange() {
    // Two passes over the items (it runs every frame): the shown width, then the places.
    auto shown = [](const Ref<RectTransform>& r) {
        RectTransform* rt = r.get();
        return rt && rt->gameObject()->activeSelf() ? rt : nullptr;
    };
    float width = 0;
    bool first = true;
    for (const Ref<RectTransform>& r : items)
        if (RectTransform* rt = shown(r)) {
            width += (first ? 0 : gap) + rt->sizeDelta().x;
            first = false;
        }
    // Items 100 and 60 wide with a gap of 20 total 180, so left starts at -90 and the centres land
    // at -40 and 60.
    float left = -width / 2;
    for (const Ref<RectTransform>& r : items)
        if (RectTransform* rt = shown(r)) {
            const Vector2 at(left + rt->sizeDelta().x / 2, rt->anchoredPosition().y);
            if (rt->anchoredPosition() != at) rt->setAnchoredPosition(at);
            left += rt->sizeDelta().x + gap;
        }
}

}  // namespace platform
