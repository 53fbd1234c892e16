#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/TextRenderer.h"

namespace platform::desktop {

// What a frame's rows are written into: the ARGB surface, the depth buffer beside it and, when a
// layout check asks, the owner buffer (each width * height, rows down).
struct RasterTarget {
    Uint8* pixels = nullptr;
    size_t pitch = 0;
    float* depth = nullptr;
    uint32_t* owners = nullptr;  // null: no owners recorded
    int width = 0, height = 0;
};

// The pixel work of a frame, recorded in the order the frame draws and then written band by band:
// each band of rows takes every operation that reaches it, in that order, while its colour, depth
// and owners stay in the core's cache, and bands go to worker threads side by side. A pixel sees
// the same operations in the same order as when drawn one by one, and every row is cut from the
// same exact edge bounds and depths whichever band it falls in, so the picture is the same to the
// bit.
class RasterQueue {
public:
    // `bandRows`: rows per band (a test may draw one frame in several band heights).
    explicit RasterQueue(int bandRows = kBandRows) : bandRows_(bandRows > 0 ? bandRows : kBandRows) {}
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    // A convex polygon of `n` fixed-point corners (Raster.h) in one colour, cut to `clip`; the
    // owner buffer takes `owner` where it paints when `writeOwner`.
    void Fill(const int32_t* x, const int32_t* y, int n, const SDL_Rect& clip, SDL_Color color, bool writeOwner,
              uint32_t owner);
    // The same against the depth buffer: a pixel is painted where zOrigin + a x + b y (its centre)
    // is at least the buffer's, which takes it when `writeDepth`. `inside`: the polygon lies a
    // pixel within the clip's sides and eight before the row's end (no column needs clamping).
    void DepthFill(const int32_t* x, const int32_t* y, int n, const SDL_Rect& clip, SDL_Color color, float zOrigin,
                   float a, float b, bool writeDepth, bool inside, bool writeOwner, uint32_t owner);
    // A text block's glyph coverage blended in at (x, y), cut to `clip`, with the colour and alpha
    // modulation of the renderer's own copy; with `depthTested`, only where `depth` is as near as
    // the buffer. The owner buffer takes `owner` under its ink when `writeOwner` and `ink`. The
    // block must live until Run.
    void Text(const TextRenderer::Block& block, int x, int y, const SDL_Rect& clip, SDL_Color color, bool ink,
              bool depthTested, float depth, bool writeOwner, uint32_t owner);
    // A rectangle set to one ARGB value (when `paint`) and its owners to none (when `clearOwners`).
    void Rect(const SDL_Rect& area, Uint32 argb, bool paint, bool clearOwners);
    // A rectangle of the depth buffer set to the farthest depth (0).
    void ResetDepth(const SDL_Rect& area);

    bool empty() const { return ops_.empty(); }
    // Writes everything recorded into `target` and empties the queue.
    void Run(const RasterTarget& target);

    // Whether bands may go to worker threads (on by default). A coverage-guided fuzzer turns them
    // off: every thread bumping the same coverage counters makes each run several times slower.
    static void SetThreaded(bool on);

    // Rows per band: a band's colour, depth and owners fit a core's cache.
    static constexpr int kBandRows = 64;
    // A frame's work, weighed per pixel it may reach (a plain opaque pixel weighs 1, a blended or
    // depth-tested one more) plus kWorkPerOp for each op's setup (a frame of many small triangles
    // is more than its pixels), is shared by one thread for each whole share of this size: about a
    // third of a millisecond on one core. A worker costs more CPU than its wake-up (it takes rows
    // and ops that are in another core's cache), so a frame of about a millisecond wakes one, and a
    // small 2D frame stays on the drawing thread.
    static constexpr uint64_t kWorkPerThread = 4000000;
    static constexpr uint64_t kWorkPerOp = 1000;

private:
    enum class Kind : uint8_t { Fill, Depth, Text, Rect, ResetDepth };
    struct Op {
        Kind kind = Kind::Fill;
        bool writeOwner = false, writeDepth = false, inside = false, blend = false, ink = false, depthTested = false,
             paint = false;
        SDL_Rect clip{0, 0, 0, 0};  // rows and columns it may write
        SDL_Color color{0, 0, 0, 0};
        uint32_t owner = 0;
        Uint32 argb = 0;            // Rect
        uint32_t first = 0, n = 0;  // corners in xs_/ys_
        float zOrigin = 0, a = 0, b = 0;
        const TextRenderer::Block* block = nullptr;
        int x = 0, y = 0;  // Text: where the block's top-left lands
        float depth = 0;   // Text
    };
    // Rows [y0, y1) of the op's clip are all it may touch; files it in the bands they cross.
    // Columns [x0, x1) likewise bound what it may touch (for the frame's work estimate).
    void Add(const Op& op, int y0, int y1, int x0, int x1);
    void Polygon(Op& op, const int32_t* x, const int32_t* y, int n);
    void RunBand(const RasterTarget& target, int band) const;
    void RunOp(const RasterTarget& target, const Op& op, const SDL_Rect& clip) const;
    // How many workers a frame of `work` wakes, before the pool's size caps it (0 or less: none).
    static int Helpers(uint64_t work);

    std::vector<Op> ops_;
    std::vector<int32_t> xs_, ys_;
    std::vector<std::vector<uint32_t>> bands_;  // per band, the ops that reach it, in order
    int bandRows_;
    int usedBands_ = 0;
    uint64_t work_ = 0;  // the recorded ops' pixels, weighed by kind
};

}  // namespace platform::desktop
