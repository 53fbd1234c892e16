#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::desktop::raster {

// Which pixels a convex polygon covers, decided exactly so that polygons sharing an edge cover
// every pixel along it once: corners are snapped to a grid of 1/256 pixel, and each edge's bound
// on a row is the exact ceiling of a ratio of 64-bit integers, stepped from row to row without
// rounding. A pixel is covered when its centre lies inside, or on a left or top edge (a centre on
// an edge belongs to the polygon to the edge's right, or below a horizontal one).

constexpr int kSubBits = 8;
constexpr int32_t kSub = 1 << kSubBits, kHalf = kSub / 2;
// Snapped corners stay this close to the origin (in pixels): products of the edge functions fit
// in 64 bits, and a snapped coordinate is exact as a float.
constexpr float kMaxCoord = 60000.0f;

inline int32_t ToFixed(float v) {
#if defined(__SSE2__)
    return _mm_cvtss_si32(_mm_set_ss(v * static_cast<float>(kSub)));  // to nearest
#else
    return static_cast<int32_t>(std::lrint(v * static_cast<float>(kSub)));
#endif
}
inline float Snap(float v) { return static_cast<float>(ToFixed(v)) * (1.0f / static_cast<float>(kSub)); }

// Snaps `n` corners into `out` (room for n + 4), first cutting the polygon to the square of
// kMaxCoord when it reaches beyond. Returns the corners left (0 when fewer than 3, or not finite).
int SnapPolygon(const SDL_FPoint* in, int n, SDL_FPoint* out);

// The first row (or column) whose centre is at or past fixed-point coordinate v.
inline int FirstCentreAtOrAfter(int32_t v) { return -((kHalf - v) >> kSubBits); }

// The bound of one edge on successive rows: the first column whose centre is at or right of it.
struct EdgeStep {
    int x, qs;
    int64_t e, d, rs;  // x * d - (the edge's x, scaled by d), in [0, d); the step's remainder
    // The edge from (px, py) down to (qx, qy) (qy > py) at row y, to be stepped over `rows` rows.
    void Start(int64_t px, int64_t py, int64_t qx, int64_t qy, int y, int rows) {
        const int64_t dx = qx - px, dy = qy - py;
        d = dy * kSub;
        const int64_t yc = static_cast<int64_t>(y) * kSub + kHalf;
        const int64_t n = (yc - py) * dx + (px - kHalf) * dy;
        // Double quotients (every operand is exact in a double), corrected to the exact ceiling
        // and floor.
        int64_t q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
        int64_t r = q * d - n;
        while (r < 0) r += d, ++q;
        while (r >= d) r -= d, --q;
        x = static_cast<int>(q);
        e = r;
        if (rows <= 1) {
            qs = 0;
            rs = 0;
            return;
        }
        int64_t s = static_cast<int64_t>(static_cast<double>(dx) / static_cast<double>(dy));
        int64_t sr = dx - s * dy;
        while (sr < 0) sr += dy, --s;
        while (sr >= dy) sr -= dy, ++s;
        qs = static_cast<int>(s);
        rs = sr * kSub;
    }
    [[gnu::always_inline]] void Step() {
        // Without a branch: whether the remainder wraps is as good as random.
        x += qs;
        e -= rs;
        const int64_t wrap = e >> 63;
        e += d & wrap;
        x -= static_cast<int>(wrap);
    }
};

