// The road the decorator lays: each piece's end is the next piece's start (no gap, no overlap), and the
// white road as the renderer paints it while the camera follows the pen holds no lone pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/pen-levels/tests/PenFixture.h"
#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

namespace pen_levels::test {
namespace {

using namespace platform;

// The path pieces in the order they were laid.
std::vector<Transform*> Pieces() {
    std::vector<Transform*> out;
    if (GameObject* path = GameObject::Find("Path"))
        for (Transform* t : path->transform()->children())
            if (t->gameObject()->CompareTag("Fill")) out.push_back(t);
    return out;
}

// The corners of a piece's painted top, in the world, ordered along the piece's forward direction.
std::vector<Vector3> TopCorners(Transform* piece) {
    std::vector<Vector3> top;
    auto* r = piece->gameObject()->GetComponentInChildren<MeshRenderer>();
    if (!r || !r->filter() || !r->filter()->sharedMesh()) return top;
    const Mesh& mesh = *r->filter()->sharedMesh();
    std::vector<Vector3> world;
    if (mesh.primitive == PrimitiveMesh::Cube) {
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) world.push_back(r->transform()->TransformPoint(Vector3(x, 0.5f, z)));
    } else {
        for (const Vector3& v : mesh.vertices) world.push_back(r->transform()->TransformPoint(v));
    }
    float high = -1e9f;
    for (const Vector3& p : world) high = std::max(high, p.y);
    for (const Vector3& p : world)
        if (p.y > high - 1e-3f) top.push_back(p);
    const Vector3 f = piece->forward();
    std::sort(top.begin(), top.end(),
              [&](const Vector3& a, const Vector3& b) { return glm::dot(a, f) < glm::dot(b, f); });
    return top;
}

class RoadTest : public PenTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoadTest, EachPieceEndsWhereTheNextOneStarts) {
    LoadLevel(GetParam());
    const std::vector<Transform*> pieces = Pieces();
    ASSERT_GT(pieces.size(), 30u);
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::vector<Vector3> a = TopCorners(pieces[i]), b = TopCorners(pieces[i + 1]);
        ASSERT_EQ(a.size(), 4u) << "piece " << i;
        ASSERT_EQ(b.size(), 4u) << "piece " << i + 1;
        // The two far corners of one are the two near corners of the next.
        for (const Vector3& end : {a[2], a[3]}) {
            float nearest = 1e9f;
            for (const Vector3& start : {b[0], b[1]}) nearest = std::min(nearest, glm::distance(end, start));
            EXPECT_LT(nearest, 1e-3f) << "between pieces " << i << " and " << i + 1;
        }
        EXPECT_NEAR(glm::distance(b[0], b[1]), 5, 0.05f) << "the joint runs across the road, piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RoadTest, testing::Values("PX1", "PX30"));

// A pixel of the road's top (or what shows through it) whose four neighbours are road of one colour,
// but not its colour. The top: road two pixels around, which leaves out the thin bands of the road's
// sides along its edges.
int LonePixels(const desktop::OffscreenFrame& out, const desktop::PixelOwners& owners, const std::vector<bool>& road,
               const std::vector<bool>& under) {
    const int w = out.width(), h = out.height();
    auto ownerAt = [&](int x, int y) { return owners.owner[static_cast<size_t>(y * w + x)]; };
    auto roadAround = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const uint32_t o = ownerAt(x + dx, y + dy);
                if (o == desktop::PixelOwners::kNone || !road[o - 1]) return false;
            }
        return true;
    };
    int lone = 0;
    for (int y = 2; y + 2 < h; ++y)
        for (int x = 2; x + 2 < w; ++x) {
            const uint32_t o = ownerAt(x, y);
            if (o != desktop::PixelOwners::kNone && !road[o - 1] && !under[o - 1]) continue;
            const uint32_t c = out.PixelRGB(x - 1, y);
            if (out.PixelRGB(x, y) == c || out.PixelRGB(x + 1, y) != c || out.PixelRGB(x, y - 1) != c ||
                out.PixelRGB(x, y + 1) != c || !roadAround(x, y))
                continue;
            ++lone;
        }
    return lone;
}

TEST_F(PenTest, TheRoadShowsNoLonePixelsWhileTheCameraFollows) {
    LoadLive("PX1");
    ThePen()->decreaseFactor = 0;  // ink for the whole stretch
    desktop::OffscreenFrame out;
    ASSERT_TRUE(out.ok());
    int frames = 0, total = 0;
    for (int i = 0; i < 40; ++i, Step(6)) {
        DrawList frame = Graphics::frame();
        std::vector<bool> road(frame.order.size()), under(frame.order.size());
        for (size_t k = 0; k < frame.order.size(); ++k) {
            const DrawItem& it = frame.order[k];
            if (it.kind != DrawItem::Kind::Mesh || !frame.meshes[it.index].source) continue;
            const std::string& name = frame.meshes[it.index].source->gameObject()->name();
            road[k] = name == "Slab";
            under[k] = name == "Tile";
        }
        desktop::PixelOwners owners;
        ASSERT_TRUE(out.Render(frame, &owners));
        const int lone = LonePixels(out, owners, road, under);
        EXPECT_EQ(lone, 0) << "at frame " << i * 6;
        total += lone;
        ++frames;
    }
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(total, 0);
    EXPECT_GT(ThePen()->transform()->position().z, 30) << "the pen ran along the road";
}

