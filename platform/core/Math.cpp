/*
 * Implements the colour, scalar, vector and quaternion helpers over plain floats and glm types.
 * The Lerp and Slerp functions clamp t to [0, 1] unless named Unclamped, and angles cross every
 * interface in degrees, becoming radians only around trigonometric calls. Vectors too short to
 * give a direction yield zero or identity instead of a division by a tiny length. No state is kept
 * here: SmoothDamp stores its velocity in the caller's variable, and its short overloads take the
 * step from Time::deltaTime().
 */
#include "platform/core/Math.h"

#include "platform/core/Time.h"

namespace platform {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
static int To8(float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
int Color::r8() const { return To8(r); }
int Color::g8() const { return To8(g); }
int Color::b8() const { return To8(b); }
int Color::a8() const { return To8(a); }

namespace Mathf {
// Equal ends would divide by zero, so they give 0. Descending ranges work too: a = 10, b = 0, v =
// 4 gives -6 / -10 = 0.6.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
float MoveTowards(float c, float t, float d) {
    // Returning t itself prevents overshoot and ends exactly on the target. A negative d never
    // passes this test, so the value then moves away from t.
    if (std::fabs(t - c) <= d) return t;
    return c + Sign(t - c) * d;
}
// floor makes negative input wrap upwards: t = -30 with length 360 gives 330. The clamp catches
// rounding that lands just outside the range. length must be positive.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
    // One full cycle is up and back, hence twice the length. With t = 5 and length 3 the wrapped
    // value is 5, and 3 - |5 - 3| gives 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
float DeltaAngle(float c, float t) {
    // Gives the shortest signed turn: from 350 to 10 wraps -340 to 20, while from 10 to 350 gives
    // 340, which becomes -20.
    float d = Repeat(t - c, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float MoveTowardsAngle(float c, float t, float d) {
    float delta = DeltaAngle(c, t);
    // Within one step the caller's own t comes back, so the value may change by whole turns: c =
    // 359, t = 1, d = 5 returns 1. Larger gaps continue from c without wrapping.
    if (-d < delta && delta < d) return t;
    return MoveTowards(c, c + delta, d);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Follows the target like a critically damped spring. The caller must pass the same velocity
// variable on every step, since it carries the motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float origTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance still to cover is what enforces maxSpeed. The target is then shifted to
    // match, so the real one is kept in origTarget for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the real target from either side. The result then snaps to it and
    // velocity becomes 0; the dt test avoids 0 / 0 on a zero-length step.
    if ((origTarget - current > 0.0f) == (out > origTarget)) {
        out = origTarget;
        velocity = dt > 0 ? (out - origTarget) / dt : 0.0f;
    }
    return out;
}
float SmoothDamp(float c, float t, float& v, float s) { return SmoothDamp(c, t, v, s, Infinity, Time::deltaTime()); }
bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so 1000 accepts a difference of about 0.001. The
    // tiny floor lets two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
float Round(float f) { return std::nearbyint(f); }  // default rounding mode is half to even
int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
}  // namespace Mathf

namespace Vec {
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(const Vector3& c, const Vector3& t, float d) {
    Vector3 diff = t - c;
    float len = glm::length(diff);
    // The zero test matters when d is negative, where equal points would otherwise reach the
    // division.
    if (len <= d || len == 0.0f) return t;
    return c + diff / len * d;
}
Vector2 MoveTowards(const Vector2& c, const Vector2& t, float d) {
    Vector2 diff = t - c;
    float len = glm::length(diff);
    if (len <= d || len == 0.0f) return t;
    return c + diff / len * d;
}
// Each axis is damped on its own, so maxSpeed limits components and a diagonal move can exceed it.
Vector3 SmoothDamp(const Vector3& c, const Vector3& t, Vector3& v, float s, float maxSpeed, float dt) {
    return {Mathf::SmoothDamp(c.x, t.x, v.x, s, maxSpeed, dt), Mathf::SmoothDamp(c.y, t.y, v.y, s, maxSpeed, dt),
            Mathf::SmoothDamp(c.z, t.z, v.z, s, maxSpeed, dt)};
}
Vector3 SmoothDamp(const Vector3& c, const Vector3& t, Vector3& v, float s) {
    return SmoothDamp(c, t, v, s, Mathf::Infinity, Time::deltaTime());
}
float Angle(const Vector3& a, const Vector3& b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(Vector3(from, 0), Vector3(to, 0));
    // Counter-clockwise turns are positive: (1, 0) to (0, 1) gives 90. Opposite vectors have a
    // zero cross product, which Sign counts as positive, giving 180.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}
Vector3 ClampMagnitude(const Vector3& v, float max) {
    float l = glm::length(v);
    return l > max && l > 0 ? v / l * max : v;
}
Vector3 Normalized(const Vector3& v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}
Vector2 Normalized(const Vector2& v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector2(0);
}
bool Equal(const Vector3& a, const Vector3& b) { return glm::dot(a - b, a - b) < 9.99999944e-11f; }
}  // namespace Vec

namespace Quat {
Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}
static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself; snapping to 0 keeps the result
    // below 360.
    if (a >= 359.9999f) a = 0.0f;
    return a;
}
Vector3 ToEuler(const Quaternion& qin) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(qin));
    // glm stores columns first, so this swaps the indices to allow the usual row, column reading.
    auto R = [&](int r, int c) { return m[c][r]; };
    // For the Y * X * Z product built by Euler, this element is -sin(x), and the other angles come
    // from elements scaled by cos(x).
    float sx = -R(1, 2);
    float x, y, z;
    // Near straight up or down cos(x) vanishes and Y and Z turn about the same axis. The whole
    // turn goes to y, and z is set to 0. The threshold starts at about 89.74 degrees.
    if (sx >= 0.99999f) {
        x = Mathf::PI / 2;
        z = 0;
        y = std::atan2(R(0, 1), R(0, 0));
    } else if (sx <= -0.99999f) {
        x = -Mathf::PI / 2;
        z = 0;
        y = std::atan2(-R(0, 1), R(0, 0));
    } else {
        x = std::asin(sx);
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}
Quaternion AngleAxis(float deg, const Vector3& axis) {
    Vector3 n = Vec::Normalized(axis);
    if (n == Vector3(0)) return identity;
    return glm::angleAxis(deg * Mathf::Deg2Rad, n);
}
Quaternion LookRotation(const Vector3& fwd, const Vector3& up) {
    Vector3 f = Vec::Normalized(fwd);
    if (f == Vector3(0)) return identity;
    Vector3 r = glm::cross(up, f);
    // With up parallel to f the cross product vanishes, so another axis stands in: Y, or X when f
    // itself is close to Y.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    // The columns are the images of X, Y and Z, so the rotation carries +Z onto f.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same rotation; taking the one on a's side blends along the shorter arc.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(
        Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees read as 0, which also makes RotateTowards return its
    // target outright.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole arc: 30 of 90 degrees gives t = 1/3, and the cap at
    // 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec::Normalized(from), b = Vec::Normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return identity;
    return glm::rotation(a, b);
}
Quaternion Normalize(const Quaternion& q) {
    float l = glm::length(q);
    return l < 1e-12f ? identity : q / l;
}
}  // namespace Quat

}  // namespace platform
