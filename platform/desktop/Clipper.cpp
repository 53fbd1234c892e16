#include "platform/desktop/Clipper.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

bool Clipper::Cut(const Vector4* clip, int n, bool ortho, ClipViewport vp, float screenHeight) {
    in_.assign(clip, clip + n);
    uint8_t any = 0, all = 0xFF;
    for (int i = 0; i < n; ++i) {
        const uint8_t o = Outcode(clip[i], !ortho);
        any |= o;
        all &= o;
    }
    if (all) return false;
    for (uint8_t plane = 1; any && plane <= outcode::kBottom; plane <<= 1) {
        if (!(any & plane)) continue;
        out_.clear();
        const size_t m = in_.size();
        for (size_t i = 0; i < m; ++i) {
            const Vector4 &p = in_[i], &q = in_[(i + 1) % m];
            const float dp = PlaneDistance(p, plane), dq = PlaneDistance(q, plane);
            if (dp >= 0) out_.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                // From the inside corner, whichever way the face runs along the edge, so the two
                // faces sharing it cut it at the very same point (no crack along the cut).
                if (dp >= 0) out_.push_back(p + (q - p) * (dp / (dp - dq)));
                else out_.push_back(q + (p - q) * (dq / (dq - dp)));
            }
        }
        in_.swap(out_);
        if (in_.size() < 3) return false;
    }
    points_.clear();
    depths_.clear();
    for (const Vector4& v : in_) {
        float nx = v.x / v.w, ny = v.y / v.w;
        if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
        nx = std::clamp(nx, -kGuard, kGuard);
        ny = std::clamp(ny, -kGuard, kGuard);
        points_.push_back({vp.x + (nx * 0.5f + 0.5f) * vp.w, screenHeight - (vp.y + (ny * 0.5f + 0.5f) * vp.h)});
        depths_.push_back(DepthKey(v, ortho));
    }
    return true;
}

}  // namespace platform::desktop
