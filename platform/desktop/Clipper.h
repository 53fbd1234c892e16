#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform::desktop {

// Outcodes of a clip-space point: outside the near plane (z < -w), a zero w, and outside the
// guard band of kGuard NDC units that keeps far-off corners within the rasteriser's range.
constexpr float kGuard = 64.0f;
namespace outcode {
constexpr uint8_t kNear = 1, kBehind = 2, kRight = 4, kLeft = 8, kTop = 16, kBottom = 32;
}
inline uint8_t Outcode(const Vector4& v, bool perspective) {
    using namespace outcode;
    uint8_t o = 0;
    if (perspective) {
        if (!(v.z + v.w >= 0)) o |= kNear;
        if (!(v.w > 1e-5f)) o |= kBehind;
    }
    const float g = kGuard * v.w;
    if (!(v.x <= g)) o |= kRight;
    if (!(v.x >= -g)) o |= kLeft;
    if (!(v.y <= g)) o |= kTop;
    if (!(v.y >= -g)) o |= kBottom;
    return o;
}
inline float PlaneDistance(const Vector4& v, uint8_t plane) {
    using namespace outcode;
    switch (plane) {
        case kNear: return v.z + v.w;
        case kBehind: return v.w - 1e-5f;
        case kRight: return kGuard * v.w - v.x;
        case kLeft: return kGuard * v.w + v.x;
        case kTop: return kGuard * v.w - v.y;
        default: return kGuard * v.w + v.y;
    }
}

// The depth of a clip-space point, larger nearer and affine on screen: 1/w for perspective, and for
// orthographic cameras 3 - z/w (2 at the far plane, 4 at the near one). Both stay above the cleared
// buffer's 0 (perspective always, orthographic up to about twice the far distance).
inline float DepthKey(const Vector4& v, bool ortho) { return ortho ? 3.0f - v.z / v.w : 1.0f / v.w; }

// A viewport in pixels, origin bottom-left.
struct ClipViewport {
    float x, y, w, h;
};

// Cuts convex clip-space polygons to the near plane (perspective) and the guard band, and projects
// what is left to the screen.
class Clipper {
public:
    // The part of the polygon in front, as screen points (pixels, y down, on a screen
    // `screenHeight` high) with their depth keys; false when nothing is left.
    bool Cut(const Vector4* clip, int n, bool ortho, ClipViewport vp, float screenHeight);
    const std::vector<SDL_FPoint>& points() const { return points_; }
    const std::vector<float>& depths() const { return depths_; }

private:
    std::vector<Vector4> in_, out_;
    std::vector<SDL_FPoint> points_;
    std::vector<float> depths_;
};

}  // namespace platform::desktop
