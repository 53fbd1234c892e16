#include "platform/desktop/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/desktop/PrimitiveMeshes.h"

namespace platform::desktop {
namespace {

// Towards the light, in the camera's frame (right, up, forward): from above, a little to the right
// and from behind the viewer, so every camera shows its meshes with lit, readable faces whatever
// the scene's orientation.
const Vector3 kToLightCamera = glm::normalize(Vector3{0.321f, 0.766f, -0.557f});
constexpr float kAmbient = 0.45f, kDiffuse = 0.6f;
// Paint at least this opaque (0.9 of 255, rounded up) covers what is under it: it takes the pixel's owner.
constexpr Uint8 kCoveringAlpha = 230;

Uint8 Channel(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}
SDL_Color ToSdl(const Color& c, float shade = 1.0f) {
    return {Channel(c.r * shade), Channel(c.g * shade), Channel(c.b * shade), Channel(c.a)};
}
// ceil for the clamped screen range, without the library call.
inline int CeilInt(float v) {
    int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v);
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A triangle's corners from top to bottom, and the slope of its long edge; false when it has no height.
inline bool SortedByRow(const SDL_FPoint* pts, SDL_FPoint v[3], float& longSlope) {
    v[0] = pts[0], v[1] = pts[1], v[2] = pts[2];
    if (v[1].y < v[0].y) std::swap(v[0], v[1]);
    if (v[2].y < v[1].y) std::swap(v[1], v[2]);
    if (v[1].y < v[0].y) std::swap(v[0], v[1]);
    if (!(v[2].y > v[0].y)) return false;
    longSlope = (v[2].x - v[0].x) / (v[2].y - v[0].y);
    return true;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, int width, int height, SDL_Surface* direct)
    : renderer_(renderer),
      width_(width),
      height_(height),
      direct_(direct),
      clip_{0, 0, width, height},
      text_(renderer) {
    if (direct_ && (direct_->w != width || direct_->h != height || direct_->format->format != SDL_PIXELFORMAT_ARGB8888))
        direct_ = nullptr;
    if (direct_) {
        depth_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
    }
}

void FrameRenderer::PrepareCamera(const DrawCamera& cam) {
    CameraInfo c;
    c.viewProj = cam.projection * cam.view;
    c.ortho = cam.orthographic;
    Matrix4x4 invView = glm::inverse(cam.view);
    c.position = Vector3(invView[3]);
    Vector3 right = Vector3(invView[0]);
    c.right = glm::length(right) > 1e-6f ? glm::normalize(right) : Vector3{1, 0, 0};
    Matrix4x4 inv = glm::inverse(c.viewProj);
    Vector4 n = inv * Vector4{0, 0, -1, 1}, f = inv * Vector4{0, 0, 1, 1};
    Vector3 fwd{0, 0, 1};
    if (std::fabs(n.w) > 1e-9f && std::fabs(f.w) > 1e-9f) {
        Vector3 d = Vector3(f) / f.w - Vector3(n) / n.w;
        if (Finite(d) && glm::length(d) > 1e-9f) fwd = glm::normalize(d);
    }
    c.forward = fwd;
    Vector3 up = Vector3(invView[1]);
    up = up - fwd * glm::dot(up, fwd);
    up = glm::length(up) > 1e-6f ? glm::normalize(up) : Vector3{0, 1, 0};
    Vector3 side = glm::cross(up, fwd);
    if (glm::dot(side, c.right) < 0) side = -side;
    c.toLight = glm::normalize(kToLightCamera.x * side + kToLightCamera.y * up + kToLightCamera.z * fwd);
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float x0 = clamp01(cam.viewportX), y0 = clamp01(cam.viewportY);
    float x1 = clamp01(cam.viewportX + cam.viewportW), y1 = clamp01(cam.viewportY + cam.viewportH);
    c.vx = x0 * width_;
    c.vy = y0 * height_;
    c.vw = (x1 - x0) * width_;
    c.vh = (y1 - y0) * height_;
    c.clip = {static_cast<int>(std::lround(c.vx)), static_cast<int>(std::lround(height_ - c.vy - c.vh)),
              static_cast<int>(std::lround(c.vw)), static_cast<int>(std::lround(c.vh))};
    cameras_.push_back(c);
}

bool FrameRenderer::Project(const CameraInfo& c, const Vector3& p, SDL_FPoint& out, float* wOut) const {
    Vector4 clip = c.viewProj * Vector4{p, 1.0f};
    if (wOut) *wOut = clip.w;
    if (!(clip.w > 1e-5f)) return false;
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
    // Keep far-off points from overflowing the rasteriser's fixed point.
    nx = std::clamp(nx, -64.0f, 64.0f);
    ny = std::clamp(ny, -64.0f, 64.0f);
    out.x = c.vx + (nx * 0.5f + 0.5f) * c.vw;
    out.y = height_ - (c.vy + (ny * 0.5f + 0.5f) * c.vh);
    return true;
}

float FrameRenderer::PixelsPerUnit(const CameraInfo& c, const Vector3& p) const {
    SDL_FPoint a, b;
    if (!Project(c, p, a) || !Project(c, p + c.right, b)) return 0;
    return std::hypot(b.x - a.x, b.y - a.y);
}

void FrameRenderer::SetClip(const SDL_Rect* r) {
    SDL_Rect full{0, 0, width_, height_};
    if (!r || !SDL_IntersectRect(r, &full, &clip_)) clip_ = r ? SDL_Rect{0, 0, 0, 0} : full;
    SDL_RenderSetClipRect(renderer_, r);
}

void FrameRenderer::SyncRenderer() {
    if (!rendererPending_) return;
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

void FrameRenderer::FillConvex(const SDL_FPoint* pts, int n, SDL_Color color) {
    if (n < 3 || color.a == 0) return;
    if (direct_) {
        SpanFill(pts, n, color);
        return;
    }
    // Zig-zag from the top vertex down both chains: thin slices keep each triangle's bounding box,
    // which the rasteriser scans, close to its area (a fan from one corner would not).
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (pts[i].y < pts[top].y) top = i;
    int a = (top + 1) % n, b = (top + n - 1) % n;
    AddTri(pts[top], pts[a], pts[b], color);
    for (int k = 3; k < n; ++k) {
        int na = (a + 1) % n, nb = (b + n - 1) % n;
        if (pts[na].y <= pts[nb].y) {
            AddTri(pts[a], pts[na], pts[b], color);
            a = na;
        } else {
            AddTri(pts[a], pts[nb], pts[b], color);
            b = nb;
        }
    }
}

namespace {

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
            for (int i = 0; i + 4 < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), c);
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
const __m128i kTailMask[4] = {_mm_set_epi32(-1, -1, -1, -1), _mm_set_epi32(0, 0, 0, -1), _mm_set_epi32(0, 0, -1, -1),
                              _mm_set_epi32(0, -1, -1, -1)};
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
            Group(px + 4, zb + 4, ow + 4, _mm_add_ps(d, aStep), _mm_castsi128_ps(kTailMask[n & 3]));
            return;
        }
        int i = 0;
        for (; i + 4 <= n; i += 4, d = _mm_add_ps(d, aStep)) Full(px + i, zb + i, ow + i, d);
        if (i >= n) return;
        if (kRoom || x + i + 4 <= rowWidth) {
            Group(px + i, zb + i, ow + i, d, _mm_castsi128_ps(kTailMask[n & 3]));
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

}  // namespace

void FrameRenderer::SpanFill(const SDL_FPoint* pts, int n, SDL_Color color, const DepthPlane* plane, bool writeDepth) {
    SyncRenderer();
    const SpanPaint paint(color);
    const bool owns = owners_ && color.a >= kCoveringAlpha;
    if (!plane) {
        if (owns) {
            uint32_t* const owner = owners_->owner.data();
            const size_t w = static_cast<size_t>(width_);
            const uint32_t id = paintOwner_;
            SpanWalk(
                pts, n, [&paint, owner, w, id ](Uint8 * r, int y, int x0, int x1) __attribute__((always_inline)) {
                    paint.Row(reinterpret_cast<Uint32*>(r) + x0, x1 - x0);
                    std::fill_n(owner + static_cast<size_t>(y) * w + x0, x1 - x0, id);
                });
            return;
        }
        SpanWalk(
            pts, n, [&paint](Uint8 * r, int, int x0, int x1) __attribute__((always_inline)) {
                paint.Row(reinterpret_cast<Uint32*>(r) + x0, x1 - x0);
            });
        return;
    }
    auto spans = [&](auto blend, auto owner) {
        constexpr bool kBlend = decltype(blend)::value, kOwner = decltype(owner)::value;
        if (writeDepth) DepthSpans<kBlend, true, kOwner>(pts, n, paint, *plane);
        else DepthSpans<kBlend, false, kOwner>(pts, n, paint, *plane);
    };
    if (paint.blend) {
        if (owns) spans(std::true_type{}, std::true_type{});
        else spans(std::true_type{}, std::false_type{});
    } else {
        if (owns) spans(std::false_type{}, std::true_type{});
        else spans(std::false_type{}, std::false_type{});
    }
}

template <bool kBlend, bool kWrite, bool kOwner, class Paint>
void FrameRenderer::DepthSpans(const SDL_FPoint* pts, int n, const Paint& paint, const DepthPlane& plane) {
    // Values, not references, so the row loop keeps them in registers.
    const DepthPaint<kBlend, kWrite, kOwner> depthPaint(paint, width_, plane.a, paintOwner_);
    uint32_t* const owners = kOwner ? owners_->owner.data() : nullptr;
    // The plane's depth at the centre of pixel (0, 0), so a row's start costs two products.
    const float zOrigin = plane.z0 + plane.a * (0.5f - plane.x0) + plane.b * (0.5f - plane.y0);
    const float a = plane.a, b = plane.b;
    float* const depth = depth_.data();
    const size_t w = static_cast<size_t>(width_);
#if defined(__SSE2__)
    if (n == 3) {
        // SpanWalk's triangle rows (the same float operations, so the same pixels), with each
        // row's depth start, zOrigin + b * y, taken for both rows of a step in two lanes.
        const int cy0 = clip_.y, cy1 = clip_.y + clip_.h, cx0 = clip_.x, cx1 = clip_.x + clip_.w;
        Uint8* const pixels = static_cast<Uint8*>(direct_->pixels);
        const size_t pitch = static_cast<size_t>(direct_->pitch);
        SDL_FPoint v[3];
        float longSlope;
        if (!SortedByRow(pts, v, longSlope)) return;
        const __m128 halfPx = _mm_set1_ps(0.5f), two = _mm_set1_ps(2.0f);
        const __m128 zo = _mm_set1_ps(zOrigin), bv = _mm_set1_ps(b);
        // `inside`: the face lies a pixel within the clip's sides and at least eight before the
        // row's end, so no row needs clamping or room checks (each row's ends lie within a
        // rounding of the corners' columns).
        auto walk = [&](auto inside) __attribute__((always_inline)) {
            constexpr bool kInside = decltype(inside)::value;
            for (int half = 0; half < 2; ++half) {
                const SDL_FPoint &p = v[half], &q = v[half + 1];
                if (!(q.y > p.y)) continue;
                const float slope = (q.x - p.x) / (q.y - p.y);
                const int y0 = std::max(cy0, CeilInt(p.y - 0.5f)), y1 = std::min(cy1, CeilInt(q.y - 0.5f));
                if (y0 >= y1) continue;
                const __m128 ex = _mm_set_ps(v[0].x, p.x, v[0].x, p.x), ey = _mm_set_ps(v[0].y, p.y, v[0].y, p.y);
                const __m128 es = _mm_set_ps(longSlope, slope, longSlope, slope);
                // Row centres and rows, exact as is each step of 2.
                const float fy = static_cast<float>(y0);
                __m128 yc = _mm_set_ps(fy + 1.5f, fy + 1.5f, fy + 0.5f, fy + 0.5f);
                __m128 yr = _mm_set_ps(fy + 1.0f, fy + 1.0f, fy, fy);
                Uint8* rowPtr = pixels + static_cast<size_t>(y0) * pitch;
                float* zRow = depth + static_cast<size_t>(y0) * w;
                uint32_t* oRow = kOwner ? owners + static_cast<size_t>(y0) * w : nullptr;
                auto emit = [&](Uint8 * r, float* zr, uint32_t* orow, float zy, int cs, int cl, bool shortLeft)
                    __attribute__((always_inline)) {
                    int x0 = shortLeft ? cs : cl, x1 = shortLeft ? cl : cs;
                    if constexpr (!kInside) {
                        x0 = std::max(cx0, x0);
                        x1 = std::min(cx1, x1);
                    }
                    if (x0 >= x1) return;
                    depthPaint.template Row<kInside>(reinterpret_cast<Uint32*>(r) + x0, zr + x0,
                                                     kOwner ? orow + x0 : nullptr, x0, x1 - x0,
                                                     zy + a * static_cast<float>(x0));
                };
                for (int y = y0; y < y1; y += 2, yc = _mm_add_ps(yc, two), yr = _mm_add_ps(yr, two),
                         rowPtr += 2 * pitch, zRow += 2 * w, oRow = kOwner ? oRow + 2 * w : nullptr) {
                    const __m128 x = _mm_add_ps(ex, _mm_mul_ps(_mm_sub_ps(yc, ey), es));
                    const __m128 h = _mm_sub_ps(x, halfPx);
                    const __m128i i = _mm_cvttps_epi32(h);
                    const __m128i c = _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), h)));
                    const int left = _mm_movemask_ps(_mm_cmplt_ps(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(2, 3, 0, 1))));
                    const __m128 zy = _mm_add_ps(zo, _mm_mul_ps(bv, yr));
                    emit(rowPtr, zRow, oRow, _mm_cvtss_f32(zy), _mm_cvtsi128_si32(c),
                         _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 1)), left & 1);
                    if (y + 1 < y1)
                        emit(rowPtr + pitch, zRow + w, kOwner ? oRow + w : nullptr,
                             _mm_cvtss_f32(_mm_movehl_ps(zy, zy)), _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 2)),
                             _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 3)), left & 4);
                }
            }
        };
        const float xMin = std::min(v[0].x, std::min(v[1].x, v[2].x));
        const float xMax = std::max(v[0].x, std::max(v[1].x, v[2].x));
        if (xMin >= static_cast<float>(cx0 + 1) && xMax <= static_cast<float>(std::min(cx1 - 1, width_ - 8)))
            walk(std::true_type{});
        else walk(std::false_type{});
        return;
    }
