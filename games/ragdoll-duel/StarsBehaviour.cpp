/*
 * GrowTrig starts the routine G, which enlarges the star while its image, if it has one, turns
 * opaque white, then scales it to 1.
 */
#include "games/ragdoll-duel/StarsBehaviour.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/UI.h"

namespace ragdoll_duel {

using namespace platform;

void StarsBehaviour::DeclareMethods(Methods& m) {
    m.Add("GrowTrig", &StarsBehaviour::GrowTrig);
    m.Add("G", &StarsBehaviour::G);
}

void StarsBehaviour::GrowTrig() { StartRoutine(G()); }

Routine StarsBehaviour::G() {
    Tweens::Scale(transform(), 2.8f, 0.3f);
    if (auto* image = GetComponent<Image>()) {
        Tweens::Fade(image, 1.0f, 0.2f);
        Tweens::Color(image, Color::white(), 0.2f);
    }
    // As long as the growth, in real time so slow motion doesn't stretch it.
    co_await WaitForSecondsRealtime{0.3f};
    Tweens::Scale(transform(), 1.0f, 0.3f);
}

}  // namespace ragdoll_duel
