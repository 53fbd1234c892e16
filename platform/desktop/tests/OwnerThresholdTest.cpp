// The owner buffer's threshold: paint from 230/255 opaque up takes the pixels it covers; paint just
// below is a veil, and what it veils keeps them. Screen paint and depth-tested world paint alike.
#include <gtest/gtest.h>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/tests/DrawItems.h"

using namespace platform;
using namespace platform::desktop;
using namespace drawitems;

namespace {

using K = DrawItem::Kind;

// The owner of the screen's centre after an opaque item (1) and, over it, one of `alpha` / 255 (2).
uint32_t OwnerUnder(int alpha, bool world) {
    const Color base{0, 0, 1, 1}, over{1, 0, 0, alpha / 255.0f};
    DrawList l;
    if (world) {
        l.cameras = {Perspective()};
        DrawMesh far;  // only makes the camera one that draws meshes, so its sprites are depth-tested
        far.world = glm::translate(Matrix4x4(1.0f), Vector3{0, -6, -20});
        l.meshes = {far};
        l.sprites = {Square({0, 0, -1}, 3, base), Square({0, 0, 0}, 2, over)};
        l.order = {{K::Mesh, 0}, {K::Sprite, 0}, {K::Sprite, 1}};
    } else {
        l.quads = {Box({200, 500}, {520, 780}, base), Box({260, 560}, {460, 720}, over)};
        l.order = {{K::Quad, 0}, {K::Quad, 1}};
    }
    OffscreenFrame f;
    PixelOwners owners;
    EXPECT_TRUE(f.Render(l, &owners));
    const int x = W / 2, y = H / 2;
    EXPECT_NE(f.PixelRGB(x, y), 0x0000FFu) << "the paint of alpha " << alpha << " shows";
    return owners.owner[static_cast<size_t>(y) * W + x] - (world ? 1 : 0);  // world: the mesh is item 1
}

}  // namespace

TEST(OwnerThreshold, PaintFrom230Of255TakesThePixelsAndJustBelowVeilsThem) {
    for (bool world : {false, true}) {
        SCOPED_TRACE(world ? "world sprites" : "UI quads");
        EXPECT_EQ(OwnerUnder(229, world), 1u);
        EXPECT_EQ(OwnerUnder(230, world), 2u);
        EXPECT_EQ(OwnerUnder(231, world), 2u);
    }
}