// As the pen paints the road each piece it passes bounces up and back: no dark row (a piece's start
// face lit from the side) may cross the painted road at the joint above the piece before, in any frame.
TEST_F(PenTest, ThePaintedRoadShowsNoDarkRowAtTheJointsAsPiecesBounce) {
    LoadLive("PX1");
    ThePen()->decreaseFactor = 0;  // ink for the whole stretch
    runner().Press(Vector2(360, 300));
    desktop::OffscreenFrame out;
    ASSERT_TRUE(out.ok());
    int worst = 0, painted = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_TRUE(out.Render(Graphics::frame(), nullptr));
        const int w = out.width(), h = out.height();
        // The painted top is the most common colour low on the screen; a row pixel is one clearly
        // darker than it with the painted top both 6 pixels above and 6 below.
        const uint32_t top = out.PixelRGB(w / 2 - 150, h - 60);
        auto lum = [](uint32_t c) { return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255); };
        // The road's own shades (a coin's gold is not one).
        auto blue = [](uint32_t c) { return (c & 255) > ((c >> 16) & 255) + 60 && (c & 255) > ((c >> 8) & 255); };
        auto rowPixel = [&](int x, int y) {
            const uint32_t c = out.PixelRGB(x, y);
            return out.PixelRGB(x, y - 6) == top && out.PixelRGB(x, y + 6) == top && lum(c) * 10 < lum(top) * 8 &&
                   blue(c);
        };
        // A row: three such pixels side by side (a pixel of a joint that rounding leaves to neither top
        // is no line).
        int dark = 0;
        for (int y = h / 2; y + 6 < h; ++y)
            for (int x = 1; x + 1 < w; ++x)
                if (rowPixel(x - 1, y) && rowPixel(x, y) && rowPixel(x + 1, y)) ++dark;
        if (((top & 255) > 200) && ((top >> 16) & 255) < 80) ++painted;
        worst = std::max(worst, dark);
    }
    runner().Release();
    EXPECT_GT(painted, 30) << "the road under the pen was painted";
    EXPECT_EQ(worst, 0);
}

// The ground under the run is one flat colour as drawn: no tile shows a darker face, which would cross the
// sky as a thin line at the horizon while the camera follows the pen.
TEST_F(PenTest, TheGroundShowsNoDarkLineAtTheHorizon) {
    LoadLive("PX1");
    ThePen()->decreaseFactor = 0;
    desktop::OffscreenFrame out;
    ASSERT_TRUE(out.ok());
    auto luma = [](uint32_t c) {
        return 0.2126f * ((c >> 16) & 255) + 0.7152f * ((c >> 8) & 255) + 0.0722f * (c & 255);
    };
    int dark = 0;
    for (int i = 0; i < 60; ++i, Step(3)) {
        DrawList frame = Graphics::frame();
        // The list was built before the tick's destroys, so its sources are matched against the live
        // tiles, never followed.
        std::vector<const Component*> tiles;
        for (MeshRenderer* r : GameObject::FindObjectsOfType<MeshRenderer>())
            if (r->gameObject()->name() == "Tile") tiles.push_back(r);
        std::vector<bool> tile(frame.order.size());
        for (size_t k = 0; k < frame.order.size(); ++k) {
            const DrawItem& it = frame.order[k];
            if (it.kind == DrawItem::Kind::Mesh)
                tile[k] = std::find(tiles.begin(), tiles.end(), frame.meshes[it.index].source) != tiles.end();
        }
        desktop::PixelOwners owners;
        ASSERT_TRUE(out.Render(frame, &owners));
        const float ground = luma(0x78BEE6);  // the ground's colour, as the sky's
        // Between the top bars and the pen, right of the ink gauge: the HUD draws over the ground elsewhere.
        int here = 0;
        for (int y = 270; y < 700; ++y)
            for (int x = 140; x < out.width(); ++x) {
                const uint32_t o = owners.owner[static_cast<size_t>(y * out.width() + x)];
                if (o != desktop::PixelOwners::kNone && tile[o - 1] && luma(out.PixelRGB(x, y)) < 0.85f * ground)
                    ++here;
            }
        EXPECT_EQ(here, 0) << "at frame " << i * 3;
        dark += here;
    }
    EXPECT_EQ(dark, 0);
}

}  // namespace
}  // namespace pen_levels::test
