/*
 * Edits and evaluates a chain of cubic curves that share their end points. Edits go through
 * SetControlPoint, SetControlPointMode or AddCurve, which each finish in EnforceMode so that the
 * handles around a joint obey its mode. Queries go through Locate, which turns the spline
 * parameter into a curve and a local parameter for Bezier. In a loop the first and last points are
 * one joint stored twice, and their positions and modes must be kept equal.
 */
#include "games/pen-levels/BezierSpline.h"

#include "games/pen-levels/Bezier.h"

namespace pen_levels {

using platform::Vector3;

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (value && !modes.empty() && !points.empty()) {
        modes.back() = modes.front();
        // Moving point 0 onto itself gives a zero delta, but with loop already set it copies the
        // point to the end and enforces the mode, which closes the spline.
        SetControlPoint(0, points[0]);
    }
}

Vector3 BezierSpline::GetControlPoint(int index) const {
    if (index < 0 || index >= ControlPointCount()) return Vector3(0, 0, 0);
    return points[static_cast<size_t>(index)];
}

void BezierSpline::SetControlPoint(int index, const Vector3& point) {
    const int n = ControlPointCount();
    if (index < 0 || index >= n) return;
    auto at = [this](int i) -> Vector3& { return points[static_cast<size_t>(i)]; };
    // A joint carries its neighbouring handles along by the same delta, so the curve's shape
    // around it survives the move.
    if (index % 3 == 0) {
        Vector3 delta = point - at(index);
        // At the seam the neighbours are point 1 and point n - 2, and both copies of the joint
        // must move. With 7 points, moving point 0 also shifts 1 and 5 and sets 6.
        if (loop && n >= 4) {
            if (index == 0) {
                at(1) += delta;
                at(n - 2) += delta;
                at(n - 1) = point;
            } else if (index == n - 1) {
                at(0) = point;
                at(1) += delta;
                at(index - 1) += delta;
            } else {
                at(index - 1) += delta;
                at(index + 1) += delta;
            }
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index + 1 < n) at(index + 1) += delta;
        }
    }
    at(index) = point;
    // Must follow the write, since enforcement reads the new position; the edited handle stays and
    // the opposite one adapts.
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Maps a joint and its two handles to one mode: indices 2, 3 and 4 all give 1. An index past
    // the stored modes reads as Free.
    size_t m = static_cast<size_t>((index + 1) / 3);
    return m < modes.size() ? modes[m] : BezierControlPointMode::Free;
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    if (index < 0 || index >= ControlPointCount()) return;
    size_t m = static_cast<size_t>((index + 1) / 3);
    if (m >= modes.size()) return;
    modes[m] = mode;
    // The first and last modes describe the same joint in a loop, so a change to one is copied to
    // the other.
    if (loop) {
        if (m == 0) modes.back() = mode;
        else if (m == modes.size() - 1) modes.front() = mode;
    }
    EnforceMode(index);
}

// Places the handle opposite the edited one to suit the joint's mode; the joint itself does not
// move.
void BezierSpline::EnforceMode(int index) {
    const int n = ControlPointCount();
    int m = (index + 1) / 3;
    if (m < 0 || static_cast<size_t>(m) >= modes.size() || n < 4) return;
    BezierControlPointMode mode = modes[static_cast<size_t>(m)];
    // The ends of an open spline have a handle on one side only, so there is nothing to balance.
    if (mode == BezierControlPointMode::Free || (!loop && (m == 0 || static_cast<size_t>(m) == modes.size() - 1)))
        return;
    int middle = m * 3;
    int fixed, enforced;
    // The joint or the handle before it makes the earlier handle the fixed one. Index 3 or 2 fixes
    // 2 and moves 4; index 4 fixes 4 and moves 2.
    if (index <= middle) {
        fixed = middle - 1;
        enforced = middle + 1;
    } else {
        fixed = middle + 1;
        enforced = middle - 1;
    }
    // Crossing the seam skips the duplicated joint: with 7 points, -1 becomes 5 and 7 becomes 1.
    auto wrap = [n](int i) { return i < 0 ? n - 2 : (i >= n ? 1 : i); };
    fixed = wrap(fixed);
    enforced = wrap(enforced);
    if (middle >= n) return;
    const Vector3 mid = points[static_cast<size_t>(middle)];
    Vector3 tangent = mid - points[static_cast<size_t>(fixed)];
    if (mode == BezierControlPointMode::Aligned) {
        float len = glm::length(tangent);
        // Aligned borrows only the direction and keeps the moved handle's own length; Mirrored
        // takes the tangent as it is, length included. A zero tangent has no direction, so the
        // handle collapses onto the joint.
        float keep = glm::length(mid - points[static_cast<size_t>(enforced)]);
        tangent = len > 0 ? tangent / len * keep : Vector3(0, 0, 0);
    }
    points[static_cast<size_t>(enforced)] = mid + tangent;
}

bool BezierSpline::Locate(float t, int& first, float& local) const {
    const int curves = CurveCount();
    if (curves < 1) return false;
    // Handled apart because the formula below would give a curve index one past the last.
    if (t >= 1) {
        local = 1;
        first = ControlPointCount() - 4;
        return true;
    }
    // The whole part picks the curve and the fraction is its local parameter. With 2 curves, t =
    // 0.75 gives 1.5: first = 3, local = 0.5.
    float s = platform::Mathf::Clamp01(t) * static_cast<float>(curves);
    int i = static_cast<int>(s);
    local = s - static_cast<float>(i);
    first = i * 3;
    return true;
}

Vector3 BezierSpline::GetPoint(float t) const {
    int i;
    float lt;
    if (!Locate(t, i, lt)) return transform()->position();
    const auto* p = &points[static_cast<size_t>(i)];
    return transform()->TransformPoint(Bezier::GetPoint(p[0], p[1], p[2], p[3], lt));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    int i;
    float lt;
    if (!Locate(t, i, lt)) return Vector3(0, 0, 0);
    const auto* p = &points[static_cast<size_t>(i)];
    // The position is subtracted to undo the translation in TransformPoint. The derivative is per
    // local parameter of one curve, not per spline t.
    return transform()->TransformPoint(Bezier::GetFirstDerivative(p[0], p[1], p[2], p[3], lt)) -
           transform()->position();
}

Vector3 BezierSpline::GetDirection(float t) const {
    Vector3 v = GetVelocity(t);
    float len = glm::length(v);
    return len > 0 ? v / len : Vector3(0, 0, 0);
}

void BezierSpline::AddCurve() {
    // A curve needs a start point; normally the last joint serves, so just three points are added.
    if (points.empty()) points.push_back(Vector3(0, 0, 0));
    Vector3 p = points.back();
    points.push_back(p + Vector3(1, 0, 0));
    points.push_back(p + Vector3(2, 0, 0));
    points.push_back(p + Vector3(3, 0, 0));
    modes.push_back(modes.empty() ? BezierControlPointMode::Free : modes.back());
    // The former last joint now has a handle on both sides. Passing its index keeps the old handle
    // and fits the new one to it.
    EnforceMode(ControlPointCount() - 4);
    if (loop) {
        // The new end must coincide with the start again before the seam's handles are enforced.
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::Reset() {
    points = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

}  // namespace pen_levels
