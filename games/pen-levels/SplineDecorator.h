#pragma once
#include <vector>

#include "platform/Engine.h"

namespace pen_levels {

class BezierSpline;
class ButtonCanvasN;

// Lays `frequency` repetitions of the item list at even parameter steps along the spline, once, when
// its object is created, and tells the level canvas how many repetitions it laid.
class SplineDecorator : public platform::Behaviour {
public:
    platform::Ref<BezierSpline> spline;
    int frequency = 0;
    bool lookForward = false;
    std::vector<platform::Ref<platform::GameObject>> items;  // stored templates, laid in this order
    platform::Ref<ButtonCanvasN> bc;

    void Awake() override;
};

}  // namespace pen_levels