#endif
    SpanWalk(
        pts, n, [&, depth, owners, w, a, b, zOrigin ](Uint8 * r, int y, int x0, int x1) __attribute__((always_inline)) {
            const float z0 = zOrigin + b * static_cast<float>(y) + a * static_cast<float>(x0);
            const size_t at = static_cast<size_t>(y) * w + x0;
            depthPaint.Row(reinterpret_cast<Uint32*>(r) + x0, depth + at, kOwner ? owners + at : nullptr, x0, x1 - x0,
                           z0);
        });
}

template <class RowOp>
void FrameRenderer::SpanWalk(const SDL_FPoint* pts, int n, const RowOp& row) {
    // Rows whose centre lies in [ymin, ymax), columns whose centre lies in [xl, xr).
    const int cy0 = clip_.y, cy1 = clip_.y + clip_.h, cx0 = clip_.x, cx1 = clip_.x + clip_.w;
    Uint8* const pixels = static_cast<Uint8*>(direct_->pixels);
    const size_t pitch = static_cast<size_t>(direct_->pitch);
    auto span = [&](int y, float xl, float xr) {
        int x0 = std::max(cx0, CeilInt(xl - 0.5f));
        int x1 = std::min(cx1, CeilInt(xr - 0.5f));
        if (x0 < x1) row(pixels + static_cast<size_t>(y) * pitch, y, x0, x1);
    };
    if (n == 3) {
        // Triangles (most mesh faces): walk the long edge against the two short ones.
        SDL_FPoint v[3];
        float longSlope;
        if (!SortedByRow(pts, v, longSlope)) return;
        for (int half = 0; half < 2; ++half) {
            const SDL_FPoint &a = v[half], &b = v[half + 1];
            if (!(b.y > a.y)) continue;
            const float slope = (b.x - a.x) / (b.y - a.y);
            int y0 = std::max(cy0, CeilInt(a.y - 0.5f)), y1 = std::min(cy1, CeilInt(b.y - 0.5f));
#if defined(__SSE2__)
            // Both ends of two rows in four lanes: the very float operations of the scalar loop
            // below, and a ceiling that matches CeilInt for every input (even out of range or NaN).
            if (y0 >= y1) continue;
            const __m128 ex = _mm_set_ps(v[0].x, a.x, v[0].x, a.x), ey = _mm_set_ps(v[0].y, a.y, v[0].y, a.y);
            const __m128 es = _mm_set_ps(longSlope, slope, longSlope, slope), halfPx = _mm_set1_ps(0.5f);
            const __m128 two = _mm_set1_ps(2.0f);
            // Row centres, exact as is each step of 2.
            __m128 yc = _mm_set_ps(static_cast<float>(y0 + 1) + 0.5f, static_cast<float>(y0 + 1) + 0.5f,
                                   static_cast<float>(y0) + 0.5f, static_cast<float>(y0) + 0.5f);
            Uint8* rowPtr = pixels + static_cast<size_t>(y0) * pitch;
            auto emit = [&](Uint8 * r, int y, int cs, int cl, bool shortLeft) __attribute__((always_inline)) {
                int x0 = std::max(cx0, shortLeft ? cs : cl), x1 = std::min(cx1, shortLeft ? cl : cs);
                if (x0 < x1) row(r, y, x0, x1);
            };
            for (int y = y0; y < y1; y += 2, yc = _mm_add_ps(yc, two), rowPtr += 2 * pitch) {
                __m128 x = _mm_add_ps(ex, _mm_mul_ps(_mm_sub_ps(yc, ey), es));
                __m128 h = _mm_sub_ps(x, halfPx);
                __m128i i = _mm_cvttps_epi32(h);
                __m128i c = _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), h)));
                // Bits 0 and 2: the short edge is left of the long one (false for NaN, as xs < xlong).
                const int left = _mm_movemask_ps(_mm_cmplt_ps(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(2, 3, 0, 1))));
                emit(rowPtr, y, _mm_cvtsi128_si32(c), _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 1)), left & 1);
                if (y + 1 < y1)
                    emit(rowPtr + pitch, y + 1, _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 2)),
                         _mm_cvtsi128_si32(_mm_shuffle_epi32(c, 3)), left & 4);
            }
