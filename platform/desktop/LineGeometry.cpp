/*
 * Prepares polylines for drawing as wide strips: one function cuts a line in space into the runs
 * in front of a plane, the other works out how far a strip's edges lie from its screen points.
 */
#include "platform/desktop/LineGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

void RunsInFront(const std::vector<Vector3>& points, const std::function<float(const Vector3&)>& distance,
                 const std::function<void(const std::vector<Vector3>&, const std::vector<float>&)>& run) {
    const size_t n = points.size();
    if (n < 2) return;
    std::vector<Vector3> kept;
    std::vector<float> at;
    // The vectors are reused for the next run, so the callback must copy what it wants to keep.
    auto end = [&] {
        if (kept.size() >= 2) run(kept, at);
        kept.clear();
        at.clear();
    };
    float dPrev = distance(points[0]);
    bool prevIn = dPrev >= 0;
    if (prevIn) kept.push_back(points[0]), at.push_back(0);
    for (size_t i = 1; i < n; ++i) {
        const float d = distance(points[i]);
        const bool in = d >= 0;
        if (in != prevIn) {
            // One distance is at least 0 and the other below it, so the divisor is not zero. From
            // 3 to -1 the cut lies at 3 / 4 of the segment.
            const float f = dPrev / (dPrev - d);
            kept.push_back(points[i - 1] + (points[i] - points[i - 1]) * f);
            at.push_back(static_cast<float>(i - 1) + f);
            if (!in) end();
        }
        if (in) kept.push_back(points[i]), at.push_back(static_cast<float>(i));
        prevIn = in;
        dPrev = d;
    }
    end();
}

// Needs at least two points, and a half width for each.
std::vector<SDL_FPoint> StripOffsets(const std::vector<SDL_FPoint>& pts, const std::vector<float>& half) {
    const size_t n = pts.size();
    auto normalOf = [&](size_t a, size_t b) {
        float dx = pts[b].x - pts[a].x, dy = pts[b].y - pts[a].y, len = std::hypot(dx, dy);
        return len > 1e-6f ? SDL_FPoint{-dy / len, dx / len} : SDL_FPoint{0, 0};
    };
    std::vector<SDL_FPoint> off(n);
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint a = i > 0 ? normalOf(i - 1, i) : normalOf(i, i + 1);
        SDL_FPoint b = i + 1 < n ? normalOf(i, i + 1) : a;
        SDL_FPoint m{a.x + b.x, a.y + b.y};
        float len = std::hypot(m.x, m.y);
        // The line doubles back and the two normals cancel, so the incoming one is used.
        if (len < 1e-6f) m = a, len = 1;
        m.x /= len;
        m.y /= len;
        float cosHalf = m.x * a.x + m.y * a.y;
        // A right-angle turn has cosHalf 0.707 and widens the offset 1.41 times; the floor of 0.5
        // takes over beyond a 120-degree turn.
        float scale = half[i] / std::max(cosHalf, 0.5f);
        off[i] = {m.x * scale, m.y * scale};
    }
    return off;
}

}  // namespace platform::desktop
