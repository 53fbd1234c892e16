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

// The rows of a triangle between rows y and yEnd: the long edge against the short one, the short
// edge restarted at yMid. The edges are values here, not references, so the row loop keeps them in
// registers instead of storing them back every row.
template <bool kClampX, bool kLongLeft, class Row>
[[gnu::always_inline]] inline void TriangleWalk(const int64_t* x, const int64_t* y3, int y, int yMid, int yEnd,
                                                const SDL_Rect& clip, const Row& row) {
    EdgeStep longEdge, shortEdge;
    longEdge.Start(x[0], y3[0], x[2], y3[2], y, yEnd - y);
    const int cx0 = clip.x, cx1 = clip.x + clip.w;
    auto rows = [&](int to) __attribute__((always_inline)) {
        EdgeStep a = longEdge, b = shortEdge;
        for (; y < to; ++y) {
            int l = kLongLeft ? a.x : b.x, r = kLongLeft ? b.x : a.x;
            if constexpr (kClampX) {
                l = std::max(l, cx0);
                r = std::min(r, cx1);
            }
            if (l < r) row(y, l, r);
            a.Step();
            b.Step();
        }
        longEdge = a;
    };
    if (y < yMid) {
        shortEdge.Start(x[0], y3[0], x[1], y3[1], y, std::min(yMid, yEnd) - y);
        rows(std::min(yMid, yEnd));
    }
    if (y < yEnd) {
        shortEdge.Start(x[1], y3[1], x[2], y3[2], y, yEnd - y);
        rows(yEnd);
    }
}

// ConvexRows for a triangle.
template <bool kClampX, class Row>
[[gnu::always_inline]] inline void TriangleRows(const int32_t* X, const int32_t* Y, const SDL_Rect& clip,
                                                const Row& row) {
    int i0 = 0, i1 = 1, i2 = 2;
    if (Y[i1] < Y[i0]) std::swap(i0, i1);
    if (Y[i2] < Y[i1]) std::swap(i1, i2);
    if (Y[i1] < Y[i0]) std::swap(i0, i1);
    const int64_t x[3] = {X[i0], X[i1], X[i2]}, y3[3] = {Y[i0], Y[i1], Y[i2]};
    // Positive: the middle corner lies right of the long edge (rows run down).
    const int64_t cross = (x[1] - x[0]) * (y3[2] - y3[0]) - (y3[1] - y3[0]) * (x[2] - x[0]);
    if (cross == 0) return;
    const int y = std::max(FirstCentreAtOrAfter(Y[i0]), clip.y);
    const int yMid = FirstCentreAtOrAfter(Y[i1]), yEnd = std::min(FirstCentreAtOrAfter(Y[i2]), clip.y + clip.h);
    if (y >= yEnd) return;
    if (cross > 0) TriangleWalk<kClampX, true>(x, y3, y, yMid, yEnd, clip, row);
    else TriangleWalk<kClampX, false>(x, y3, y, yMid, yEnd, clip, row);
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
    while (y < yEnd) {
        if (chains[0].endRow <= y && !advance(chains[0])) return;
        if (chains[1].endRow <= y && !advance(chains[1])) return;
        // Rows on which neither chain turns a corner, with both edges held as values.
        const int to = std::min({chains[0].endRow, chains[1].endRow, yEnd});
        EdgeStep a = chains[0].edge, b = chains[1].edge;
        for (; y < to; ++y) {
            int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
            if constexpr (kClampX) {
                x0 = std::max(x0, cx0);
                x1 = std::min(x1, cx1);
            }
            if (x0 < x1) row(y, x0, x1);
            a.Step();
            b.Step();
        }
        chains[0].edge = a;
        chains[1].edge = b;
    }
}

// The rows' paint: a polygon's colour over a run of pixels, plainly or against the depth buffer,
// and (when asked) the owner buffer beside it.

// One polygon's colour, ready for its rows: the blend constants are worked out once, not per row.
struct SpanPaint {
    explicit SpanPaint(SDL_Color color)
        : opaque(0xFF000000u | Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b),
          blend(color.a != 255),
          ia(255u - color.a),
          srb((Uint32(color.r) << 16 | color.b) * color.a + 0x00800080u),
          sg(Uint32(color.g) * color.a + 128) {}

