// A frame's pixel work written band by band (and bands side by side on worker threads) is the
// frame written in one pass, to the bit: colour, depth and owners, whatever the band height,
// with polygons, depth-tested faces, texts, clears and depth resets crossing the bands' seams.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/desktop/Raster.h"
#include "platform/desktop/RasterQueue.h"

using namespace platform::desktop;

namespace {

constexpr int kW = 160, kH = 301;

struct Buffers {
    std::vector<Uint32> pixels = std::vector<Uint32>(static_cast<size_t>(kW) * kH, 0xFF000000u);
    std::vector<float> depth = std::vector<float>(static_cast<size_t>(kW) * kH, 0.0f);
    std::vector<uint32_t> owners = std::vector<uint32_t>(static_cast<size_t>(kW) * kH, 0);
    RasterTarget Target() {
        return {reinterpret_cast<Uint8*>(pixels.data()), kW * sizeof(Uint32), depth.data(), owners.data(), kW, kH};
    }
};

// One frame's work, the same for every queue: seeded polygons (some past the edges), opaque faces
// writing depth, transparent ones tested against it, texts plain, modulated and depth-tested, a
// camera clear in the middle and a depth reset of part of the screen.
void Record(RasterQueue& q, const TextRenderer::Block& block) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> px(-40 * raster::kSub, (kW + 40) * raster::kSub);
    std::uniform_int_distribution<int> py(-40 * raster::kSub, (kH + 40) * raster::kSub);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<float> slope(-0.004f, 0.004f), depth(0.1f, 0.9f);
    const SDL_Rect full{0, 0, kW, kH}, camera{10, 37, kW - 20, kH - 80};
    q.Rect(full, 0xFF336699u, true, true);
    for (int i = 0; i < 160; ++i) {
        const int n = 3 + i % 4;
        int32_t x[6], y[6];
        // A convex polygon: corners around a centre, in angle order.
        const int cx = px(rng), cy = py(rng), r = (8 + i % 60) * raster::kSub;
        for (int k = 0; k < n; ++k) {
            const float t = 6.2831853f * (static_cast<float>(k) + 0.3f * (i % 3)) / static_cast<float>(n);
            x[k] = cx + static_cast<int32_t>(static_cast<float>(r) * std::cos(t));
            y[k] = cy + static_cast<int32_t>(static_cast<float>(r) * std::sin(t));
        }
        const SDL_Color c{static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)),
                          static_cast<Uint8>(i % 5 == 0 ? 140 : 255)};
        const SDL_Rect& clip = i % 2 ? camera : full;
        const uint32_t owner = static_cast<uint32_t>(i + 1);
        switch (i % 4) {
            case 0: q.Fill(x, y, n, clip, c, c.a == 255, owner); break;
            case 1:
            case 2: {
                const bool opaque = c.a == 255;
                q.DepthFill(x, y, n, clip, c, depth(rng), slope(rng), slope(rng), opaque, false, opaque, owner);
                break;
            }
            case 3:
                q.Text(block, cx / raster::kSub, cy / raster::kSub, clip, c, true, i % 8 == 3, depth(rng), true, owner);
        }
        if (i == 80) {
            q.Rect(camera, 0xFF884422u, true, true);
            q.ResetDepth({20, 50, 90, 180});
        }
    }
    const SDL_Color white{255, 255, 255, 255};
    q.Text(block, 30, 60, full, white, true, false, 0, true, 999);
}

// Enough rounds of the frame's work that it pays for every worker the machine has.
constexpr int kRounds = 12;

Buffers Drawn(int bandRows, const TextRenderer::Block& block, int rounds = kRounds) {
    RasterQueue q(bandRows);
    Buffers b;
    for (int r = 0; r < rounds; ++r) Record(q, block);
    q.Run(b.Target());
    EXPECT_TRUE(q.empty());
    return b;
}

}  // namespace

TEST(RasterQueue, AFrameWrittenInBandsIsTheFrameWrittenInOnePass) {
    TextRenderer::Block block;
    block.w = 37;
    block.h = 71;  // taller than the smaller bands
    for (int i = 0; i < block.w * block.h; ++i)
        block.alpha.push_back(static_cast<uint8_t>(i * 7 % 300 > 255 ? 255 : i * 7 % 300));
    const Buffers whole = Drawn(kH, block);
    // The frame is not trivial: many colours, depths and owners.
    size_t painted = 0, deep = 0, owned = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) {
        painted += whole.pixels[i] != 0xFF336699u && whole.pixels[i] != 0xFF884422u;
        deep += whole.depth[i] != 0.0f;
        owned += whole.owners[i] != 0;
    }
    EXPECT_GT(painted, whole.pixels.size() / 3);
    EXPECT_GT(deep, whole.pixels.size() / 10);
    EXPECT_GT(owned, whole.pixels.size() / 3);
    for (int rows : {64, 7, 1, 300}) {
        const Buffers banded = Drawn(rows, block);
        EXPECT_EQ(banded.pixels, whole.pixels) << rows << " rows a band";
        EXPECT_EQ(0, std::memcmp(banded.depth.data(), whole.depth.data(), whole.depth.size() * sizeof(float)))
            << rows << " rows a band";
        EXPECT_EQ(banded.owners, whole.owners) << rows << " rows a band";
    }
    // With the worker threads turned off, the bands are written one after another.
    RasterQueue::SetThreaded(false);
    const Buffers serial = Drawn(7, block);
    RasterQueue::SetThreaded(true);
    EXPECT_EQ(serial.pixels, whole.pixels);
    EXPECT_EQ(serial.owners, whole.owners);
}

