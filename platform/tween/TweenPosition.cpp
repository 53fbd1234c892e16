/*
 * Moves an object between two points by advancing factor_, a clock from 0 to 1, and writing the
 * eased point to the transform. PlayForward starts the clock, Update adds each frame's share of
 * the duration, and Apply turns the clock into a position. PlayForward and ResetToBeginning also
 * write at once, without waiting for a frame.
 */
#include "platform/tween/TweenPosition.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void TweenPosition::PlayForward() {
    if (factor_ >= 1) factor_ = 0;  // a finished tween plays again from its beginning
    playing_ = true;
    // Running Update here puts the end position and the finish call inside PlayForward itself, not
    // one frame later.
    if (duration <= 0 || !std::isfinite(duration)) {
        factor_ = 1;
        Update();
    } else {
        Apply();
    }
}

void TweenPosition::ResetToBeginning() {
    factor_ = 0;
    playing_ = false;
    Apply();
}

void TweenPosition::Update() {
    if (!playing_) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (duration > 0 && std::isfinite(duration)) factor_ = std::min(1.0f, factor_ + dt / duration);
    else factor_ = 1;
    Apply();
    if (factor_ < 1) return;
    // Cleared before the finish method runs, so that a method calling PlayForward again leaves the
    // tween playing.
    playing_ = false;
    if (onFinishedTarget && !onFinishedMethod.empty() && !onFinishedTarget->CallMethod(onFinishedMethod))
        Log::Warn("TweenPosition on '", name(), "': cannot call '", onFinishedMethod, "'");
}

void TweenPosition::Apply() {
    const float e = EaseValue(ease, factor_);
    const Vector3 p = from + (to - from) * e;
    Transform* t = transform();
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->setAnchoredPosition(Vector2(p.x, p.y));
    else t->setLocalPosition(p);
}

void TweenPosition::DeclareMethods(Methods& m) {
    m.Add("PlayForward", &TweenPosition::PlayForward);
    m.Add("ResetToBeginning", &TweenPosition::ResetToBeginning);
}

}  // namespace platform