    void Row(Uint32* px, int n) const {
        if (!blend) {
#if defined(__SSE2__)
            // Most mesh rows are a few pixels wide: overlapping stores instead of a loop and its
            // unpredictable exit.
            if (n < 4) {
                px[0] = opaque;
                px[n >> 1] = opaque;
                px[n - 1] = opaque;
                return;
            }
            const __m128i c = _mm_set1_epi32(static_cast<int>(opaque));
            // Backgrounds fill whole rows: sixteen pixels per turn of the loop.
            int i = 0;
            for (; i + 16 < n; i += 16) {
                __m128i* p = reinterpret_cast<__m128i*>(px + i);
                _mm_storeu_si128(p, c);
                _mm_storeu_si128(p + 1, c);
                _mm_storeu_si128(p + 2, c);
                _mm_storeu_si128(p + 3, c);
            }
            for (; i + 4 < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), c);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px + n - 4), c);
#else
            std::fill_n(px, n, opaque);
#endif
            return;
        }
        // Each channel is (s * a + d * (255 - a) + 127) / 255, computed as (t + (t >> 8)) >> 8 with
        // t = s * a + d * (255 - a) + 128, which equals it for every value that can occur here (t and
        // t + (t >> 8) stay below 2^16, so 16-bit lanes hold them exactly).
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), ia16 = _mm_set1_epi16(static_cast<short>(ia));
        const __m128i s16 =
            _mm_set_epi16(0, static_cast<short>(srb >> 16), static_cast<short>(sg), static_cast<short>(srb & 0xFFFF), 0,
                          static_cast<short>(srb >> 16), static_cast<short>(sg), static_cast<short>(srb & 0xFFFF));
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto lanes = [&](__m128i d) {
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, ia16), s16);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        for (; i + 4 <= n; i += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
            __m128i lo = lanes(_mm_unpacklo_epi8(d, zero)), hi = lanes(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
        }
#endif
        for (; i < n; ++i) {
            Uint32 d = px[i];
            Uint32 rb = (d & 0x00FF00FFu) * ia + srb;
            rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            Uint32 g = ((d >> 8) & 255) * ia + sg;
            g = (g + (g >> 8)) >> 8;
            px[i] = 0xFF000000u | rb | g << 8;
        }
    }

    Uint32 Pixel(Uint32 d) const {
        if (!blend) return opaque;
        Uint32 rb = (d & 0x00FF00FFu) * ia + srb;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        Uint32 g = ((d >> 8) & 255) * ia + sg;
        g = (g + (g >> 8)) >> 8;
        return 0xFF000000u | rb | g << 8;
    }

    Uint32 opaque;
    bool blend;
    Uint32 ia, srb, sg;
};

#if defined(__SSE2__)
// Lanes below n % 4 of a last partial group.
inline const __m128i kTailMask[4] = {_mm_set_epi32(-1, -1, -1, -1), _mm_set_epi32(0, 0, 0, -1),
                                     _mm_set_epi32(0, 0, -1, -1), _mm_set_epi32(0, -1, -1, -1)};
#endif

// One polygon's colour against the depth buffer: each pixel is drawn where the polygon's depth is
// at least the buffer's, which takes it when `kWrite`, and the owner buffer takes `owner` when
// `kOwner`. The constants are set up once per polygon, and only those its kind needs (an opaque
// face has no blend).
template <bool kBlend, bool kWrite, bool kOwner>
struct DepthPaint {
    DepthPaint(const SpanPaint& p, int rowWidth, float a, uint32_t owner)
        : paint(p), rowWidth(rowWidth), a(a), owner(owner) {
#if defined(__SSE2__)
        if constexpr (kOwner) ownerLanes = _mm_set1_epi32(static_cast<int>(owner));
        aLanes = _mm_mul_ps(_mm_set1_ps(a), _mm_set_ps(3, 2, 1, 0));
        aStep = _mm_set1_ps(4.0f * a);
        if constexpr (kBlend) {
            ia16 = _mm_set1_epi16(static_cast<short>(p.ia));
            s16 = _mm_set_epi16(0, static_cast<short>(p.srb >> 16), static_cast<short>(p.sg),
                                static_cast<short>(p.srb & 0xFFFF), 0, static_cast<short>(p.srb >> 16),
                                static_cast<short>(p.sg), static_cast<short>(p.srb & 0xFFFF));
        } else {
            colour = _mm_set1_epi32(static_cast<int>(p.opaque));
        }
#endif
    }

