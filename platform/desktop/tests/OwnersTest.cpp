// The owner buffer: which item of the list painted each pixel last, written by the rows that paint.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/tests/DrawItems.h"

using namespace platform;
using namespace platform::desktop;
using namespace drawitems;

namespace {

using K = DrawItem::Kind;

DrawText WorldText(Vector3 at, const char* text = "HIDE") {
    DrawText t;
    t.camera = 0;
    t.position = at;
    t.world = glm::translate(Matrix4x4(1.0f), at);
    t.text = text;
    t.fontSize = 1;
    t.bold = true;
    t.color = Color::white();
    return t;
}

size_t Count(const PixelOwners& o, uint32_t id) { return std::count(o.owner.begin(), o.owner.end(), id); }

struct Rendered {
    OffscreenFrame frame;
    PixelOwners owners;
    explicit Rendered(const DrawList& l) { EXPECT_TRUE(frame.Render(l, &owners)); }
    uint32_t at(int x, int y) const { return owners.owner[static_cast<size_t>(y) * W + x]; }
};

}  // namespace

// The buffer is sized to the canvas, kNone under clears, and recording it changes no pixel.
TEST(PixelOwners, RecordingChangesNoPixelAndClearsOwnNothing) {
    DrawList l;
    l.cameras = {Perspective({0.2f, 0.4f, 0.8f, 1})};
    DrawMesh cube;
    cube.world = glm::rotate(Matrix4x4(1.0f), 0.5f, Vector3{1, 1, 0});
    l.meshes = {cube};
    l.sprites = {Square({2, 2, 0}, 1, {1, 0, 0, 0.5f})};
    l.texts = {WorldText({-1, 3, 0}, "Word")};
    l.quads = {Box({20, 20}, {200, 80}, {0, 1, 0, 1})};
    DrawText label;
    label.rectMin = {20, 20};
    label.rectMax = {200, 80};
    label.text = "Label";
    l.texts.push_back(label);
    l.order = {{K::Mesh, 0}, {K::Sprite, 0}, {K::Text, 0}, {K::Quad, 0}, {K::Text, 1}};
    Rendered r(l);
    ASSERT_EQ(r.owners.width, W);
    ASSERT_EQ(r.owners.height, H);
    ASSERT_EQ(r.owners.owner.size(), size_t(W) * H);
    OffscreenFrame plain;
    ASSERT_TRUE(plain.Render(l));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(plain.PixelRGB(x, y), r.frame.PixelRGB(x, y)) << x << "," << y;
    EXPECT_EQ(r.at(5, 5), PixelOwners::kNone);
    EXPECT_EQ(r.at(W / 2, H / 2), 1u);     // the cube
    EXPECT_EQ(Count(r.owners, 2), 0u);     // the translucent sprite owns nothing
    EXPECT_GT(Count(r.owners, 3), 100u);   // the world text's ink
    EXPECT_GT(Count(r.owners, 4), 5000u);  // the quad around its label
    EXPECT_GT(Count(r.owners, 5), 100u);   // the label's ink
}

