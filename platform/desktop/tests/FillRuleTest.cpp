// The top-left fill rule, pinned pixel by pixel: a centre on a top or left edge belongs to the shape,
// one on a bottom or right edge does not, so shapes laid edge to edge on pixel centres cover each pixel
// once. Rows are counted from the top, as the raster (and an image file) has them; the UI's y-up
// points are turned into those rows by the frame.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/Raster.h"

using namespace platform;
using namespace platform::desktop;

namespace {

constexpr int H = 1280;          // the canvas height that rows count down from
using Px = std::pair<int, int>;  // (column, row), rows down from the top

// How often each pixel is covered by the polygons (corners in pixels, top-left origin, rows down).
std::map<Px, int> Coverage(const std::vector<std::vector<Vector2>>& polys) {
    std::map<Px, int> out;
    const SDL_Rect clip{0, 0, 400, 400};
    for (const auto& p : polys) {
        std::vector<int32_t> X, Y;
        for (Vector2 c : p) {
            X.push_back(raster::ToFixed(c.x));
            Y.push_back(raster::ToFixed(c.y));
        }
        raster::ConvexRows<true>(X.data(), Y.data(), static_cast<int>(p.size()), clip, [&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x) ++out[{x, y}];
        });
    }
    return out;
}

// Every pixel of columns [c0, c1) and rows [r0, r1), each once.
std::map<Px, int> Block(int c0, int c1, int r0, int r1) {
    std::map<Px, int> out;
    for (int y = r0; y < r1; ++y)
        for (int x = c0; x < c1; ++x) out[{x, y}] = 1;
    return out;
}

std::vector<Vector2> Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

// Edges on pixel centres: x from 20.5 to 30.5 and y from 100.5 to 110.5 cover columns 20..29 and rows
// 100..109 (the top row's and left column's centres lie on the edges and belong in; the bottom's and
// right's do not). A rule turned over on either axis would give rows 101..110 or columns 21..30.
TEST(FillRule, EdgesOnPixelCentresTakeTheTopAndLeftRowsOnly) {
    const std::map<Px, int> want = Block(20, 30, 100, 110);
    EXPECT_EQ(Coverage({Rect(20.5f, 100.5f, 30.5f, 110.5f)}), want) << "a quad";
    // The same square as two triangles (both windings, either diagonal): the same pixels, once each.
    EXPECT_EQ(Coverage({{{20.5f, 100.5f}, {30.5f, 100.5f}, {30.5f, 110.5f}},
                        {{20.5f, 100.5f}, {30.5f, 110.5f}, {20.5f, 110.5f}}}),
              want)
        << "two triangles";
    EXPECT_EQ(Coverage({{{20.5f, 100.5f}, {20.5f, 110.5f}, {30.5f, 100.5f}},
                        {{30.5f, 100.5f}, {20.5f, 110.5f}, {30.5f, 110.5f}}}),
              want)
        << "two triangles, the other diagonal and winding";
    // Edges a hair off the centres take or leave those rows and columns whole.
    EXPECT_EQ(Coverage({Rect(20.49f, 100.49f, 30.51f, 110.51f)}), Block(20, 31, 100, 111));
    EXPECT_EQ(Coverage({Rect(20.51f, 100.51f, 30.49f, 110.49f)}), Block(21, 30, 101, 110));
}

// A slanted edge through pixel centres: the centres on it belong to the triangle it is a left edge of.
TEST(FillRule, ACentreOnASlantedEdgeBelongsToTheShapeOnItsRight) {
    // The square 0.5..20.5 cut along its diagonal through the centres (k + 0.5, k + 0.5).
    const std::vector<Vector2> lower = {{0.5f, 0.5f}, {20.5f, 20.5f}, {0.5f, 20.5f}};  // the diagonal: its right edge
    const std::vector<Vector2> upper = {{0.5f, 0.5f}, {20.5f, 0.5f}, {20.5f, 20.5f}};  // the diagonal: its left edge
    const std::map<Px, int> low = Coverage({lower}), up = Coverage({upper});
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(up.count({k, k}), 1u) << "diagonal centre " << k << " belongs to the triangle right of it";
        EXPECT_EQ(low.count({k, k}), 0u) << "diagonal centre " << k;
    }
    EXPECT_EQ(low.count({0, 19}), 1u);  // its left edge (x = 0.5) is in
    EXPECT_EQ(low.count({0, 20}), 0u);  // its bottom edge (y = 20.5) is out
    EXPECT_EQ(up.count({19, 0}), 1u);   // its top edge (y = 0.5) is in
    EXPECT_EQ(up.count({20, 0}), 0u);   // its right edge (x = 20.5) is out
    EXPECT_EQ(Coverage({lower, upper}), Block(0, 20, 0, 20));
}

// Quads laid edge to edge on half-pixel boundaries, of every width and height from 1 to 4 pixels and
// sheared so that the shared vertical edges slant through centres: each pixel of the whole once.
TEST(FillRule, QuadsEdgeToEdgeOnHalfPixelsCoverEachPixelOnce) {
    std::vector<std::vector<Vector2>> quads;
    std::vector<float> xs{10.5f}, ys{50.5f};
    for (int i = 0; i < 16; ++i) xs.push_back(xs.back() + 1 + i % 4);
    for (int j = 0; j < 12; ++j) ys.push_back(ys.back() + 1 + (j * 3) % 4);
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) quads.push_back(Rect(xs[i], ys[j], xs[i + 1], ys[j + 1]));
    const int c0 = 10, c1 = static_cast<int>(xs.back() - 0.5f), r0 = 50, r1 = static_cast<int>(ys.back() - 0.5f);
    EXPECT_EQ(Coverage(quads), Block(c0, c1, r0, r1)) << "axis-aligned";

    // A strip of parallelograms whose shared edges step one column per row: each shared edge passes
    // through a pixel centre on every row.
    quads.clear();
    for (int i = 0; i < 8; ++i) {
        const float x = 100.5f + 5.0f * i;
        quads.push_back({{x, 200.5f}, {x + 5, 200.5f}, {x + 15, 210.5f}, {x + 10, 210.5f}});
    }
    std::map<Px, int> want;
    for (int y = 200; y < 210; ++y)
        for (int x = 100 + (y - 200); x < 140 + (y - 200); ++x) want[{x, y}] = 1;
    EXPECT_EQ(Coverage(quads), want) << "sheared";
}

// The frame's own path from a UI quad in y-up screen points to pixel rows: the quad from y = H - 110.5
// up to H - 100.5 (screen points) and x 20.5..30.5 lights rows 100..109 and columns 20..29 of the image.
TEST(FillRule, AUiQuadOnPixelCentresLightsTheRowsItNames) {
    DrawQuad q;
    q.corners[0] = {20.5f, H - 110.5f};
    q.corners[1] = {30.5f, H - 110.5f};
    q.corners[2] = {30.5f, H - 100.5f};
    q.corners[3] = {20.5f, H - 100.5f};
    q.color = Color::white();
    DrawList l;
    l.quads = {q};
    l.order = {{DrawItem::Kind::Quad, 0}};
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(l));
    std::set<Px> lit;
    for (int y = 90; y < 120; ++y)
        for (int x = 10; x < 40; ++x)
            if (f.PixelRGB(x, y) != 0) lit.insert({x, y});
    std::set<Px> want;
    for (auto& [p, n] : Block(20, 30, 100, 110)) want.insert(p);
    EXPECT_EQ(lit, want);
}
