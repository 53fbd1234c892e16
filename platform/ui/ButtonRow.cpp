#include "platform/ui/ButtonRow.h"

#include "platform/core/GameObject.h"

namespace platform {

void ButtonRow::OnEnable() { Arrange(); }
void ButtonRow::LateUpdate() { Arrange(); }

void ButtonRow::Arrange() {
    std::vector<RectTransform*> shown;
    float width = 0;
    for (const Ref<RectTransform>& r : items) {
        RectTransform* rt = r.get();
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        width += (shown.empty() ? 0 : gap) + rt->sizeDelta().x;
        shown.push_back(rt);
    }
    float left = -width / 2;
    for (RectTransform* rt : shown) {
        const Vector2 at(left + rt->sizeDelta().x / 2, rt->anchoredPosition().y);
        if (rt->anchoredPosition() != at) rt->setAnchoredPosition(at);
        left += rt->sizeDelta().x + gap;
    }
}

}  // namespace platform