#else
            for (int y = y0; y < y1; ++y) {
                float yc = y + 0.5f;
                float xs = a.x + (yc - a.y) * slope, xlong = v[0].x + (yc - v[0].y) * longSlope;
                if (xs < xlong) span(y, xs, xlong);
                else span(y, xlong, xs);
            }
#endif
        }
        return;
    }
    float ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, pts[i].y);
        ymax = std::max(ymax, pts[i].y);
    }
    int y0 = std::max(cy0, CeilInt(ymin - 0.5f));
    int y1 = std::min(cy1, CeilInt(ymax - 0.5f));
    if (y0 >= y1) return;
    struct Edge {
        float y0, y1, x0, dxdy;
    };
    Edge stackEdges[64];
    std::vector<Edge> heapEdges;
    Edge* edges = stackEdges;
    if (n > 64) {
        heapEdges.resize(static_cast<size_t>(n));
        edges = heapEdges.data();
    }
    int ne = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        SDL_FPoint p = pts[j], q = pts[i];
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        edges[ne++] = {p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y)};
    }
#if defined(__SSE2__)
    // Four edges at a time, without a branch per edge (the row tests mispredict a lot): the same
    // float operations, and the min and max of the same values, whose order does not matter (NaNs
    // are left out as the comparisons below leave them out; zeros of either sign give one span).
    const int m = (ne + 3) & ~3;
    edgeLanes_.assign(static_cast<size_t>(m) * 4, 0.0f);  // padding edges cover no row
    float *ey0 = edgeLanes_.data(), *ey1 = ey0 + m, *ex0 = ey1 + m, *edx = ex0 + m;
    for (int i = 0; i < ne; ++i) {
        ey0[i] = edges[i].y0;
        ey1[i] = edges[i].y1;
        ex0[i] = edges[i].x0;
        edx[i] = edges[i].dxdy;
    }
    const __m128 big = _mm_set1_ps(1e30f), small = _mm_set1_ps(-1e30f);
    for (int y = y0; y < y1; ++y) {
        const float yc = y + 0.5f;
        const __m128 yc4 = _mm_set1_ps(yc);
        __m128 lo = big, hi = small;
        for (int i = 0; i < m; i += 4) {
            const __m128 a0 = _mm_loadu_ps(ey0 + i), a1 = _mm_loadu_ps(ey1 + i);
            const __m128 x = _mm_add_ps(_mm_loadu_ps(ex0 + i), _mm_mul_ps(_mm_sub_ps(yc4, a0), _mm_loadu_ps(edx + i)));
            const __m128 skip = _mm_or_ps(_mm_cmplt_ps(yc4, a0), _mm_cmpge_ps(yc4, a1));
            const __m128 use = _mm_andnot_ps(skip, _mm_cmpord_ps(x, x));
            lo = _mm_min_ps(lo, _mm_or_ps(_mm_and_ps(use, x), _mm_andnot_ps(use, big)));
            hi = _mm_max_ps(hi, _mm_or_ps(_mm_and_ps(use, x), _mm_andnot_ps(use, small)));
        }
        lo = _mm_min_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(1, 0, 3, 2)));
        lo = _mm_min_ss(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(2, 3, 0, 1)));
        hi = _mm_max_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(1, 0, 3, 2)));
        hi = _mm_max_ss(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(2, 3, 0, 1)));
        const float xl = _mm_cvtss_f32(lo), xr = _mm_cvtss_f32(hi);
        if (xr > xl) span(y, xl, xr);
    }