    // `n` pixels from column `x` of a row (px, zb and ow point at column x); the depth at the i-th
    // is z0 + a * i. `kRoom`: the row is known to end at least four pixels before the row's end.
    template <bool kRoom = false>
    [[gnu::always_inline]] void Row(Uint32* px, float* zb, uint32_t* ow, int x, int n, float z0) const {
#if defined(__SSE2__)
        // Without owners `ow` is null and must not be stepped.
        auto at = [ow](int i) __attribute__((always_inline)) { return kOwner ? ow + i : ow; };
        // Four pixels at a time; a last partial group is masked while the row has room for four
        // (reading and writing back pixels it leaves as they are), else done one by one.
        __m128 d = _mm_add_ps(_mm_set1_ps(z0), aLanes);
        if (n <= 4) {
            // Most mesh rows are a few pixels wide: one masked group.
            if (kRoom || x + 4 <= rowWidth) {
                Group(px, zb, ow, d, _mm_castsi128_ps(kTailMask[n & 3]));
                return;
            }
        } else if (n <= 8 && (kRoom || x + 8 <= rowWidth)) {
            // Most of the others: a whole group and a masked one.
            Full(px, zb, ow, d);
            Group(px + 4, zb + 4, at(4), _mm_add_ps(d, aStep), _mm_castsi128_ps(kTailMask[n & 3]));
            return;
        }
        int i = 0;
        if constexpr (!kBlend) {
            // Long rows (floors, walls) mostly pass whole: sixteen pixels per test of all four
            // groups, each group on its own where any pixel fails. The depths are stepped group by
            // group as below, so every lane holds the same value.
            for (; i + 16 <= n; i += 16) {
                const __m128 d1 = _mm_add_ps(d, aStep), d2 = _mm_add_ps(d1, aStep), d3 = _mm_add_ps(d2, aStep);
                const __m128 z0 = _mm_loadu_ps(zb + i), z1 = _mm_loadu_ps(zb + i + 4);
                const __m128 z2 = _mm_loadu_ps(zb + i + 8), z3 = _mm_loadu_ps(zb + i + 12);
                const __m128 all = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(d, z0), _mm_cmpge_ps(d1, z1)),
                                              _mm_and_ps(_mm_cmpge_ps(d2, z2), _mm_cmpge_ps(d3, z3)));
                if (_mm_movemask_ps(all) == 15) {
                    __m128i* p = reinterpret_cast<__m128i*>(px + i);
                    _mm_storeu_si128(p, colour);
                    _mm_storeu_si128(p + 1, colour);
                    _mm_storeu_si128(p + 2, colour);
                    _mm_storeu_si128(p + 3, colour);
                    if constexpr (kWrite) {
                        _mm_storeu_ps(zb + i, d);
                        _mm_storeu_ps(zb + i + 4, d1);
                        _mm_storeu_ps(zb + i + 8, d2);
                        _mm_storeu_ps(zb + i + 12, d3);
                    }
                    if constexpr (kOwner) {
                        __m128i* o = reinterpret_cast<__m128i*>(at(i));
                        _mm_storeu_si128(o, ownerLanes);
                        _mm_storeu_si128(o + 1, ownerLanes);
                        _mm_storeu_si128(o + 2, ownerLanes);
                        _mm_storeu_si128(o + 3, ownerLanes);
                    }
                } else {
                    Full(px + i, zb + i, at(i), d);
                    Full(px + i + 4, zb + i + 4, at(i + 4), d1);
                    Full(px + i + 8, zb + i + 8, at(i + 8), d2);
                    Full(px + i + 12, zb + i + 12, at(i + 12), d3);
                }
                d = _mm_add_ps(d3, aStep);
            }
        }
        for (; i + 4 <= n; i += 4, d = _mm_add_ps(d, aStep)) Full(px + i, zb + i, at(i), d);
        if (i >= n) return;
        if (kRoom || x + i + 4 <= rowWidth) {
            Group(px + i, zb + i, at(i), d, _mm_castsi128_ps(kTailMask[n & 3]));
            return;
        }
        // The rest, at the row's end: the same depths as the lanes would have had.
        alignas(16) float rest[4];
        _mm_store_ps(rest, d);
        for (int k = 0; i < n; ++i, ++k) {
            const float dz = rest[k];
            if (!(dz >= zb[i])) continue;
            px[i] = paint.Pixel(px[i]);
            if constexpr (kWrite) zb[i] = dz;
            if constexpr (kOwner) ow[i] = owner;
        }
