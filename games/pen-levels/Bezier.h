/*
 * Offers stateless curve evaluation, with the number of control points choosing the quadratic or
 * cubic overload.
 */
#pragma once
#include "platform/core/Math.h"

namespace pen_levels {

// Quadratic and cubic Bézier points and first derivatives.
struct Bezier {
    // The curve starts at p0 and ends at p2; p1 only pulls it and is generally not on it.
    static platform::Vector3 GetPoint(const platform::Vector3& p0, const platform::Vector3& p1,
                                      const platform::Vector3& p2, float t);
    // The result is change per unit of t, so its length is a speed; normalise it for a direction.
    static platform::Vector3 GetFirstDerivative(const platform::Vector3& p0, const platform::Vector3& p1,
                                                const platform::Vector3& p2, float t);
    // Passes through p0 and p3, leaving towards p1 and arriving from p2.
    static platform::Vector3 GetPoint(const platform::Vector3& p0, const platform::Vector3& p1,
                                      const platform::Vector3& p2, const platform::Vector3& p3, float t);
    static platform::Vector3 GetFirstDerivative(const platform::Vector3& p0, const platform::Vector3& p1,
                                                const platform::Vector3& p2, const platform::Vector3& p3, float t);
};

}  // namespace pen_levels
