/*
 * Holds four editable local points and answers world-space queries along the curve they define.
 */
#pragma once
#include <array>

#include "platform/Engine.h"

namespace pen_levels {

// One cubic curve in its object's local space.
class BezierCurve : public platform::Behaviour {
public:
    // The first and last points are the ends, the middle two the handles; Reset restores these
    // same values.
    std::array<platform::Vector3, 4> points{platform::Vector3(1, 0, 0), platform::Vector3(2, 0, 0),
                                            platform::Vector3(3, 0, 0), platform::Vector3(4, 0, 0)};

    platform::Vector3 GetPoint(float t) const;
    // Per unit of t, in world space, including the object's scale.
    platform::Vector3 GetVelocity(float t) const;
    platform::Vector3 GetDirection(float t) const;
    void Reset();
};

}  // namespace pen_levels
