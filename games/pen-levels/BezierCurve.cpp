/*
 * Evaluates the four local points through Bezier and moves the results into world space; direction
 * builds on velocity.
 */
#include "games/pen-levels/BezierCurve.h"

#include "games/pen-levels/Bezier.h"

namespace pen_levels {

using platform::Vector3;

Vector3 BezierCurve::GetPoint(float t) const {
    return transform()->TransformPoint(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
}

// TransformPoint also adds the object's position, so subtracting it leaves a vector that is only
// rotated and scaled.
Vector3 BezierCurve::GetVelocity(float t) const {
    return transform()->TransformPoint(Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t)) -
           transform()->position();
}

Vector3 BezierCurve::GetDirection(float t) const {
    Vector3 v = GetVelocity(t);
    float len = glm::length(v);
    // Coinciding points can give zero velocity; a zero vector then avoids dividing by zero.
    return len > 0 ? v / len : Vector3(0, 0, 0);
}

void BezierCurve::Reset() { points = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)}; }

}  // namespace pen_levels
