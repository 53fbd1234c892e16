/*
 * Advances progress between 0 and 1 by frame time over duration, then places the object at that
 * point of the spline; the mode decides what happens past the end.
 */
#include "games/pen-levels/SplineWalker.h"

#include "games/pen-levels/BezierSpline.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void SplineWalker::Update() { Advance(Time::deltaTime()); }

void SplineWalker::Advance(float dt) {
    // A zero or negative duration would make the step infinite; such a walker stays where it is.
    const float step = duration > 0 ? dt / duration : 0.0f;
    if (goingForward) {
        progress += step;
        if (progress > 1) {
            if (mode == SplineWalkerMode::Once) {
                progress = 1;
            } else if (mode == SplineWalkerMode::Loop) {
                // The overshoot is kept, so 1.02 goes on from 0.02 without a hitch.
                progress -= 1;
            } else {
                // The overshoot is reflected: 1.02 becomes 0.98 on the way back.
                progress = 2 - progress;
                goingForward = false;
            }
        }
    } else {
        progress -= step;
        if (progress < 0) {
            // The same reflection at the start: -0.02 becomes 0.02.
            progress = -progress;
            goingForward = true;
        }
    }
    if (!spline) return;
    Vector3 at = spline->GetPoint(progress);
    transform()->setLocalPosition(at);
    if (lookForward) transform()->LookAt(at + spline->GetDirection(progress));
}

}  // namespace pen_levels