// ConvexRows for a triangle: the long edge against the two short ones.
template <bool kClampX, class Row>
[[gnu::always_inline]] inline void TriangleRows(const int32_t* X, const int32_t* Y, const SDL_Rect& clip,
                                                const Row& row) {
    int i0 = 0, i1 = 1, i2 = 2;
    if (Y[i1] < Y[i0]) std::swap(i0, i1);
    if (Y[i2] < Y[i1]) std::swap(i1, i2);
    if (Y[i1] < Y[i0]) std::swap(i0, i1);
    const int64_t x0 = X[i0], y0 = Y[i0], x1 = X[i1], y1 = Y[i1], x2 = X[i2], y2 = Y[i2];
    // Positive: the middle corner lies right of the long edge (rows run down).
    const int64_t cross = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    if (cross == 0) return;
    int y = std::max(FirstCentreAtOrAfter(Y[i0]), clip.y);
    const int yMid = FirstCentreAtOrAfter(Y[i1]), yEnd = std::min(FirstCentreAtOrAfter(Y[i2]), clip.y + clip.h);
    if (y >= yEnd) return;
    EdgeStep longEdge, shortEdge;
    longEdge.Start(x0, y0, x2, y2, y, yEnd - y);
    const EdgeStep& left = cross > 0 ? longEdge : shortEdge;
    const EdgeStep& right = cross > 0 ? shortEdge : longEdge;
    const int cx0 = clip.x, cx1 = clip.x + clip.w;
    auto rows = [&](int to) __attribute__((always_inline)) {
        for (; y < to; ++y) {
            int l = left.x, r = right.x;
            if constexpr (kClampX) {
                l = std::max(l, cx0);
                r = std::min(r, cx1);
            }
            if (l < r) row(y, l, r);
            longEdge.Step();
            shortEdge.Step();
        }
    };
    if (y < yMid) {
        shortEdge.Start(x0, y0, x1, y1, y, std::min(yMid, yEnd) - y);
        rows(std::min(yMid, yEnd));
    }
    if (y < yEnd) {
        shortEdge.Start(x1, y1, x2, y2, y, yEnd - y);
        rows(yEnd);
    }
}

// Calls row(y, x0, x1) for each row y of the clip where the pixels x0 <= x < x1 are covered by
// the polygon of `n` fixed-point corners (convex, either winding; other shapes fill each row
// between their outermost edges). `kClampX`: clamp the columns to the clip (else the caller
// knows the polygon lies within it).
template <bool kClampX, class Row>
[[gnu::always_inline]] inline void ConvexRows(const int32_t* X, const int32_t* Y, int n, const SDL_Rect& clip,
                                              const Row& row) {
    if (n == 3) {
        TriangleRows<kClampX>(X, Y, clip, row);
        return;
    }
    int top = 0, bottom = 0;
    for (int i = 1; i < n; ++i) {
        if (Y[i] < Y[top]) top = i;
        if (Y[i] > Y[bottom]) bottom = i;
    }
    int y = std::max(FirstCentreAtOrAfter(Y[top]), clip.y);
    const int yEnd = std::min(FirstCentreAtOrAfter(Y[bottom]), clip.y + clip.h);
    if (y >= yEnd) return;
    // Two chains from the top corner down to the bottom one, each on its edge of the current row.
    struct Chain {
        int at, step, endRow;
        EdgeStep edge;
    };
    Chain chains[2] = {{top, 1, y, {}}, {top, n - 1, y, {}}};
    auto advance = [&](Chain& c) {
        while (c.at != bottom) {
            const int p = c.at, q = c.at + c.step >= n ? c.at + c.step - n : c.at + c.step;
            c.at = q;
            const int end = FirstCentreAtOrAfter(Y[q]);
            if (end > y && Y[q] > Y[p]) {
                c.endRow = end;
                c.edge.Start(X[p], Y[p], X[q], Y[q], y, std::min(end, yEnd) - y);
                return true;
            }
        }
        return false;
    };
    const int cx0 = clip.x, cx1 = clip.x + clip.w;
    for (; y < yEnd; ++y) {
        if (chains[0].endRow <= y && !advance(chains[0])) return;
        if (chains[1].endRow <= y && !advance(chains[1])) return;
        int x0 = std::min(chains[0].edge.x, chains[1].edge.x), x1 = std::max(chains[0].edge.x, chains[1].edge.x);
        if constexpr (kClampX) {
            x0 = std::max(x0, cx0);
            x1 = std::min(x1, cx1);
        }
        if (x0 < x1) row(y, x0, x1);
        chains[0].edge.Step();
        chains[1].edge.Step();
    }
}

}  // namespace platform::desktop::raster
