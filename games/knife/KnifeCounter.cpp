/*
 * Shows the knives of a log as a stack of cloned icons. setUpCounter rebuilds the stack and
 * setHitedKnife recolours it.
 */
#include "games/knife/KnifeCounter.h"

namespace knife {

using namespace platform;

void KnifeCounter::Awake() {
    // A second counter destroys itself, leaving the first in charge.
    if (intance && intance.get() != this) {
        Destroy(gameObject());
        return;
    }
    intance = this;
    iconList.clear();
}

void KnifeCounter::setUpCounter(int totalKnife) {
    for (auto& icon : iconList)
        if (icon) Destroy(icon->gameObject());
    iconList.clear();
    if (!knifeIcon) return;
    for (int i = 0; i < totalKnife; ++i) {
        GameObject* go = Instantiate(knifeIcon.get(), transform());
        auto* img = go ? go->GetComponent<Image>() : nullptr;
        if (!img) continue;
        img->color = activeColor;
        // With the default spacing of 44, the icon at i = 2 sits at y = 88.
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
            rt->setAnchoredPosition(Vector2(0, static_cast<float>(i) * iconSpacing));
        iconList.emplace_back(img);
    }
}

void KnifeCounter::setHitedKnife(int val) {
    // For val = 2 the icons at indices 0 and 1 are dimmed and the rest stay active; 0 restores
    // them all.
    for (size_t i = 0; i < iconList.size(); ++i)
        if (iconList[i]) iconList[i]->color = static_cast<int>(i) < val ? deactiveColor : activeColor;
}

}  // namespace knife