// Frames drawn back to back, large and small, each wake as many workers as their work pays for
// (a worker still asleep when the drawing thread has taken every band is called off): every frame
// is still written whole, and a worker late for one frame does not write into the next.
TEST(RasterQueue, FramesInARowAreEachWrittenWhole) {
    TextRenderer::Block block;
    block.w = 25;
    block.h = 40;
    block.alpha.assign(static_cast<size_t>(block.w) * block.h, 180);
    RasterQueue::SetThreaded(false);
    Buffers expected[2];
    const int rounds[2] = {kRounds, 2};
    for (int k = 0; k < 2; ++k) expected[k] = Drawn(kH, block, rounds[k]);
    RasterQueue::SetThreaded(true);
    RasterQueue q(16);
    for (int frame = 0; frame < 24; ++frame) {
        const int k = frame % 3 == 2 ? 1 : 0;
        Buffers b;
        for (int r = 0; r < rounds[k]; ++r) Record(q, block);
        q.Run(b.Target());
        ASSERT_EQ(b.pixels, expected[k].pixels) << "frame " << frame;
        ASSERT_EQ(b.owners, expected[k].owners) << "frame " << frame;
        ASSERT_EQ(0, std::memcmp(b.depth.data(), expected[k].depth.data(), b.depth.size() * sizeof(float)))
            << "frame " << frame;
    }
}

TEST(RasterQueue, NothingIsWrittenOutsideAnOpsClipOrBeforeRun) {
    RasterQueue q(16);
    Buffers b;
    const int32_t x[3] = {-100 * raster::kSub, 300 * raster::kSub, 50 * raster::kSub};
    const int32_t y[3] = {-100 * raster::kSub, -100 * raster::kSub, 400 * raster::kSub};
    const SDL_Rect clip{5, 20, 50, 40};
    q.Fill(x, y, 3, clip, SDL_Color{255, 0, 0, 255}, true, 5);
    EXPECT_EQ(b.pixels[static_cast<size_t>(30) * kW + 10], 0xFF000000u);  // not yet
    q.Run(b.Target());
    for (int py = 0; py < kH; ++py)
        for (int px = 0; px < kW; ++px) {
            const bool in = px >= 5 && px < 55 && py >= 20 && py < 60;
            const size_t i = static_cast<size_t>(py) * kW + px;
            ASSERT_EQ(b.pixels[i], in ? 0xFFFF0000u : 0xFF000000u) << px << "," << py;
            ASSERT_EQ(b.owners[i], in ? 5u : 0u) << px << "," << py;
        }
}

namespace {
int Threads() {
    int n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}
}  // namespace

// A process that forks after drawing keeps drawing in the child: the child does not wait for the
// parent's workers (it has none of them), starts a pool of its own for a frame that pays for one,
// and draws the same pixels. A small frame starts no thread.
TEST(RasterQueue, AForkedChildDrawsTheSameFrame) {
    TextRenderer::Block block;
    block.w = 20;
    block.h = 30;
    block.alpha.assign(static_cast<size_t>(block.w) * block.h, 200);
    const Buffers before = Drawn(64, block);  // the parent's pool is running now
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);  // a child waiting for workers it does not have is stopped, not left hanging
        const int alone = Threads();
        const Buffers small = Drawn(64, block, 1);
        const int afterSmall = Threads();
        const Buffers again = Drawn(64, block);
        const int afterLarge = Threads();
        int status = 0;
        if (again.pixels != before.pixels || again.owners != before.owners) status |= 1;
        if (afterSmall != alone) status |= 2;
        if (sysconf(_SC_NPROCESSORS_ONLN) > 1 && afterLarge <= alone) status |= 4;
        (void)small;
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    const int got = WEXITSTATUS(status);
    EXPECT_EQ(got & 1, 0) << "the child's frame differs";
    EXPECT_EQ(got & 2, 0) << "a small frame started threads";
    EXPECT_EQ(got & 4, 0) << "a large frame started no worker";
}
