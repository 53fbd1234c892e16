/*
 * Fades the object's image to 0.4 alpha over half a second, then to fully transparent over one
 * second.
 */
#include "games/ragdoll-duel/CantPlayBehav.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/UI.h"

namespace ragdoll_duel {

using namespace platform;

void CantPlayBehav::DeclareMethods(Methods& m) {
    m.Add("cantplay", &CantPlayBehav::cantplay);
    m.Add("cp", &CantPlayBehav::cp);
}

void CantPlayBehav::cantplay() { StartRoutine(cp()); }

Routine CantPlayBehav::cp() {
    Ref<Image> image = GetComponent<Image>();
    if (!image) co_return;
    Tweens::Kill(image.get());
    Tweens::Fade(image.get(), 0.4f, 0.5f);
    co_await WaitForSecondsRealtime{0.5f};
    // The image can be destroyed during the wait, so it is tested again before use.
    if (!image) co_return;
    Tweens::Fade(image.get(), 0.0f, 1.0f);
}

}  // namespace ragdoll_duel
