/*
 * Update eases the process-wide time scale a little each frame, and BackToNormalTime only clears
 * SlowMotion after its wait, which turns the easing around.
 */
#include "games/ragdoll-duel/SlowTimeHandler.h"

namespace ragdoll_duel {

using namespace platform;

void SlowTimeHandler::DeclareMethods(Methods& m) { m.Add("BackToNormalTime", &SlowTimeHandler::BackToNormalTime); }

void SlowTimeHandler::Update() {
    float scale = Time::timeScale();
    float step = Time::fixedDeltaTime();
    if (SlowMotion && scale >= MinTimeScaleToReach + 0.1f) {
        // The step shrinks with the scale, so the easing slows as it goes: from 1 with a step of
        // 0.02, one frame gives 0.92.
        scale = Mathf::Lerp(scale, MinTimeScaleToReach, step * 5);
        Time::setTimeScale(scale);
        Time::setFixedDeltaTime(scale * 0.02f);
    } else if (scale < MinTimeScaleToReach + 0.1f && !done) {
        // Keeps later frames below the threshold from starting another wait.
        done = true;
        StartRoutine(BackToNormalTime());
    }
    scale = Time::timeScale();
    step = Time::fixedDeltaTime();
    if (!SlowMotion && scale != NormalTime) {
        scale = Mathf::Lerp(scale, NormalTime, step * 5);
        Time::setTimeScale(scale);
        Time::setFixedDeltaTime(scale * 0.02f);
        return;
    }
    if (scale == NormalTime && done) done = false;
}

Routine SlowTimeHandler::BackToNormalTime() {
    co_await WaitForSecondsRealtime{SlowmotionTime};
    SlowMotion = false;
}

}  // namespace ragdoll_duel
