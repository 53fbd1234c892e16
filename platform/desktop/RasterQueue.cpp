#include "platform/desktop/RasterQueue.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/desktop/Raster.h"

namespace platform::desktop {
namespace {

std::atomic<bool> threaded{true};

// Worker threads that take a frame's bands side by side with the thread that drew it. One set
// for the process: frames are drawn one at a time, on the main thread.
class BandWorkers {
public:
    static BandWorkers& Get() {
        // Left standing at exit: the threads only ever wait for the next frame.
        static BandWorkers* workers = new BandWorkers();
        return *workers;
    }

    // Calls work(i) for each i in [0, count), spread over the workers and this thread; returns
    // when all are done.
    template <class Work>
    void Run(int count, const Work& work) {
        if (threads_.empty() || count < 2) {
            for (int i = 0; i < count; ++i) work(i);
            return;
        }
        std::lock_guard<std::mutex> one(run_);
        job_ = [&work](int i) { work(i); };
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            busy_ = static_cast<int>(threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        Take();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    BandWorkers() {
        // The cores this process may run on (a run pinned to one core gets no workers), at most four
        // in all: a frame's rows are split finer than that for no gain.
        int cores = 1;
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
        const int workers = std::clamp(cores, 1, 4) - 1;
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Loop(); });
    }