// A world text of a camera with meshes is depth-tested at its anchor, whatever the list order: in
// front of a sprite listed after it, it shows; behind a cube listed before it, it is hidden.
TEST(PixelOwners, AWorldTextShowsOrHidesByDepthNotListOrder) {
    DrawMesh far;
    far.world = glm::translate(Matrix4x4(1.0f), Vector3{0, -6, -20});  // only makes it a 3D camera
    {
        DrawList l;
        l.cameras = {Perspective()};
        l.meshes = {far};
        l.texts = {WorldText({0, 0, 2})};
        l.sprites = {Square({0, 0, 0}, 4, {0, 0, 1, 1})};
        l.order = {{K::Mesh, 0}, {K::Text, 0}, {K::Sprite, 0}};
        Rendered r(l);
        const size_t ink = Count(r.owners, 2);
        EXPECT_GT(ink, 200u) << "the text in front shows";
        EXPECT_GT(Count(r.owners, 3), 1000u) << "the sprite around it";
        // Every ink pixel of the white text is light in the picture too.
        for (size_t i = 0; i < r.owners.owner.size(); ++i)
            if (r.owners.owner[i] == 2) {
                ASSERT_GE((r.frame.PixelRGB(int(i % W), int(i / W)) >> 16) & 255, 127u);
            }
    }
    {
        DrawList l;
        l.cameras = {Perspective()};
        DrawMesh cube;
        cube.world = glm::scale(Matrix4x4(1.0f), Vector3{4, 4, 1});
        cube.color = {0, 0, 1, 1};
        l.meshes = {cube};
        l.texts = {WorldText({0, 0, -3})};
        l.order = {{K::Mesh, 0}, {K::Text, 0}};
        Rendered r(l);
        EXPECT_EQ(Count(r.owners, 2), 0u) << "the text behind the cube is hidden";
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (r.at(x, y) == 1) {
                    ASSERT_LT((r.frame.PixelRGB(x, y) >> 16) & 255, 20u) << x << "," << y;
                }
        // Moved in front of the cube, the same text shows over it.
        l.texts[0] = WorldText({0, 0, 1});
        Rendered front(l);
        EXPECT_GT(Count(front.owners, 2), 200u);
        // After the pass has ended (a line between, as the engine lists them), the text still
        // tests against what the pass left.
        DrawLine line;
        line.points = {{-3, -3, 3}, {3, -3, 3}};
        l.lines = {line};
        l.order = {{K::Mesh, 0}, {K::Line, 0}, {K::Text, 0}};
        l.texts[0] = WorldText({0, 0, -3});
        Rendered after(l);
        EXPECT_EQ(Count(after.owners, 3), 0u) << "hidden after the pass";
        EXPECT_GT(Count(after.owners, 2), 0u) << "the line";
        l.texts[0] = WorldText({0, 0, 1});
        Rendered afterFront(l);
        EXPECT_GT(Count(afterFront.owners, 3), 200u) << "shown after the pass";
    }
}

// Screen paint: a quad over a text takes the pixels it covers; a translucent one (alpha 0.5)
// changes the colour but not the owner.
TEST(PixelOwners, OpaquePaintTakesPixelsAndTranslucentPaintDoesNot) {
    DrawText t;
    t.rectMin = {100, 600};
    t.rectMax = {620, 700};
    t.text = "OWNERS OWNERS";
    t.fontSize = 60;
    t.bold = true;
    DrawList l;
    l.texts = {t};
    l.quads = {Box({100, 600}, {360, 700}, {0, 0.5f, 0, 1}), Box({360, 600}, {620, 700}, {0.5f, 0, 0, 0.5f})};
    l.order = {{K::Text, 0}, {K::Quad, 0}, {K::Quad, 1}};
    Rendered r(l);
    const int top = H - 700, bottom = H - 600;
    size_t leftText = 0, rightText = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 100; x < 620; ++x) {
            const uint32_t o = r.at(x, y);
            if (x < 360) {
                ASSERT_EQ(o, 2u) << x << "," << y;
            } else {
                ASSERT_NE(o, 3u) << x << "," << y;
                rightText += o == 1;
            }
            leftText += x < 360 && o == 1;
        }
    EXPECT_EQ(leftText, 0u);
    EXPECT_GT(rightText, 300u) << "the text under the translucent quad keeps its ink";
    // Ink is where coverage is at least half: white on black through the red tint, the red channel
    // there is at least half way up.
    for (int y = top; y < bottom; ++y)
        for (int x = 360; x < 620; ++x)
            if (r.at(x, y) == 1) {
                ASSERT_GE((r.frame.PixelRGB(x, y) >> 16) & 255, 127u);
            }
}

// A camera clearing its viewport hands those pixels back to no one; a viewport cuts its paint and
// its owners alike.
TEST(PixelOwners, ClearsResetAndViewportsCutOwners) {
    DrawList l;
    DrawCamera full = Perspective(), right = Perspective({0.3f, 0.3f, 0.3f, 1});
    right.viewportX = 0.5f;
    right.viewportW = 0.5f;
    DrawCamera left = Perspective();
    left.clears = false;
    left.viewportW = 0.5f;
    l.cameras = {full, right, left};
    DrawSprite big = Square({0, 0, 0}, 40, {1, 1, 0, 1});
    l.sprites = {big, big};
    l.sprites[1].camera = 2;
    l.sprites[1].color = {0, 1, 1, 1};
    l.order = {{K::Sprite, 0}, {K::Sprite, 1}};
    Rendered r(l);
    for (int y = 0; y < H; y += 5)
        for (int x = 0; x < W; x += 5) {
            const uint32_t want = x < W / 2 ? 2u : PixelOwners::kNone;
            ASSERT_EQ(r.at(x, y), want) << x << "," << y;
        }
}
