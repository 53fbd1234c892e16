/*
 * Alternates scale tweens to 0.4 and 0.5 in an endless routine that Start launches by its
 * registered name, and loads the play scene on a press.
 */
#include "games/toss-climb/RetryBbutton.h"

#include "platform/tween/TweenShortcuts.h"

namespace toss_climb {

using namespace platform;

void RetryBbutton::Start() { StartRoutine("grow"); }

void RetryBbutton::DeclareMethods(Methods& m) { m.Add("grow", &RetryBbutton::grow); }

void RetryBbutton::OnMouseDown() { SceneManager::LoadScene("pombletoss"); }

Routine RetryBbutton::grow() {
    for (;;) {
        Tweens::Scale(transform(), 0.4f, 0.2f);
        // As long as the tween, so one scaling ends about when the next starts.
        co_await WaitForSecondsRealtime{0.2f};
        Tweens::Scale(transform(), 0.5f, 0.2f);
        co_await WaitForSecondsRealtime{0.2f};
    }
}

}  // namespace toss_climb
