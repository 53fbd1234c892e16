// A masked UI item's scissor: the pixels whose centres lie in the mask's box, an edge counted as the
// fill rule counts it, so an image the size of its mask paints exactly what the mask lets through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/tests/DrawItems.h"

using namespace platform;
using namespace platform::desktop;
using namespace drawitems;

namespace {

// The pixels (top-left rows) owned by the list's only item, as a mask over the screen.
std::vector<bool> Painted(const DrawQuad& q) {
    DrawList l;
    l.quads = {q};
    l.order = {{DrawItem::Kind::Quad, 0}};
    OffscreenFrame f;
    PixelOwners o;
    EXPECT_TRUE(f.Render(l, &o));
    std::vector<bool> out(static_cast<size_t>(W) * H);
    int unlike = 0;  // colour and owners are cut alike
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y) * W + x;
            out[i] = o.owner[i] == 1;
            unlike += f.PixelRGB(x, y) != (out[i] ? 0xFF0000u : 0u);
        }
    EXPECT_EQ(unlike, 0);
    return out;
}

}  // namespace

TEST(MaskClip, AQuadCutToABoxPaintsWhatAQuadOfThatBoxPaints) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const DrawQuad screen = Box({-50, -50}, {W + 50, H + 50}, {1, 0, 0, 1});
    struct Case {
        const char* what;
        Vector2 min, max;
        bool empty;
    };
    const Case cases[] = {
        {"whole pixels", {100, 200}, {300, 400}, false},
        {"edges on pixel centres", {10.5f, 20.5f}, {30.5f, 40.5f}, false},
        {"edges between", {10.25f, 20.75f}, {30.8f, 40.1f}, false},
        {"across the screen's corner", {-20, -20}, {40, 60}, false},
        {"thinner than a pixel's centre", {100.6f, 100}, {101.4f, 200}, true},
        {"inverted", {300, 400}, {100, 200}, true},
        {"off the screen", {-500, 100}, {-100, 300}, true},
        {"not a number", {nan, 100}, {300, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawQuad cut = screen;
        cut.clipped = true;
        cut.clipMin = c.min;
        cut.clipMax = c.max;
        const std::vector<bool> got = Painted(cut);
        if (c.empty) EXPECT_EQ(std::count(got.begin(), got.end(), true), 0);
        else EXPECT_EQ(got, Painted(Box(c.min, c.max, {1, 0, 0, 1})));
    }
    // A box without end cuts nothing of the quad.
    DrawQuad all = screen;
    all.clipped = true;
    all.clipMin = {-inf, -inf};
    all.clipMax = {inf, inf};
    EXPECT_EQ(Painted(all), Painted(screen));
}
