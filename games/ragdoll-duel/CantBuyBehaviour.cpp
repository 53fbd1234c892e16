#include "games/ragdoll-duel/CantBuyBehaviour.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/UI.h"

namespace ragdoll_duel {

using namespace platform;

void CantBuyBehaviour::DeclareMethods(Methods& m) {
    m.Add("CantBuy", &CantBuyBehaviour::CantBuy);
    m.Add("cba", &CantBuyBehaviour::cba);
}

void CantBuyBehaviour::CantBuy() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    // A flash during a flash keeps the tint it found: the next return goes there.
    storedColor = image->color;
    StartRoutine(cba());
}

Routine CantBuyBehaviour::cba() {
    Ref<Image> image = GetComponent<Image>();
    if (!image) co_return;
    Tweens::Kill(image.get());
    Tweens::Color(image.get(), cb, 0.5f);
    co_await WaitForSecondsRealtime{0.5f};
    if (!image) co_return;
    Tweens::Color(image.get(), storedColor, 2.0f);
}

}  // namespace ragdoll_duel