#else
        (void)x;
        for (int i = 0; i < n; ++i) {
            const float d = z0 + a * static_cast<float>(i);
            if (!(d >= zb[i])) continue;
            px[i] = paint.Pixel(px[i]);
            if constexpr (kWrite) zb[i] = d;
            if constexpr (kOwner) ow[i] = owner;
        }
#endif
    }

#if defined(__SSE2__)
    // Four pixels of the row with depths `d`.
    [[gnu::always_inline]] void Full(Uint32* px, float* zb, uint32_t* ow, __m128 d) const {
        if constexpr (kBlend) {
            Group(px, zb, ow, d, _mm_castsi128_ps(kTailMask[0]));
        } else {
            const __m128 z = _mm_loadu_ps(zb);
            const __m128 pass = _mm_cmpge_ps(d, z);
            const int mask = _mm_movemask_ps(pass);
            if (mask == 15) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(px), colour);
                if constexpr (kWrite) _mm_storeu_ps(zb, d);
                if constexpr (kOwner) _mm_storeu_si128(reinterpret_cast<__m128i*>(ow), ownerLanes);
            } else if (mask != 0) {
                Masked(px, zb, ow, d, z, pass);
            }
        }
    }
    // Four pixels with depths `d`, of which those in `lanes` belong to the row.
    [[gnu::always_inline]] void Group(Uint32* px, float* zb, uint32_t* ow, __m128 d, __m128 lanes) const {
        const __m128 z = _mm_loadu_ps(zb);
        const __m128 pass = _mm_and_ps(_mm_cmpge_ps(d, z), lanes);
        if (_mm_movemask_ps(pass) == 0) return;
        Masked(px, zb, ow, d, z, pass);
    }
    [[gnu::always_inline]] void Masked(Uint32* px, float* zb, uint32_t* ow, __m128 d, __m128 z, __m128 pass) const {
        __m128i* p = reinterpret_cast<__m128i*>(px);
        const __m128i old = _mm_loadu_si128(p);
        __m128i c;
        if constexpr (kBlend) c = Blend(old);
        else c = colour;
        const __m128i m = _mm_castps_si128(pass);
        _mm_storeu_si128(p, _mm_or_si128(_mm_and_si128(m, c), _mm_andnot_si128(m, old)));
        if constexpr (kWrite) _mm_storeu_ps(zb, _mm_or_ps(_mm_and_ps(pass, d), _mm_andnot_ps(pass, z)));
        if constexpr (kOwner) {
            __m128i* o = reinterpret_cast<__m128i*>(ow);
            const __m128i was = _mm_loadu_si128(o);
            _mm_storeu_si128(o, _mm_or_si128(_mm_and_si128(m, ownerLanes), _mm_andnot_si128(m, was)));
        }
    }
    __m128i Blend(__m128i old) const {
        const __m128i zero = _mm_setzero_si128();
        auto lanes = [&](__m128i v) {
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, ia16), s16);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128i lo = lanes(_mm_unpacklo_epi8(old, zero)), hi = lanes(_mm_unpackhi_epi8(old, zero));
        return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    }
#endif

    const SpanPaint paint;
    int rowWidth;
    float a;
    uint32_t owner;
#if defined(__SSE2__)
    __m128i colour, ia16, s16, ownerLanes;
    __m128 aLanes, aStep;
#endif
};

}  // namespace platform::desktop::raster
