/*
 * Gives the engine its shared math vocabulary: aliases for glm types, a float colour, and helper
 * functions grouped by scalar, vector and quaternion. Small functions are inline here, and the
 * longer ones are defined in Math.cpp. Values are plain data passed by value or const reference;
 * the exception is the velocity argument of SmoothDamp, which is read and updated on each call.
 * Angles in the interfaces are degrees, with Deg2Rad and Rad2Deg for code that calls trigonometric
 * functions directly.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// RGBA, components in [0, 1].
struct Color {
    // A default colour is opaque black, unlike clear(), whose alpha is 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Inputs are not clamped: 300 gives a channel above 1, which the arithmetic below carries
    // along and r8() and its siblings cut back to 255.
    static Color FromRGBA8(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    // t outside [0, 1] extrapolates, so channels may leave the usual range.
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Arithmetic covers alpha as well and never clamps: multiplying by 0.5 halves opacity along
    // with brightness.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Compares the floats exactly, so two colours with equal 8-bit channels can still differ.
    bool operator==(const Color& o) const = default;
    // 8-bit channels, rounded as a texture would store them.
    int r8() const;
    int g8() const;
    int b8() const;
    int a8() const;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the gap between 1 and the next float. As a tolerance it is only
// useful very close to zero.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;

// Expects lo <= hi. A NaN fails both comparisons and is returned unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v);
// maxDelta is a distance per call, so callers wanting a steady speed multiply it by the frame
// time.
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
// Result lies in (-180, 180]; a half turn comes out positive.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// velocity is both input and output: start it at 0 and keep one variable per smoothed value, since
// sharing it would mix two motions.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime);  // uses Time::deltaTime
bool Approximately(float a, float b);
// Zero counts as positive, so the result is never 0.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
float Round(float f);  // half to even
int RoundToInt(float f);
// Rounds down before converting, so -1.5 gives -2, where a bare cast would give -1.
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline float Abs(float f) { return std::fabs(f); }
}  // namespace Mathf

namespace Vec {
// Y is up and Z is forward; Quat::LookRotation turns this same +Z towards the given direction.
inline const Vector3 zero{0, 0, 0}, one{1, 1, 1}, up{0, 1, 0}, down{0, -1, 0}, right{1, 0, 0}, left{-1, 0, 0},
    forward{0, 0, 1}, back{0, 0, -1};
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime);
float Angle(const Vector3& a, const Vector3& b);  // degrees
float SignedAngle(const Vector2& from, const Vector2& to);
// Shortens vectors longer than max and keeps their direction; shorter ones come back unchanged.
Vector3 ClampMagnitude(const Vector3& v, float max);
Vector3 Normalized(const Vector3& v);  // zero stays zero
Vector2 Normalized(const Vector2& v);
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
bool Equal(const Vector3& a, const Vector3& b);  // within 1e-5, the usual vector equality
}  // namespace Vec

namespace Quat {
// The components are in the order w, x, y, z, so this is w = 1 with no rotation.
inline const Quaternion identity{1, 0, 0, 0};
// Degrees; applied Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// Feeding the result back to Euler gives the same rotation up to rounding, though the angles may
// differ from those first used: an x of 100 comes back as 80, with y and z turned by 180.
Vector3 ToEuler(const Quaternion& q);  // degrees in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Cheaper than Slerp and still of unit length, but the turning speed varies along the way.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// In [0, 180], since q and -q count as the same rotation.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Normalize(const Quaternion& q);  // a zero quaternion becomes identity
}  // namespace Quat

}  // namespace platform
