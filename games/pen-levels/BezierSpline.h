#pragma once
#include <vector>

#include "games/pen-levels/BezierControlPointMode.h"
#include "platform/Engine.h"

namespace pen_levels {

// A chain of cubic curves in its object's local space: point 3k is a joint, 3k-1 and 3k+1 its handles,
// which share the joint's mode. The parameter is spread evenly over the curves, not over arc length.
class BezierSpline : public platform::Behaviour {
public:
    std::vector<platform::Vector3> points{platform::Vector3(1, 0, 0), platform::Vector3(2, 0, 0),
                                          platform::Vector3(3, 0, 0), platform::Vector3(4, 0, 0)};
    std::vector<BezierControlPointMode> modes{BezierControlPointMode::Free, BezierControlPointMode::Free};
    bool loop = false;

    bool Loop() const { return loop; }
    void SetLoop(bool value);
    int CurveCount() const { return (static_cast<int>(points.size()) - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

    platform::Vector3 GetControlPoint(int index) const;
    void SetControlPoint(int index, const platform::Vector3& point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);

    platform::Vector3 GetPoint(float t) const;
    platform::Vector3 GetVelocity(float t) const;
    platform::Vector3 GetDirection(float t) const;
    void AddCurve();
    void Reset();

private:
    void EnforceMode(int index);
    // The first point of the curve that holds spline parameter t, and t within it; false without a curve.
    bool Locate(float t, int& first, float& local) const;
};

}  // namespace pen_levels
