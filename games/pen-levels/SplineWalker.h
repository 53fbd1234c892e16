#pragma once
#include "games/pen-levels/SplineWalkerMode.h"
#include "platform/Engine.h"

namespace pen_levels {

class BezierSpline;

// Moves its object along a spline, one pass every `duration` seconds.
class SplineWalker : public platform::Behaviour {
public:
    platform::Ref<BezierSpline> spline;
    float duration = 1;
    bool lookForward = false;
    SplineWalkerMode mode = SplineWalkerMode::Once;
    float progress = 0;
    bool goingForward = true;

    void Update() override;
    // One frame of `dt` seconds (Update uses the frame time).
    void Advance(float dt);
};

}  // namespace pen_levels
