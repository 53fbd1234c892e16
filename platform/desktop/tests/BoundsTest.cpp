// Inputs a frame can hold but no screen can show: coordinates at infinity, texts far larger than
// the canvas, and small faces drawn without an owner buffer. Each draws what can show, quickly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/desktop/tests/DrawItems.h"

using namespace platform;
using namespace platform::desktop;
using namespace drawitems;

namespace {

using K = DrawItem::Kind;

size_t LitPixels(const OffscreenFrame& f) {
    size_t n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += f.PixelRGB(x, y) != 0;
    return n;
}

DrawList ScreenText(Vector2 min, Vector2 max, std::string text, float size = 40) {
    DrawList l;
    DrawText t;
    t.rectMin = min;
    t.rectMax = max;
    t.text = std::move(text);
    t.fontSize = size;
    t.color = Color::white();
    t.alignH = 0;
    t.alignV = 0;
    l.texts = {t};
    l.order = {{K::Text, 0}};
    return l;
}

}  // namespace

// A rect corner at infinity places nothing; a huge finite one still shows its text from its start.
TEST(DesktopBounds, TextRectsBeyondReach) {
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 min, max;
        bool shows;
    } cases[] = {
        {{100, 100}, {inf, 1200}, false},    {{-inf, 100}, {600, 1200}, false}, {{100, nan}, {600, 1200}, false},
        {{100, 100}, {3.4e38f, 1200}, true}, {{100, 100}, {1e30f, 1200}, true}, {{100, -1e30f}, {600, 1200}, true},
    };
    for (const Case& c : cases) {
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(ScreenText(c.min, c.max, "Score 12")));
        EXPECT_EQ(LitPixels(f) > 50, c.shows) << c.min.x << "," << c.min.y << " " << c.max.x << "," << c.max.y;
    }
}

// A line thousands of characters long at a large size, or thousands of lines, become a block of a
// few canvases at most, keeping the text's start as drawn in full.
TEST(DesktopBounds, HugeTextBlocksAreCutToTheirStart) {
    OffscreenFrame f;
    ASSERT_TRUE(f.ok());
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    TextRenderer& text = f.renderer()->text();
    const TextRenderer::Block& start = text.Get("Go ahead", 255, false, 0, 0);
    ASSERT_GT(start.w, 0);
    const int startW = start.w, startH = start.h;
    const std::vector<uint8_t> startAlpha = start.alpha;
    struct Case {
        std::string text;
        int size, wrap;
    } cases[] = {
        {"Go ahead" + std::string(8192, '.'), 255, 0},
        {[] {
             std::string s = "Go ahead";
             for (int i = 0; i < 1500; ++i) s += " .";
             return s;
         }(),
         255, 100000},
        {[] {
             std::string s = "Go ahead";
             for (int i = 0; i < 5000; ++i) s += "\nline";
             return s;
         }(),
         255, 0},
        {"Go ahead " + std::string(3000, 'W'), 255, 0},
    };
    for (const Case& c : cases) {
        const TextRenderer::Block& b = text.Get(c.text, c.size, false, c.wrap, 0);
        ASSERT_GT(b.w, 0);
        EXPECT_LE(b.w, TextRenderer::kMaxBlockSide);
        EXPECT_LE(b.h, TextRenderer::kMaxBlockSide);
        EXPECT_LE(int64_t(b.w) * b.h, int64_t(TextRenderer::kMaxBlockPixels) + int64_t(b.w) * c.size * 2);
        ASSERT_GE(b.w, startW / 2);
        ASSERT_GE(b.h, startH);
        // The first word's pixels are those of the word alone (up to its last column, where the
        // next glyph may touch).
        for (int y = 0; y < startH; ++y)
            for (int x = 0; x < startW * 3 / 4; ++x)
                ASSERT_EQ(b.alpha[size_t(y) * b.w + x], startAlpha[size_t(y) * startW + x])
                    << c.text.size() << " " << x << "," << y << " " << b.w << "x" << b.h << " " << startW << "x"
                    << startH;
    }
}

// Faces a few pixels wide drawn with and without owners give the same pixels (the row walk of a
// frame without owners has no owner row to step).
TEST(DesktopBounds, SmallOpaqueFacesWithoutOwners) {
    DrawList l;
    l.cameras = {Perspective()};
    for (int i = 0; i < 40; ++i) {
        DrawMesh m;
        const float s = 0.03f + 0.005f * float(i % 8);
        m.world = glm::scale(glm::rotate(glm::translate(Matrix4x4(1.0f), Vector3{-3.0f + 0.15f * i, 0.1f * (i % 7), 0}),
                                         0.3f * i, Vector3{1, 1, 0}),
                             Vector3{s, s, s});
        m.color = {0.2f + 0.02f * i, 0.5f, 0.8f, 1};
        l.meshes.push_back(m);
        l.order.push_back({K::Mesh, uint32_t(i)});
    }
    OffscreenFrame plain, owned;
    PixelOwners owners;
    ASSERT_TRUE(plain.Render(l));
    ASSERT_TRUE(owned.Render(l, &owners));
    size_t lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_EQ(plain.PixelRGB(x, y), owned.PixelRGB(x, y)) << x << "," << y;
            lit += owners.owner[size_t(y) * W + x] != PixelOwners::kNone;
        }
    EXPECT_GT(lit, 200u);
}

// A UI image with a concave custom outline covers what the polygon covers and not the rest of its
// rect (an L: its notch stays bare).
TEST(DesktopQuadOutline, ConcaveOutlineFillsOnlyThePolygon) {
    static const std::vector<Vector2> ell = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.0f},
                                             {0.0f, 0.0f},   {0.0f, 0.5f},  {-0.5f, 0.5f}};
    DrawList l;
    DrawQuad q;
    // A 200x200 rect from (100, 100) (y up), rotated corners not needed.
    q.corners[0] = {100, 100};
    q.corners[1] = {300, 100};
    q.corners[2] = {300, 300};
    q.corners[3] = {100, 300};
    q.color = Color::white();
    q.shape = SpriteShape::Custom;
    q.outline = &ell;
    l.quads = {q};
    l.order = {{K::Quad, 0}};
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(l));
    auto lit = [&](float x, float y) { return f.PixelRGB(int(x), H - 1 - int(y)) != 0; };  // y up
    for (float x = 105; x < 300; x += 10)
        for (float y = 105; y < 300; y += 10) {
            const bool inside = x < 200 || y < 200;
            EXPECT_EQ(lit(x, y), inside) << x << "," << y;
        }
    EXPECT_FALSE(lit(95, 150));
    EXPECT_FALSE(lit(150, 305));
}