#else
    for (int y = y0; y < y1; ++y) {
        float yc = y + 0.5f, xl = 1e30f, xr = -1e30f;
        for (int i = 0; i < ne; ++i) {
            const Edge& e = edges[i];
            if (yc < e.y0 || yc >= e.y1) continue;
            float x = e.x0 + (yc - e.y0) * e.dxdy;
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xr > xl) span(y, xl, xr);
    }
#endif
}

void FrameRenderer::ClearCamera(int index) {
    Flush();
    const CameraInfo& c = cameras_[index];
    if (c.clip.w <= 0 || c.clip.h <= 0) return;
    currentCamera_ = -2;
    SetClip(nullptr);
    if (direct_) {
        SyncRenderer();
        Uint8 r, g, b, a;
        SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
        SDL_Rect area = c.clip;
        SDL_FillRect(direct_, &area, SDL_MapRGBA(direct_->format, r, g, b, 255));
        const SDL_Rect full{0, 0, width_, height_};
        if (owners_ && SDL_IntersectRect(&area, &full, &area))
            for (int y = area.y; y < area.y + area.h; ++y)
                std::fill_n(owners_->owner.data() + static_cast<size_t>(y) * width_ + area.x, area.w,
                            PixelOwners::kNone);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &c.clip);
}

void FrameRenderer::UseCamera(int index) {
    if (index == currentCamera_) return;
    Flush();
    currentCamera_ = index;
    if (index >= 0 && index < static_cast<int>(cameras_.size())) {
        SetClip(&cameras_[index].clip);
    } else {
        SetClip(nullptr);
    }
}

void FrameRenderer::AddTri(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, SDL_Color color) {
    if (color.a == 0) return;
    bool blend = color.a < 255;
    if (blend != batchBlend_ && !batch_.empty()) Flush();
    batchBlend_ = blend;
    for (const SDL_FPoint* p : {&a, &b, &c}) batch_.push_back(SDL_Vertex{*p, color, SDL_FPoint{0, 0}});
}

void FrameRenderer::Flush() {
    if (batch_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

namespace {

// Outcodes of a clip-space point: outside the near plane (z < -w), a zero w, and outside the
// guard band of kGuard NDC units that keeps far-off corners within the rasteriser's range.
constexpr float kGuard = 64.0f;
constexpr uint8_t kNear = 1, kBehind = 2, kRight = 4, kLeft = 8, kTop = 16, kBottom = 32;
inline uint8_t Outcode(const Vector4& v, bool perspective) {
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

// Zeros `n` floats with plain vector stores (a long memset goes through a string instruction
// whose every byte a profiler counts).
inline void ZeroFloats(float* p, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 z = _mm_setzero_ps();
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_ps(p + i, z);
        _mm_storeu_ps(p + i + 4, z);
        _mm_storeu_ps(p + i + 8, z);
        _mm_storeu_ps(p + i + 12, z);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_ps(p + i, z);
#endif
    for (; i < n; ++i) p[i] = 0.0f;
}

bool MakePolygonPlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b);

// The depth plane through the polygon's widest corner triple (all corners lie on one plane).
inline bool MakePlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b) {
    if (n == 3) [[likely]] {
        // Differences first: small and exact enough in floats for a face's few pixels.
        const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y, z1 = z[1] - z[0];
        const float x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y, z2 = z[2] - z[0];
        const float det = x1 * y2 - x2 * y1;
        if (!(std::fabs(det) > 1e-9f)) return false;
        const float inv = 1.0f / det;
        a = (z1 * y2 - z2 * y1) * inv;
        b = (x1 * z2 - x2 * z1) * inv;
        return std::isfinite(a) && std::isfinite(b);
    }
    return MakePolygonPlane(p, z, n, a, b);
}

bool MakePolygonPlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b) {
    double best = 0;
    int k = -1;
    for (int i = 1; i + 1 < n; ++i) {
        double det = (double(p[i].x) - p[0].x) * (double(p[i + 1].y) - p[0].y) -
                     (double(p[i + 1].x) - p[0].x) * (double(p[i].y) - p[0].y);
        if (std::fabs(det) > std::fabs(best)) best = det, k = i;
    }
    if (k < 0 || !(std::fabs(best) > 1e-9)) return false;
    const double x1 = double(p[k].x) - p[0].x, y1 = double(p[k].y) - p[0].y, z1 = double(z[k]) - z[0];
    const double x2 = double(p[k + 1].x) - p[0].x, y2 = double(p[k + 1].y) - p[0].y, z2 = double(z[k + 1]) - z[0];
    a = static_cast<float>((z1 * y2 - z2 * y1) / best);
    b = static_cast<float>((x1 * z2 - x2 * z1) / best);
    return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

bool FrameRenderer::ClipAndProject(const CameraInfo& c, const Vector4* clip, int n) {
    clipIn_.assign(clip, clip + n);
    uint8_t any = 0, all = 0xFF;
    for (int i = 0; i < n; ++i) {
        const uint8_t o = Outcode(clip[i], !c.ortho);
        any |= o;
        all &= o;
    }
    if (all) return false;
    for (uint8_t plane = 1; any && plane <= kBottom; plane <<= 1) {
        if (!(any & plane)) continue;
        clipOut_.clear();
        const size_t m = clipIn_.size();
        for (size_t i = 0; i < m; ++i) {
            const Vector4 &p = clipIn_[i], &q = clipIn_[(i + 1) % m];
            const float dp = PlaneDistance(p, plane), dq = PlaneDistance(q, plane);
            if (dp >= 0) clipOut_.push_back(p);
            if ((dp >= 0) != (dq >= 0)) clipOut_.push_back(p + (q - p) * (dp / (dp - dq)));
        }
        clipIn_.swap(clipOut_);
        if (clipIn_.size() < 3) return false;
    }
    clippedPts_.clear();
    clippedZ_.clear();
    for (const Vector4& v : clipIn_) {
        float nx = v.x / v.w, ny = v.y / v.w;
        if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
        nx = std::clamp(nx, -kGuard, kGuard);
        ny = std::clamp(ny, -kGuard, kGuard);
        clippedPts_.push_back({c.vx + (nx * 0.5f + 0.5f) * c.vw, height_ - (c.vy + (ny * 0.5f + 0.5f) * c.vh)});
        clippedZ_.push_back(DepthKey(v, c.ortho));
    }
    return true;
}

void FrameRenderer::AddFace(const SDL_FPoint* pts, const float* z, int n, SDL_Color color, float depth) {
    if (color.a == 0 || n < 3) return;
    if (direct_ && color.a == 255) {
        DepthPlane plane{pts[0].x, pts[0].y, z[0], 0, 0};
        if (!MakePlane(pts, z, n, plane.a, plane.b)) return;
            // The box of its corners bounds what the face can write, so the next reset clears no more.
            // Kept as (min x, min y, -max x, -max y), so one minimum updates all four.
#if defined(__SSE2__)
        const __m128 sign = _mm_set_ps(-0.0f, -0.0f, 0.0f, 0.0f);
        auto corner = [&](int i) {
            const __m128 p = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(pts + i)));
            return _mm_xor_ps(_mm_movelh_ps(p, p), sign);
        };
        __m128 box = _mm_min_ps(_mm_loadu_ps(depthBox_), corner(0));
        for (int i = 1; i < n; ++i) box = _mm_min_ps(box, corner(i));
        _mm_storeu_ps(depthBox_, box);
#else
        for (int i = 0; i < n; ++i) {
            depthBox_[0] = std::min(depthBox_[0], pts[i].x);
            depthBox_[1] = std::min(depthBox_[1], pts[i].y);
            depthBox_[2] = std::min(depthBox_[2], -pts[i].x);
            depthBox_[3] = std::min(depthBox_[3], -pts[i].y);
        }
#endif
        SyncRenderer();
        if (owners_) DepthSpans<false, true, true>(pts, n, SpanPaint(color), plane);
        else DepthSpans<false, true, false>(pts, n, SpanPaint(color), plane);
        return;
    }
    meshTris_.push_back({static_cast<uint32_t>(facePts_.size()), static_cast<uint32_t>(n), color, depth, paintOwner_});
    facePts_.insert(facePts_.end(), pts, pts + n);
    faceZ_.insert(faceZ_.end(), z, z + n);
}

