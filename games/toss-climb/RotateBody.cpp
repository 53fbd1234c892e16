/*
 * Turns its object to +10 and then -10 degrees about z in an endless routine, started by its
 * registered name.
 */
#include "games/toss-climb/RotateBody.h"

#include "platform/tween/Tween.h"

namespace toss_climb {

using namespace platform;

void RotateBody::Start() { StartRoutine("rotate"); }

void RotateBody::DeclareMethods(Methods& m) { m.Add("rotate", &RotateBody::rotate); }

Routine RotateBody::rotate() {
    for (;;) {
        Tweens::Rotate(transform(), Vector3(0, 0, 10), 0.4f);
        // 0.1 s longer than the turn, which leaves a short rest at each end.
        co_await WaitForSecondsRealtime{0.5f};
        Tweens::Rotate(transform(), Vector3(0, 0, -10), 0.4f);
        co_await WaitForSecondsRealtime{0.5f};
    }
}

}  // namespace toss_climb
