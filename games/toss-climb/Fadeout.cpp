/*
 * Takes its own sprite to alpha 0 over one second, starting at Start.
 */
#include "games/toss-climb/Fadeout.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace toss_climb {

using namespace platform;

void Fadeout::Start() {
    sp = GetComponent<SpriteRenderer>();
    if (!sp) return;
    // Ends a tween already on this sprite, which would otherwise compete for its alpha.
    Tweens::Kill(sp.get());
    Tweens::Fade(sp.get(), 0, 1);
}

}  // namespace toss_climb
