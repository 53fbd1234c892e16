#include "platform/desktop/Raster.h"

namespace platform::desktop::raster {

int SnapPolygon(const SDL_FPoint* in, int n, SDL_FPoint* out) {
    if (n < 3) return 0;
    bool inside = true;
    for (int i = 0; i < n; ++i) {
        const float x = in[i].x, y = in[i].y;
        if (!std::isfinite(x) || !std::isfinite(y)) return 0;
        inside = inside && std::fabs(x) <= kMaxCoord && std::fabs(y) <= kMaxCoord;
    }
    if (inside) {
        for (int i = 0; i < n; ++i) out[i] = {Snap(in[i].x), Snap(in[i].y)};
        return n;
    }
    // Far beyond any canvas: cut to the square, one side at a time (a convex polygon gains at most
    // one corner per side). Each crossing is worked out from the edge's lower corner, so the two
    // polygons sharing an edge cut it at the same point.
    SDL_FPoint a[128], b[128];
    if (n > 120) return 0;
    int m = n;
    std::copy(in, in + n, a);
    for (int side = 0; side < 4; ++side) {
        auto dist = [side](const SDL_FPoint& p) {
            const float v = side < 2 ? p.x : p.y;
            return (side & 1) ? kMaxCoord + v : kMaxCoord - v;
        };
        int k = 0;
        for (int i = 0; i < m; ++i) {
            const SDL_FPoint &p = a[i], &q = a[(i + 1) % m];
            const float dp = dist(p), dq = dist(q);
            if (dp >= 0) b[k++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                const bool pFirst = p.x < q.x || (p.x == q.x && p.y < q.y);
                const SDL_FPoint &s = pFirst ? p : q, &t = pFirst ? q : p;
                const float ds = pFirst ? dp : dq, dt = pFirst ? dq : dp;
                const float f = ds / (ds - dt);
                b[k++] = {s.x + (t.x - s.x) * f, s.y + (t.y - s.y) * f};
            }
        }
        m = k;
        if (m < 3) return 0;
        std::copy(b, b + m, a);
    }
    for (int i = 0; i < m; ++i)
        out[i] = {Snap(std::clamp(a[i].x, -kMaxCoord, kMaxCoord)), Snap(std::clamp(a[i].y, -kMaxCoord, kMaxCoord))};
    return m;
}

}  // namespace platform::desktop::raster
