/*
 * Evaluates Bézier curves in Bernstein form, with u = 1 - t; it holds no state and works in
 * whatever space the points are in.
 */
#include "games/pen-levels/Bezier.h"

namespace pen_levels {

using platform::Vector3;

// The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = platform::Mathf::Clamp01(t);
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

// Clamping pins the result to p0 or p3 outside 0..1; at t = 0.5 the weights are 0.125, 0.375,
// 0.375 and 0.125.
Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = platform::Mathf::Clamp01(t);
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                   float t) {
    t = platform::Mathf::Clamp01(t);
    float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace pen_levels
