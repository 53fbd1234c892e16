#include "platform/desktop/RasterQueue.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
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

// How many processors this process may use: the cores it may run on, fewer when its control group
// has a CPU quota (a container given two CPUs of a large machine).
int UsableCores() {
    int cores = 1;
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = std::max(1, CPU_COUNT(&set));
    if (std::FILE* f = std::fopen("/sys/fs/cgroup/cpu.max", "r")) {
        char quota[32] = {};
        long long period = 0;
        if (std::fscanf(f, "%31s %lld", quota, &period) == 2 && std::strcmp(quota, "max") != 0 && period > 0) {
            const long long q = std::atoll(quota);
            if (q > 0) cores = static_cast<int>(std::min<long long>(cores, (q + period - 1) / period));
        }
        std::fclose(f);
    }
    return cores;
}

// Worker threads that take a frame's bands side by side with the thread that drew it. One set
// for the process: frames are drawn one at a time, on one thread. Each worker sleeps on its own
// condition, so a frame wakes only the workers its work pays for; a sleeping worker costs nothing
// (a semaphore's wait would first spin and yield the core several times, a context switch each on
// a busy machine).
class BandWorkers {
public:
    static BandWorkers& Get() {
        static std::once_flag hooked;
        std::call_once(hooked, [] { pthread_atfork(nullptr, nullptr, [] { current = nullptr; }); });
        if (!current) current = new BandWorkers();
        return *current;
    }

    int size() const { return static_cast<int>(slots_.size()); }

    // Calls work(i) for each i in [0, count), spread over this thread and up to `helpers`
    // workers; returns when all are done.
    template <class Work>
    void Run(int count, int helpers, const Work& work) {
        helpers = std::min({helpers, size(), count - 1});
        if (helpers <= 0) {
            for (int i = 0; i < count; ++i) work(i);
            return;
        }
        job_ = [&work](int i) { work(i); };
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            busy_ = helpers;
        }
        for (int i = 0; i < helpers; ++i) {
            Slot& slot = *slots_[static_cast<size_t>(i)];
            {
                std::lock_guard<std::mutex> lock(slot.mutex);
                slot.go = true;
            }
            slot.wake.notify_one();
        }
        Take();
        // Every band is taken: a worker not yet running (a busy machine has not scheduled it) is
        // called off rather than waited for.
        int recalled = 0;
        for (int i = 0; i < helpers; ++i) {
            Slot& slot = *slots_[static_cast<size_t>(i)];
            std::lock_guard<std::mutex> lock(slot.mutex);
            if (slot.go) {
                slot.go = false;
                ++recalled;
            }
        }
        std::unique_lock<std::mutex> lock(mutex_);
        busy_ -= recalled;
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::condition_variable wake;
        bool go = false;
        std::thread thread;
    };

    BandWorkers() {
        // At most four threads in all: a frame's rows are split finer than that for no gain.
        const int workers = std::clamp(UsableCores(), 1, 4) - 1;
        for (int i = 0; i < workers; ++i) {
            slots_.push_back(std::make_unique<Slot>());
            Slot* slot = slots_.back().get();
            slot->thread = std::thread([this, slot] { Loop(*slot); });
        }
    }

    void Take() {
        for (int i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) job_(i);
    }

    [[noreturn]] void Loop(Slot& slot) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(slot.mutex);
                slot.wake.wait(lock, [&] { return slot.go; });
                slot.go = false;
            }
            Take();
            std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }

    // A forked child has none of the threads: the pool it inherits is left alone (its locks may
    // be held by threads that are gone) and the child's next frame starts a pool of its own.
    static inline BandWorkers* current = nullptr;

    std::vector<std::unique_ptr<Slot>> slots_;
    std::mutex mutex_;
    std::condition_variable done_;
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