    void Take() {
        for (int i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) job_(i);
    }

    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
            }
            Take();
            std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex run_, mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;
    int busy_ = 0, count_ = 0;
    std::atomic<int> next_{0};
    std::function<void(int)> job_;
};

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

// x * y / 255 as the renderer's blits round it.
inline Uint32 MulDiv255(Uint32 x, Uint32 y) {
    const Uint32 t = x * y + 1;
    return ((t >> 8) + t) >> 8;
}

Uint32* Row(const RasterTarget& t, int y) {
    return reinterpret_cast<Uint32*>(t.pixels + static_cast<size_t>(y) * t.pitch);
}

// A polygon's rows against the depth buffer, for one kind of paint.
template <bool kBlend, bool kWrite, bool kOwner>
void DepthRows(const RasterTarget& t, const int32_t* xs, const int32_t* ys, int n, const SDL_Rect& clip,
               SDL_Color color, float zOrigin, float a, float b, bool inside, uint32_t owner) {
    // Values, not references, so the row loop keeps them in registers.
    const raster::DepthPaint<kBlend, kWrite, kOwner> depthPaint(raster::SpanPaint(color), t.width, a, owner);
    uint32_t* const owners = kOwner ? t.owners : nullptr;
    float* const depth = t.depth;
    const size_t w = static_cast<size_t>(t.width);
    auto walk = [&](auto within) __attribute__((always_inline)) {
        constexpr bool kInside = decltype(within)::value;
        raster::ConvexRows<!kInside>(
            xs, ys, n, clip, [&](int y, int x0, int x1) __attribute__((always_inline)) {
                const float z0 = zOrigin + b * static_cast<float>(y) + a * static_cast<float>(x0);
                const size_t at = static_cast<size_t>(y) * w + static_cast<size_t>(x0);
                depthPaint.template Row<kInside>(Row(t, y) + x0, depth + at, kOwner ? owners + at : nullptr, x0,
                                                 x1 - x0, z0);
            });
    };
    if (inside) walk(std::true_type{});
    else walk(std::false_type{});
}

template <bool kMod, bool kDepth, bool kOwner>
void BlendText(const RasterTarget& t, const TextRenderer::Block& b, int x, int y, const SDL_Rect& clip, SDL_Color c,
               bool ink, float depth, uint32_t id) {
    const int x0 = std::max(x, clip.x), x1 = std::min(x + b.w, clip.x + clip.w);
    const int y0 = std::max(y, clip.y), y1 = std::min(y + b.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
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
    const size_t w = static_cast<size_t>(t.width);
    for (int row = y0; row < y1; ++row) {
        const uint8_t* cover = b.alpha.data() + static_cast<size_t>(row - y) * b.w;
        Uint32* px = Row(t, row);
        const float* zb = kDepth ? t.depth + static_cast<size_t>(row) * w : nullptr;
        uint32_t* ow = kOwner ? t.owners + static_cast<size_t>(row) * w : nullptr;
        for (int col = x0; col < x1; ++col) {
            const Uint32 a = cover[col - x];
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

// Calls f with a std::bool_constant for each flag, in order, so a row loop is compiled for each mix.
template <class F>
void WithFlags(const F& f) {
    f();
}
template <class F, class... Rest>
void WithFlags(const F& f, bool first, Rest... rest) {
    if (first) WithFlags([&](auto... later) { f(std::true_type{}, later...); }, rest...);
    else WithFlags([&](auto... later) { f(std::false_type{}, later...); }, rest...);
}

// Rows [y0, y1) of `clip` that lie in rows [from, to).
SDL_Rect Rows(const SDL_Rect& clip, int from, int to) {
    const int y0 = std::max(clip.y, from), y1 = std::min(clip.y + clip.h, to);
    return {clip.x, y0, clip.w, std::max(0, y1 - y0)};
}

}  // namespace

void RasterQueue::Add(const Op& op, int y0, int y1) {
    y0 = std::max(y0, op.clip.y);
    y1 = std::min(y1, op.clip.y + op.clip.h);
    if (y0 >= y1 || op.clip.w <= 0 || y0 < 0) return;
    const int last = (y1 - 1) / bandRows_;
    if (last >= static_cast<int>(bands_.size())) bands_.resize(static_cast<size_t>(last) + 1);
    usedBands_ = std::max(usedBands_, last + 1);
    const auto index = static_cast<uint32_t>(ops_.size());
    ops_.push_back(op);
    for (int band = y0 / bandRows_; band <= last; ++band) bands_[static_cast<size_t>(band)].push_back(index);
}

void RasterQueue::Polygon(Op& op, const int32_t* x, const int32_t* y, int n) {
    if (n < 3) return;
    int32_t top = y[0], bottom = y[0];
    for (int i = 1; i < n; ++i) {
        top = std::min(top, y[i]);
        bottom = std::max(bottom, y[i]);
    }
    op.first = static_cast<uint32_t>(xs_.size());
    op.n = static_cast<uint32_t>(n);
    const size_t before = ops_.size();
    Add(op, raster::FirstCentreAtOrAfter(top), raster::FirstCentreAtOrAfter(bottom));
    if (ops_.size() == before) return;
    xs_.insert(xs_.end(), x, x + n);
    ys_.insert(ys_.end(), y, y + n);
}

void RasterQueue::Fill(const int32_t* x, const int32_t* y, int n, const SDL_Rect& clip, SDL_Color color,
                       bool writeOwner, uint32_t owner) {
    Op op{.kind = Kind::Fill, .writeOwner = writeOwner, .clip = clip, .color = color, .owner = owner};
    Polygon(op, x, y, n);
}

void RasterQueue::DepthFill(const int32_t* x, const int32_t* y, int n, const SDL_Rect& clip, SDL_Color color,
                            float zOrigin, float a, float b, bool writeDepth, bool inside, bool writeOwner,
                            uint32_t owner) {
    Op op{.kind = Kind::Depth,
          .writeOwner = writeOwner,
          .writeDepth = writeDepth,
          .inside = inside,
          .blend = color.a != 255,
          .clip = clip,
          .color = color,
          .owner = owner,
          .zOrigin = zOrigin,
          .a = a,
          .b = b};
    Polygon(op, x, y, n);
}

void RasterQueue::Text(const TextRenderer::Block& block, int x, int y, const SDL_Rect& clip, SDL_Color color, bool ink,
                       bool depthTested, float depth, bool writeOwner, uint32_t owner) {
    if (block.alpha.size() != static_cast<size_t>(block.w) * static_cast<size_t>(block.h)) return;
    const int x0 = std::max(x, clip.x), x1 = std::min(x + block.w, clip.x + clip.w);
    if (x0 >= x1) return;
    Add({.kind = Kind::Text,
         .writeOwner = writeOwner,
         .ink = ink,
         .depthTested = depthTested,
         .clip = clip,
         .color = color,
         .owner = owner,
         .block = &block,
         .x = x,
         .y = y,
         .depth = depth},
        y, y + block.h);
}

void RasterQueue::Rect(const SDL_Rect& area, Uint32 argb, bool paint, bool clearOwners) {
    if (!paint && !clearOwners) return;
    Add({.kind = Kind::Rect, .writeOwner = clearOwners, .paint = paint, .clip = area, .argb = argb}, area.y,
        area.y + area.h);
}

void RasterQueue::ResetDepth(const SDL_Rect& area) {
    Add({.kind = Kind::ResetDepth, .clip = area}, area.y, area.y + area.h);
}

void RasterQueue::RunOp(const RasterTarget& t, const Op& op, const SDL_Rect& clip) const {
    switch (op.kind) {
        case Kind::Fill: {
            const raster::SpanPaint paint(op.color);
            const int32_t *xs = xs_.data() + op.first, *ys = ys_.data() + op.first;
            const int n = static_cast<int>(op.n);
            if (op.writeOwner) {
                uint32_t* const owner = t.owners;
                const size_t w = static_cast<size_t>(t.width);
                const uint32_t id = op.owner;
                raster::ConvexRows<true>(
                    xs, ys, n, clip, [&](int y, int x0, int x1) __attribute__((always_inline)) {
                        paint.Row(Row(t, y) + x0, x1 - x0);
                        std::fill_n(owner + static_cast<size_t>(y) * w + x0, x1 - x0, id);
                    });
            } else {
                raster::ConvexRows<true>(
                    xs, ys, n, clip, [&](int y, int x0, int x1) __attribute__((always_inline)) {
                        paint.Row(Row(t, y) + x0, x1 - x0);
                    });
            }
            return;
        }
        case Kind::Depth: {
            const int32_t *xs = xs_.data() + op.first, *ys = ys_.data() + op.first;
            const int n = static_cast<int>(op.n);
            WithFlags(
                [&](auto blend, auto write, auto owner) {
                    DepthRows<decltype(blend)::value, decltype(write)::value, decltype(owner)::value>(
                        t, xs, ys, n, clip, op.color, op.zOrigin, op.a, op.b, op.inside, op.owner);
                },
                op.blend, op.writeDepth, op.writeOwner);
            return;
        }
        case Kind::Text: {
            const SDL_Color c = op.color;
            const bool mod = !(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255);
            WithFlags(
                [&](auto tinted, auto tested, auto owner) {
                    BlendText<decltype(tinted)::value, decltype(tested)::value, decltype(owner)::value>(
                        t, *op.block, op.x, op.y, clip, c, op.ink, op.depth, op.owner);
                },
                mod, op.depthTested, op.writeOwner);
            return;
        }
        case Kind::Rect: {
            const size_t w = static_cast<size_t>(t.width);
            const raster::SpanPaint paint(SDL_Color{static_cast<Uint8>(op.argb >> 16), static_cast<Uint8>(op.argb >> 8),
                                                    static_cast<Uint8>(op.argb), 255});
            for (int y = clip.y; y < clip.y + clip.h; ++y) {
                if (op.paint) paint.Row(Row(t, y) + clip.x, clip.w);
                if (op.writeOwner && t.owners)
                    std::fill_n(t.owners + static_cast<size_t>(y) * w + static_cast<size_t>(clip.x), clip.w, 0u);
            }
            return;
        }
        case Kind::ResetDepth: {
            const size_t w = static_cast<size_t>(t.width), cols = static_cast<size_t>(clip.w);
            float* row = t.depth + static_cast<size_t>(clip.y) * w + static_cast<size_t>(clip.x);
            if (cols == w) ZeroFloats(row, w * static_cast<size_t>(clip.h));
            else
                for (int y = 0; y < clip.h; ++y, row += w) ZeroFloats(row, cols);
            return;
        }
    }
}

void RasterQueue::RunBand(const RasterTarget& t, int band) const {
    const int from = band * bandRows_, to = std::min(from + bandRows_, t.height);
    for (uint32_t index : bands_[static_cast<size_t>(band)]) {
        const Op& op = ops_[index];
        const SDL_Rect clip = Rows(op.clip, from, to);
        if (clip.h > 0) RunOp(t, op, clip);
    }
}

void RasterQueue::SetThreaded(bool on) { threaded.store(on, std::memory_order_relaxed); }

void RasterQueue::Run(const RasterTarget& target) {
    const int bands = std::min(usedBands_, (target.height + bandRows_ - 1) / bandRows_);
    if (ops_.empty()) {
    } else if (threaded.load(std::memory_order_relaxed)) {
        BandWorkers::Get().Run(bands, [&](int band) { RunBand(target, band); });
    } else {
        for (int band = 0; band < bands; ++band) RunBand(target, band);
    }
    ops_.clear();
    xs_.clear();
    ys_.clear();
    for (int band = 0; band < usedBands_; ++band) bands_[static_cast<size_t>(band)].clear();
    usedBands_ = 0;
}

}  // namespace platform::desktop