void FrameRenderer::ResetDepth() {
    // Corners are finite and within the guard band, so the truncations stay in range; a pixel more
    // on each side covers the rounding of the rows' ends.
    const float* b = depthBox_;
    const int x0 = std::max(0, static_cast<int>(b[0]) - 1), x1 = std::min(width_, static_cast<int>(-b[2]) + 2);
    const int y0 = std::max(0, static_cast<int>(b[1]) - 1), y1 = std::min(height_, static_cast<int>(-b[3]) + 2);
    depthBox_[0] = depthBox_[1] = depthBox_[2] = depthBox_[3] = kNoBox;
    if (!direct_ || x0 >= x1 || y0 >= y1) return;
    const size_t w = static_cast<size_t>(width_), cols = static_cast<size_t>(x1 - x0);
    float* row = depth_.data() + static_cast<size_t>(y0) * w + static_cast<size_t>(x0);
    if (cols == w) ZeroFloats(row, w * static_cast<size_t>(y1 - y0));
    else
        for (int y = y0; y < y1; ++y, row += w) ZeroFloats(row, cols);
}

void FrameRenderer::AddMeshTris(const DrawMesh& m) {
    if (m.camera < 0 || m.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[m.camera];
    const std::vector<Vector3>* verts;
    const std::vector<int>* idx;
    bool twoSided = false;
    if (m.mesh == PrimitiveMesh::Custom) {
        if (!m.vertices || !m.indices) return;
        verts = m.vertices;
        idx = m.indices;
    } else {
        // Detail from the size on screen: a 20-pixel ball needs no more than a few dozen faces.
        Vector3 centre = Vector3(m.world[3]);
        float radius = 0.5f * std::max({glm::length(Vector3(m.world[0])), glm::length(Vector3(m.world[1])),
                                        glm::length(Vector3(m.world[2]))});
        float px = radius * PixelsPerUnit(cam, centre);
        const MeshData* md = PrimitiveMeshData(m.mesh, px < 28 ? 0 : px < 110 ? 1 : 2);
        if (!md) return;
        verts = &md->positions;
        idx = &md->indices;
        twoSided = md->twoSided;
    }
    Matrix4x4 mvp = cam.viewProj * m.world;
    float det = glm::determinant(glm::mat3(m.world));
    if (det == 0 || !std::isfinite(det)) return;
    float flip = det < 0 ? -1.0f : 1.0f;
    size_t nv = verts->size();
    worldPts_.resize(nv);
    screenPts_.resize(nv);
    clipPts_.resize(nv);
    outcodes_.resize(nv);
    vertexZ_.resize(nv);
    for (size_t i = 0; i < nv; ++i) {
        Vector4 p{(*verts)[i], 1.0f};
        worldPts_[i] = Vector3(m.world * p);
        Vector4 clip;
        if (m.curve != 0) {
            // Curved world: farther vertices sink, as the level shaders bend the track over the horizon.
            float depth = glm::dot(worldPts_[i] - cam.position, cam.forward);
            worldPts_[i].y -= m.curve * depth * depth;
            clip = cam.viewProj * Vector4{worldPts_[i], 1.0f};
        } else {
            clip = mvp * p;
        }
        clipPts_[i] = clip;
        outcodes_[i] = Outcode(clip, !cam.ortho);
        if (outcodes_[i] == 0) {
            float nx = clip.x / clip.w, ny = clip.y / clip.w;
            screenPts_[i] = {cam.vx + (nx * 0.5f + 0.5f) * cam.vw, height_ - (cam.vy + (ny * 0.5f + 0.5f) * cam.vh)};
            vertexZ_[i] = DepthKey(clip, cam.ortho);
            // A corner that does not project (not finite) leaves its faces out.
            if (!std::isfinite(screenPts_[i].x) || !std::isfinite(screenPts_[i].y)) outcodes_[i] = 0x80;
        }
    }
    size_t subMesh = 0;
    for (size_t t = 0; t + 2 < idx->size(); t += 3) {
        int ia = (*idx)[t], ib = (*idx)[t + 1], ic = (*idx)[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= nv) continue;
        const uint8_t oa = outcodes_[ia], ob = outcodes_[ib], oc = outcodes_[ic];
        if ((oa & ob & oc) || ((oa | ob | oc) & 0x80)) continue;
        const Vector3 &a = worldPts_[ia], &b = worldPts_[ib], &c = worldPts_[ic];
        Vector3 n = glm::cross(b - a, c - a) * flip;
        float len = glm::length(n);
        if (!(len > 1e-12f)) continue;
        n /= len;
        Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        Vector3 view = cam.ortho ? cam.forward : centre - cam.position;
        if (glm::dot(n, view) >= 0) {
            if (!twoSided) continue;
            n = -n;
        }
        Color base = m.color;
        if (!m.subMeshColors.empty()) {
            while (subMesh + 1 < m.subMeshStarts.size() && static_cast<size_t>(m.subMeshStarts[subMesh + 1]) <= t)
                ++subMesh;
            base = m.subMeshColors[std::min(subMesh, m.subMeshColors.size() - 1)];
        }
        float shade = std::min(1.0f, kAmbient + kDiffuse * std::max(0.0f, glm::dot(n, cam.toLight)));
        const SDL_Color color = ToSdl(base, shade);
        if (color.a == 0) continue;
        const float depth = glm::dot(centre - cam.position, cam.forward);
        if ((oa | ob | oc) == 0) {
            const SDL_FPoint pts[3] = {screenPts_[ia], screenPts_[ib], screenPts_[ic]};
            const float z[3] = {vertexZ_[ia], vertexZ_[ib], vertexZ_[ic]};
            AddFace(pts, z, 3, color, depth);
            continue;
        }
        // Crossing the near plane or the guard band: the part in front, as one convex polygon.
        const Vector4 corners[3] = {clipPts_[ia], clipPts_[ib], clipPts_[ic]};
        if (ClipAndProject(cam, corners, 3))
            AddFace(clippedPts_.data(), clippedZ_.data(), static_cast<int>(clippedPts_.size()), color, depth);
    }
}

void FrameRenderer::SortKeys() {
    // The keys are unique and already in index order, so a stable radix sort of their high words
    // gives exactly the order a full comparison sort would, in a few linear passes.
    const size_t n = sortKeys_.size();
    if (n < 256) {
        std::sort(sortKeys_.begin(), sortKeys_.end());
        return;
    }
    sortScratch_.resize(n);
    uint64_t* src = sortKeys_.data();
    uint64_t* dst = sortScratch_.data();
    constexpr int kBits = 11, kBuckets = 1 << kBits;
    uint32_t counts[3][kBuckets] = {};
    for (size_t i = 0; i < n; ++i) {
        const uint32_t hi = static_cast<uint32_t>(src[i] >> 32);
        ++counts[0][hi & (kBuckets - 1)];
        ++counts[1][(hi >> kBits) & (kBuckets - 1)];
        ++counts[2][hi >> (2 * kBits)];
    }
    for (int pass = 0; pass < 3; ++pass) {
        uint32_t* c = counts[pass];
        const int shift = 32 + pass * kBits;
        if (c[(src[0] >> shift) & (kBuckets - 1)] == n) continue;  // one digit for all: nothing moves
        uint32_t sum = 0;
        for (int b = 0; b < kBuckets; ++b) {
            const uint32_t k = c[b];
            c[b] = sum;
            sum += k;
        }
        for (size_t i = 0; i < n; ++i) dst[c[(src[i] >> shift) & (kBuckets - 1)]++] = src[i];
        std::swap(src, dst);
    }
    if (src != sortKeys_.data()) sortKeys_.swap(sortScratch_);
}

void FrameRenderer::FlushMeshes() {
    if (meshTris_.empty()) return;
    // Far to near, ties in submission order: sort compact keys, not the faces.
    sortKeys_.clear();
    for (uint32_t i = 0; i < meshTris_.size(); ++i) {
        uint32_t bits;
        float d = meshTris_[i].depth;
        std::memcpy(&bits, &d, 4);
        bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;  // order-preserving as unsigned
        sortKeys_.push_back(static_cast<uint64_t>(~bits) << 32 | i);
    }
    SortKeys();
    const uint32_t current = paintOwner_;
    for (uint64_t k : sortKeys_) {
        const Tri& t = meshTris_[static_cast<uint32_t>(k)];
        paintOwner_ = t.owner;
        if (t.n == 0) {
            RenderText(list_->texts[t.first], true);
            continue;
        }
        const SDL_FPoint* pts = facePts_.data() + t.first;
        const int n = static_cast<int>(t.n);
        if (!direct_) {
            FillConvex(pts, n, t.color);
            continue;
        }
        // Transparent faces: tested against the opaque ones' depth, without writing it.
        const float* z = faceZ_.data() + t.first;
        DepthPlane plane{pts[0].x, pts[0].y, z[0], 0, 0};
        if (MakePlane(pts, z, n, plane.a, plane.b)) SpanFill(pts, n, t.color, &plane, false);
    }
    paintOwner_ = current;
    meshTris_.clear();
    facePts_.clear();
    faceZ_.clear();
}

void FrameRenderer::RenderSprite(const platform::DrawSprite& s, bool inPass) {
    if (s.camera < 0 || s.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[s.camera];
    pieces_.clear();
    float sx = s.flipX ? -1.0f : 1.0f, sy = s.flipY ? -1.0f : 1.0f;
    bool custom = s.shape == SpriteShape::Custom && s.outline && s.outline->size() >= 3;
    if (custom) {
        // The outline is already in the sprite's local units.
        Triangulate(*s.outline, pieces_);
    } else {
        float wx = glm::length(Vector3(s.world[0])) * std::fabs(s.size.x);
        float wy = glm::length(Vector3(s.world[1])) * std::fabs(s.size.y);
        ShapePieces(s.shape == SpriteShape::Custom ? SpriteShape::Rect : s.shape, wy > 0 ? wx / wy : 1, pieces_);
    }
    SDL_Color color = ToSdl(s.color);
    // A flat sprite sorts as a whole at its centre's depth, its pieces in their own order.
    const float depth = glm::dot(Vector3(s.world[3]) - cam.position, cam.forward);
    std::vector<Vector4>& corners = clipPts_;
    for (auto& piece : pieces_) {
        corners.clear();
        for (auto& uv : piece) {
            Vector2 local = custom ? uv : Vector2{(uv.x - 0.5f) * s.size.x, (uv.y - 0.5f) * s.size.y};
            local.x *= sx;
            local.y *= sy;
            corners.push_back(cam.viewProj * Vector4(Vector3(s.world * Vector4{local, 0, 1}), 1.0f));
        }
        if (!ClipAndProject(cam, corners.data(), static_cast<int>(corners.size()))) continue;
        if (inPass) AddFace(clippedPts_.data(), clippedZ_.data(), static_cast<int>(clippedPts_.size()), color, depth);
        else FillConvex(clippedPts_.data(), static_cast<int>(clippedPts_.size()), color);
    }
}

void FrameRenderer::RenderLine(const platform::DrawLine& l) {
    if (l.camera < 0 || l.camera >= static_cast<int>(cameras_.size()) || l.points.size() < 2) return;
    const CameraInfo& cam = cameras_[l.camera];
    const size_t n = l.points.size();
    const float last = static_cast<float>(n - 1);
    // The runs of the line in front of the near plane, each point with its place along the line
    // (a fraction between two points where a segment crosses the plane).
    std::vector<Vector3> run;
    std::vector<float> at;
    auto inFront = [&](const Vector3& p, float& dist) {
        Vector4 c = cam.viewProj * Vector4{p, 1.0f};
        dist = cam.ortho ? 1.0f : c.z + c.w;  // the near plane, as for faces
        return dist >= 0;
    };
    auto drawRun = [&] {
        if (run.size() >= 2) RenderLineRun(l, run, at, last);
        run.clear();
        at.clear();
    };
    float dPrev = 0;
    bool prevIn = inFront(l.points[0], dPrev);
    if (prevIn) run.push_back(l.points[0]), at.push_back(0);
    for (size_t i = 1; i < n; ++i) {
        float d;
        const bool in = inFront(l.points[i], d);
        if (in != prevIn) {
            const float f = dPrev / (dPrev - d);
            const Vector3 cut = l.points[i - 1] + (l.points[i] - l.points[i - 1]) * f;
            if (!in) {
                run.push_back(cut);
                at.push_back(static_cast<float>(i - 1) + f);
                drawRun();
            } else {
                run.push_back(cut);
                at.push_back(static_cast<float>(i - 1) + f);
            }
        }
        if (in) run.push_back(l.points[i]), at.push_back(static_cast<float>(i));
        prevIn = in;
        dPrev = d;
    }
    drawRun();
}

void FrameRenderer::RenderLineRun(const platform::DrawLine& l, const std::vector<Vector3>& points,
                                  const std::vector<float>& at, float last) {
    const CameraInfo& cam = cameras_[l.camera];
    size_t n = points.size();
    std::vector<SDL_FPoint> pts(n);
    std::vector<float> half(n);
    for (size_t i = 0; i < n; ++i) {
        if (!Project(cam, points[i], pts[i])) return;
        float t = at[i] / last;
        half[i] =
            0.5f * std::max(0.0f, Mathf::LerpUnclamped(l.startWidth, l.endWidth, t)) * PixelsPerUnit(cam, points[i]);
    }
    auto normalOf = [&](size_t a, size_t b) {
        float dx = pts[b].x - pts[a].x, dy = pts[b].y - pts[a].y, len = std::hypot(dx, dy);
        return len > 1e-6f ? SDL_FPoint{-dy / len, dx / len} : SDL_FPoint{0, 0};
    };
    // Offsets at each point along the averaged normal of its segments (mitred, limited).
    std::vector<SDL_FPoint> off(n);
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint a = i > 0 ? normalOf(i - 1, i) : normalOf(i, i + 1);
        SDL_FPoint b = i + 1 < n ? normalOf(i, i + 1) : a;
        SDL_FPoint m{a.x + b.x, a.y + b.y};
        float len = std::hypot(m.x, m.y);
        if (len < 1e-6f) m = a, len = 1;
        m.x /= len;
        m.y /= len;
        float cosHalf = m.x * a.x + m.y * a.y;
        float scale = half[i] / std::max(cosHalf, 0.5f);
        off[i] = {m.x * scale, m.y * scale};
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        float t = (at[i] + at[i + 1]) * 0.5f / last;
        SDL_Color color = ToSdl(Color::LerpUnclamped(l.startColor, l.endColor, t));
        SDL_FPoint a0{pts[i].x + off[i].x, pts[i].y + off[i].y}, a1{pts[i].x - off[i].x, pts[i].y - off[i].y};
        SDL_FPoint b0{pts[i + 1].x + off[i + 1].x, pts[i + 1].y + off[i + 1].y};
        SDL_FPoint b1{pts[i + 1].x - off[i + 1].x, pts[i + 1].y - off[i + 1].y};
        const SDL_FPoint t0[3] = {a0, b0, b1}, t1[3] = {a0, b1, a1};
        FillConvex(t0, 3, color);
        FillConvex(t1, 3, color);
    }
}

void FrameRenderer::RenderQuad(const platform::DrawQuad& q) {
    const Vector2* c = q.corners;
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (!(w > 0) || !(h > 0)) return;
    pieces_.clear();
    ShapePieces(q.shape == SpriteShape::Custom ? SpriteShape::Rect : q.shape, w / h, pieces_);
    ApplyFill(q.fillMethod, q.fillAmount, q.fillOrigin, q.clockwise, pieces_);
    SDL_Color color = ToSdl(q.color);
    for (auto& piece : pieces_) {
        screenPts_.clear();
        for (auto& uv : piece) {
            Vector2 bottom = c[0] + (c[1] - c[0]) * uv.x, top = c[3] + (c[2] - c[3]) * uv.x;
            Vector2 p = bottom + (top - bottom) * uv.y;
            screenPts_.push_back({p.x, height_ - p.y});
        }
        FillConvex(screenPts_.data(), static_cast<int>(screenPts_.size()), color);
    }
}

namespace {
// x * y / 255 as the renderer's blits round it.
inline Uint32 MulDiv255(Uint32 x, Uint32 y) {
    const Uint32 t = x * y + 1;
    return ((t >> 8) + t) >> 8;
}
}  // namespace

template <bool kMod, bool kDepth, bool kOwner>
void FrameRenderer::BlendText(const TextRenderer::Block& b, int x, int y, SDL_Color c, bool ink, float depth) {
    const int x0 = std::max(x, clip_.x), x1 = std::min(x + b.w, clip_.x + clip_.w);
    const int y0 = std::max(y, clip_.y), y1 = std::min(y + b.h, clip_.y + clip_.h);
    if (x0 >= x1 || y0 >= y1 || b.alpha.size() != static_cast<size_t>(b.w) * b.h) return;
    // Per coverage value: what is left of the pixel under it, and the glyph's premultiplied colour.
    // White unmodulated glyphs blend as (255 a >> 8) + (d (255 - a) >> 8) per channel; modulated
    // ones take the colour and alpha through x y / 255 first.
    Uint32 keep[256], add[256];
    for (Uint32 a = 0; a < 256; ++a) {
        if constexpr (kMod) {
            const Uint32 sa = c.a == 255 ? a : MulDiv255(a, c.a);
            Uint32 r = c.r, g = c.g, bl = c.b;
            if (sa < 255) r = MulDiv255(r, sa), g = MulDiv255(g, sa), bl = MulDiv255(bl, sa);
            keep[a] = 255 - sa;
            add[a] = r << 16 | g << 8 | bl;
        } else {
            keep[a] = 255 - a;
            const Uint32 v = (255 * a) >> 8;
            add[a] = v << 16 | v << 8 | v;
        }
    }
    Uint8* const pixels = static_cast<Uint8*>(direct_->pixels);
    const size_t pitch = static_cast<size_t>(direct_->pitch), w = static_cast<size_t>(width_);
    const uint32_t id = paintOwner_;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* cover = b.alpha.data() + static_cast<size_t>(row - y) * b.w - x;
        Uint32* px = reinterpret_cast<Uint32*>(pixels + static_cast<size_t>(row) * pitch);
        const float* zb = kDepth ? depth_.data() + static_cast<size_t>(row) * w : nullptr;
        uint32_t* ow = kOwner ? owners_->owner.data() + static_cast<size_t>(row) * w : nullptr;
        for (int col = x0; col < x1; ++col) {
            const Uint32 a = cover[col];
            if (a == 0) continue;
            if constexpr (kDepth)
                if (!(depth >= zb[col])) continue;
            Uint32 out;
            if (!kMod && a == 255) {
                out = 0xFFFFFFu;
            } else {
                const Uint32 d = px[col], k = keep[a];
                if constexpr (kMod) {
                    out = (MulDiv255(k, (d >> 16) & 255) << 16 | MulDiv255(k, (d >> 8) & 255) << 8 |
                           MulDiv255(k, d & 255)) +
                          add[a];
                } else {
                    out = (((d >> 16) & 255) * k >> 8) << 16 | (((d >> 8) & 255) * k >> 8) << 8 | ((d & 255) * k >> 8);
                    out += add[a];
                }
            }
            px[col] = 0xFF000000u | out;
            if constexpr (kOwner)
                if (ink && a >= 128) ow[col] = id;
        }
    }
}