void RasterQueue::Add(const Op& op, int y0, int y1, int x0, int x1) {
    y0 = std::max(y0, op.clip.y);
    y1 = std::min(y1, op.clip.y + op.clip.h);
    if (y0 >= y1 || op.clip.w <= 0 || y0 < 0) return;
    const int last = (y1 - 1) / bandRows_;
    if (last >= static_cast<int>(bands_.size())) bands_.resize(static_cast<size_t>(last) + 1);
    usedBands_ = std::max(usedBands_, last + 1);
    const auto index = static_cast<uint32_t>(ops_.size());
    ops_.push_back(op);
    for (int band = y0 / bandRows_; band <= last; ++band) bands_[static_cast<size_t>(band)].push_back(index);
    work_ += kWorkPerOp;
    // The pixels it may reach, weighed by what a pixel of its kind costs to write.
    const int cols = std::min(x1, op.clip.x + op.clip.w) - std::max(x0, op.clip.x);
    if (cols <= 0) return;
    int weight = 1;
    switch (op.kind) {
        case Kind::Fill: weight = op.color.a == 255 ? 2 : 4; break;
        case Kind::Depth: weight = op.blend ? 6 : 3; break;
        case Kind::Text: weight = 6; break;
        case Kind::Rect:
        case Kind::ResetDepth: weight = 1; break;
    }
    work_ += static_cast<uint64_t>(y1 - y0) * static_cast<uint64_t>(cols) * static_cast<uint64_t>(weight);
}

void RasterQueue::Polygon(Op& op, const int32_t* x, const int32_t* y, int n) {
    if (n < 3) return;
    int32_t top = y[0], bottom = y[0], left = x[0], right = x[0];
    for (int i = 1; i < n; ++i) {
        top = std::min(top, y[i]);
        bottom = std::max(bottom, y[i]);
        left = std::min(left, x[i]);
        right = std::max(right, x[i]);
    }
    op.first = static_cast<uint32_t>(xs_.size());
    op.n = static_cast<uint32_t>(n);
    const size_t before = ops_.size();
    Add(op, raster::FirstCentreAtOrAfter(top), raster::FirstCentreAtOrAfter(bottom), raster::FirstCentreAtOrAfter(left),
        raster::FirstCentreAtOrAfter(right));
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
        y, y + block.h, x, x + block.w);
}

void RasterQueue::Rect(const SDL_Rect& area, Uint32 argb, bool paint, bool clearOwners) {
    if (!paint && !clearOwners) return;
    Add({.kind = Kind::Rect, .writeOwner = clearOwners, .paint = paint, .clip = area, .argb = argb}, area.y,
        area.y + area.h, area.x, area.x + area.w);
}

void RasterQueue::ResetDepth(const SDL_Rect& area) {
    Add({.kind = Kind::ResetDepth, .clip = area}, area.y, area.y + area.h, area.x, area.x + area.w);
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

int RasterQueue::Helpers(uint64_t work) {
    // One thread per whole share, the drawing thread first; the pool caps the rest.
    return static_cast<int>(std::min<uint64_t>(work / kWorkPerThread, 9)) - 1;
}

void RasterQueue::Run(const RasterTarget& target) {
    const int bands = std::min(usedBands_, (target.height + bandRows_ - 1) / bandRows_);
    // The pool starts with the first frame that pays for a worker: a process that draws only small
    // frames has no threads.
    const int helpers = ops_.empty() || bands < 2 || !threaded.load(std::memory_order_relaxed) ? 0 : Helpers(work_);
    if (helpers > 0) {
        BandWorkers::Get().Run(bands, helpers, [&](int band) { RunBand(target, band); });
    } else {
        for (int band = 0; band < bands; ++band) RunBand(target, band);
    }
    ops_.clear();
    xs_.clear();
    ys_.clear();
    for (int band = 0; band < usedBands_; ++band) bands_[static_cast<size_t>(band)].clear();
    usedBands_ = 0;
    work_ = 0;
}

}  // namespace platform::desktop
