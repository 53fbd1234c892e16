/*
 * Measures the active items, then places them left to right so that the whole row is centred on x
 * 0, keeping each one's y.
 */
#include "shell/ButtonRow.h"

#include "platform/ui/RectTransform.h"

namespace shell {
using platform::RectTransform;

void ButtonRow::LateUpdate() {
    std::vector<RectTransform*> shown;
    for (const auto& go : items)
        if (go && go->activeSelf())
            if (auto* rt = go->GetComponent<RectTransform>()) shown.push_back(rt);
    float width = 0;
    for (RectTransform* rt : shown) width += rt->sizeDelta().x;
    if (!shown.empty()) width += spacing * static_cast<float>(shown.size() - 1);
    // Two buttons 100 wide with spacing 20 make width 220, so left starts at -110 and the centres
    // land at -60 and 60.
    float left = -width / 2;
    for (RectTransform* rt : shown) {
        const float w = rt->sizeDelta().x;
        const float x = left + w / 2;
        if (rt->anchoredPosition().x != x) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
        left += w + spacing;
    }
}

}  // namespace shell
