/*
 * Advances the frame clocks from the measured frame length and validates changes to the time
 * settings.
 */
#include "platform/core/Time.h"

#include "platform/core/Log.h"

namespace platform {

void Time::setTimeScale(float s) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(s >= 0.0f) || s > 100.0f) {
        Log::Warn("time scale ", s, " ignored: it must lie in [0, 100]");
        return;
    }
    timeScale_ = s;
}

void Time::setFixedDeltaTime(float s) {
    if (!(s >= 0.0001f)) {
        Log::Warn("fixed step ", s, " ignored: it must be at least 0.0001 s");
        return;
    }
    fixedDeltaTime_ = s;
}

void Time::BeginFrame(float realDelta) {
    if (!(realDelta >= 0.0f)) realDelta = 0.0f;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // Only scaled time is clamped: a 0.5 s frame with a 0.25 s maximum and scale 2 adds 0.5 to
    // time_, where unclamped it would add 1.0.
    float clamped = realDelta > maximumDeltaTime_ ? maximumDeltaTime_ : realDelta;
    deltaTime_ = clamped * timeScale_;
    time_ += deltaTime_;
    // The first frame seeds the average; later ones move it a fifth of the way.
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
    ++frameCount_;
}

void Time::ResetForTests() {
    time_ = deltaTime_ = smoothDeltaTime_ = levelLoadTime_ = 0;
    unscaledTime_ = unscaledDeltaTime_ = fixedTime_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    inFixed_ = false;
}

void Application::Quit() {
    Log::Info("application quit requested");
    quitRequested_ = true;
}

}  // namespace platform