void FrameRenderer::TextAt(const std::string& text, float x0, float y0, float x1, float y1, float size, Color c,
                           int alignH, int alignV, bool bold, bool wrap, const float* depth) {
    if (text.empty() || !(size >= 1.0f) || !std::isfinite(size) || c.a <= 0.0f) return;
    int px = static_cast<int>(std::lround(std::min(size, 400.0f) * textScale_));
    int wrapPx = wrap && x1 > x0 ? static_cast<int>(std::ceil((x1 - x0) * textScale_)) : 0;
    const TextRenderer::Block& b = text_.Get(text, px, bold, wrapPx, std::clamp(alignH, 0, 2));
    if (!b.texture) return;
    float bw = b.w / textScale_, bh = b.h / textScale_;
    float x = alignH <= 0 ? x0 : alignH >= 2 ? x1 - bw : (x0 + x1 - bw) * 0.5f;
    float y = alignV <= 0 ? y0 : alignV >= 2 ? y1 - bh : (y0 + y1 - bh) * 0.5f;
    if (textScale_ == 1.0f) {
        x = std::round(x);
        y = std::round(y);
    }
    Flush();
    SDL_Color col = ToSdl(c);
    if (direct_ && textScale_ == 1.0f && std::fabs(x) < 1e8f && std::fabs(y) < 1e8f) {
        // Drawn here rather than copied by the renderer, so the depth test and the owners apply.
        SyncRenderer();
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const bool mod = !(col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255);
        const bool ink = c.a > 0.01f;
        const float z = depth ? *depth : 0.0f;
        auto blend = [&](auto m, auto d) {
            constexpr bool kMod = decltype(m)::value, kDepth = decltype(d)::value;
            if (owners_) BlendText<kMod, kDepth, true>(b, ix, iy, col, ink, z);
            else BlendText<kMod, kDepth, false>(b, ix, iy, col, ink, z);
        };
        if (mod) {
            if (depth) blend(std::true_type{}, std::true_type{});
            else blend(std::true_type{}, std::false_type{});
        } else {
            if (depth) blend(std::false_type{}, std::true_type{});
            else blend(std::false_type{}, std::false_type{});
        }
        return;
    }
    SDL_SetTextureColorMod(b.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(b.texture, col.a);
    SDL_FRect dst{x, y, bw, bh};
    SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
    rendererPending_ = true;
}

void FrameRenderer::RenderText(const platform::DrawText& t, bool depthTested) {
    if (t.camera < 0) {
        TextAt(t.text, t.rectMin.x, height_ - t.rectMax.y, t.rectMax.x, height_ - t.rectMin.y, t.fontSize, t.color,
               t.alignH, t.alignV, t.bold, true);
        return;
    }
    if (t.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[t.camera];
    SDL_FPoint p;
    if (!Project(cam, t.position, p)) return;
    // The line height is in the text plane's units: its transform's scale (a pulse) scales it.
    const float scale = glm::length(Vector3(t.world[1]));
    float size = t.fontSize * (std::isfinite(scale) ? scale : 0.0f) * PixelsPerUnit(cam, t.position);
    float depth = 0;
    if (depthTested) {
        // The anchor's depth, a rounding nearer, so a text lying on a face shows on it.
        const float key = DepthKey(cam.viewProj * Vector4{t.position, 1.0f}, cam.ortho);
        depth = key + std::fabs(key) * 1e-5f;
    }
    TextAt(t.text, p.x, p.y, p.x, p.y, size, t.color, t.alignH, t.alignV, t.bold, false,
           depthTested ? &depth : nullptr);
}

void FrameRenderer::FillShape(SpriteShape shape, Vector2 min, Vector2 max, Color c) {
    platform::DrawQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.shape = shape;
    q.color = c;
    RenderQuad(q);
}

void FrameRenderer::DrawTextIn(const std::string& text, Vector2 min, Vector2 max, float size, Color c, int alignH,
                               int alignV, bool bold) {
    TextAt(text, min.x, height_ - max.y, max.x, height_ - min.y, size, c, alignH, alignV, bold, true);
}

void FrameRenderer::Render(const DrawList& list) {
    list_ = &list;
    if (owners_) {
        owners_->width = width_;
        owners_->height = height_;
        owners_->owner.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), PixelOwners::kNone);
    }
    paintOwner_ = PixelOwners::kNone;
    depthCamera_ = -3;
    cameras_.clear();
    for (auto& cam : list.cameras) PrepareCamera(cam);
    currentCamera_ = -2;
    nextClear_ = 0;
    SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const bool firstCoversAll = !cameras_.empty() && list.cameras[0].clears && cameras_[0].clip.x == 0 &&
                                cameras_[0].clip.y == 0 && cameras_[0].clip.w == width_ &&
                                cameras_[0].clip.h == height_;
    if (firstCoversAll) {
        // The first camera's clear paints every pixel anyway.
    } else if (direct_) {
        SyncRenderer();
        SDL_FillRect(direct_, nullptr, SDL_MapRGBA(direct_->format, 0, 0, 0, 255));
    } else {
        SDL_RenderClear(renderer_);
    }

    // Cameras come in depth order: each clears its viewport before its first item is drawn, and
    // every camera has cleared before the screen-space UI.
    auto clearUpTo = [&](int last) {
        for (; nextClear_ <= last && nextClear_ < static_cast<int>(cameras_.size()); ++nextClear_) {
            const DrawCamera& dc = list.cameras[nextClear_];
            if (!dc.clears) continue;
            SDL_Color cc = ToSdl(dc.clearColor);
            SDL_SetRenderDrawColor(renderer_, cc.r, cc.g, cc.b, 255);
            ClearCamera(nextClear_);
        }
    };
    auto cameraOf = [&](const DrawItem& it) -> int {
        switch (it.kind) {
            case DrawItem::Kind::Mesh: return it.index < list.meshes.size() ? list.meshes[it.index].camera : -3;
            case DrawItem::Kind::Sprite: return it.index < list.sprites.size() ? list.sprites[it.index].camera : -3;
            case DrawItem::Kind::Line: return it.index < list.lines.size() ? list.lines[it.index].camera : -3;
            case DrawItem::Kind::Text: return it.index < list.texts.size() ? list.texts[it.index].camera : -3;
            case DrawItem::Kind::Quad: return it.index < list.quads.size() ? -1 : -3;
        }
        return -3;
    };
    has3D_.assign(cameras_.size(), 0);
    for (const DrawMesh& m : list.meshes)
        if (m.camera >= 0 && m.camera < static_cast<int>(has3D_.size())) has3D_[m.camera] = 1;
    // The 3D pass of one camera and one sorting order: its meshes, and its world sprites when the
    // camera draws meshes at all (a camera of sprites alone draws them in list order, as 2D).
    // Such a camera's world texts are depth-tested at their anchors on the surface: within an open
    // pass of their camera they wait for its end (after its opaque faces, in the far-to-near order
    // of its transparent ones), after it they test against what it left, and before any they open
    // one at order 0.
    int passCamera = -3, passOrder = 0;
    for (size_t i = 0; i < list.order.size(); ++i) {
        const DrawItem& it = list.order[i];
        int cam = cameraOf(it);
        if (cam == -3) continue;  // index out of range
        paintOwner_ = static_cast<uint32_t>(i + 1);
        const bool camera3D = cam >= 0 && cam < static_cast<int>(has3D_.size()) && has3D_[cam];
        const bool worldText = it.kind == DrawItem::Kind::Text && camera3D && direct_;
        const bool textAfterPass = worldText && passCamera != cam && depthCamera_ == cam;
        const bool inPass = it.kind == DrawItem::Kind::Mesh || (it.kind == DrawItem::Kind::Sprite && camera3D) ||
                            (worldText && !textAfterPass);
        const int order = !inPass                             ? 0
                          : it.kind == DrawItem::Kind::Mesh   ? list.meshes[it.index].sortingOrder
                          : it.kind == DrawItem::Kind::Sprite ? list.sprites[it.index].sortingOrder
                          : passCamera == cam                 ? passOrder
                                                              : 0;
        const bool newPass = inPass && (cam != passCamera || order != passOrder);
        if (!inPass || newPass) FlushMeshes();
        if (!inPass) passCamera = -3;
        clearUpTo(cam < 0 ? static_cast<int>(cameras_.size()) - 1 : cam);
        UseCamera(cam);
        if (newPass) {
            // A higher order draws over a lower one: it starts from an empty depth buffer.
            passCamera = cam;
            passOrder = order;
            depthCamera_ = cam;
            ResetDepth();
        }
        switch (it.kind) {
            case DrawItem::Kind::Mesh: AddMeshTris(list.meshes[it.index]); break;
            case DrawItem::Kind::Sprite: RenderSprite(list.sprites[it.index], inPass); break;
            case DrawItem::Kind::Line: RenderLine(list.lines[it.index]); break;
            case DrawItem::Kind::Text:
                if (inPass) {
                    const DrawText& t = list.texts[it.index];
                    const CameraInfo& c = cameras_[cam];
                    meshTris_.push_back({it.index, 0, SDL_Color{0, 0, 0, 0},
                                         glm::dot(t.position - c.position, c.forward), paintOwner_});
                } else {
                    RenderText(list.texts[it.index], textAfterPass);
                }
                break;
            case DrawItem::Kind::Quad: RenderQuad(list.quads[it.index]); break;
        }
    }
    FlushMeshes();
    clearUpTo(static_cast<int>(cameras_.size()) - 1);
    UseCamera(-1);
    Flush();
    SyncRenderer();
    paintOwner_ = PixelOwners::kNone;
    list_ = nullptr;
}

}  // namespace platform::desktop
