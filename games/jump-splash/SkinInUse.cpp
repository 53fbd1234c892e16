#include "games/jump-splash/SkinInUse.h"

#include <string>

namespace jump_splash {

using namespace platform;

void SkinInUse::LateUpdate() {
    static const std::string kSelected = "-selected";
    RectTransform* chosen = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        Image* e = entries[i].get();
        const bool inUse = e && e->sprite.size() >= kSelected.size() &&
                           e->sprite.compare(e->sprite.size() - kSelected.size(), kSelected.size(), kSelected) == 0;
        if (inUse && !chosen) chosen = static_cast<RectTransform*>(e->transform());
        if (i < fills.size() && fills[i] && fills[i]->activeSelf() != inUse) fills[i]->SetActive(inUse);
    }
    if (!tag) return;
    if (tag->gameObject()->activeSelf() != (chosen != nullptr)) tag->gameObject()->SetActive(chosen != nullptr);
    if (chosen) tag->setAnchoredPosition(chosen->anchoredPosition() - Vector2(0, tagDrop));
}

}  // namespace jump_splash
