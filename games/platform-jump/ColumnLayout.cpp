/*
 * Arranging takes two passes: the first picks the rows that count and sums their height into the
 * panel, the second walks those rows down from the top edge. Sizes and positions are written only
 * when they differ, so a settled layout can be run each frame without further writes.
 */
#include "games/platform-jump/ColumnLayout.h"

namespace platform_jump {

using namespace platform;

void ColumnLayout::OnEnable() { Arrange(); }
void ColumnLayout::LateUpdate() { Arrange(); }

namespace {
void MoveTo(RectTransform* rt, Vector2 at) {
    if (rt->anchoredPosition() != at) rt->setAnchoredPosition(at);
}
}  // namespace

void ColumnLayout::Arrange() {
    auto* panel = dynamic_cast<RectTransform*>(transform());
    if (!panel) return;
    struct Placed {
        RectTransform* rect;
        float gap;
        bool spread;
    };
    std::vector<Placed> shown;
    float height = padTop + padBottom;
    for (const Row& r : rows) {
        RectTransform* rt = r.rect.get();
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        if (r.spread) {
            bool any = false;
            for (Transform* c : rt->children()) any = any || c->gameObject()->activeSelf();
            if (!any) continue;
        }
        // The first shown row drops its gap, so hidden rows above it add nothing below the top
        // padding.
        height += (shown.empty() ? 0 : r.gapAbove) + rt->size().y;
        shown.push_back({rt, shown.empty() ? 0 : r.gapAbove, r.spread});
    }
    Vector2 size = panel->sizeDelta();
    if (size.y != height) panel->setSizeDelta(Vector2(size.x, height));

    // Measured from the panel's centre, y up: with paddings of 40 and one row 100 high, height is
    // 180, top starts at 50 and the row's centre lands at 0.
    float top = height / 2 - padTop;
    for (const Placed& p : shown) {
        top -= p.gap;
        const float h = p.rect->size().y;
        MoveTo(p.rect, Vector2(p.rect->anchoredPosition().x, top - h / 2));
        top -= h;
        if (!p.spread) continue;
        std::vector<RectTransform*> items;
        float width = 0;
        for (Transform* c : p.rect->children()) {
            auto* item = dynamic_cast<RectTransform*>(c);
            if (!item || !item->gameObject()->activeSelf()) continue;
            width += (items.empty() ? 0 : spreadGap) + item->size().x;
            items.push_back(item);
        }
        // Widths 100 and 200 with a gap of 30 give 330: left starts at -165 and the centres fall
        // at -115 and 65.
        float left = -width / 2;
        for (RectTransform* item : items) {
            MoveTo(item, Vector2(left + item->size().x / 2, 0));
            left += item->size().x + spreadGap;
        }
    }
}

}  // namespace platform_jump
