// Shared edges are covered once: translucent white on black shows every pixel's coverage count
// (one coat and two coats blend to different values), so a gap or a double blend anywhere shows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/desktop/Offscreen.h"

using namespace platform;
using namespace platform::desktop;

namespace {

constexpr int W = 720, H = 1280;
using K = DrawItem::Kind;
const Color kCoat{1, 1, 1, 0.5f};

DrawCamera Camera(bool ortho) {
    DrawCamera c;
    c.view = glm::lookAt(Vector3{0, 0, 10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    c.projection = ortho ? glm::ortho(-3.0f * W / H, 3.0f * W / H, -3.0f, 3.0f, 0.3f, 100.0f)
                         : glm::perspective(glm::radians(60.0f), float(W) / H, 0.3f, 100.0f);
    c.orthographic = ortho;
    c.clearColor = {0, 0, 0, 1};
    c.position = {0, 0, 10};
    return c;
}

// Top-left pixel coordinates of a world point.
Vector2 Pixel(const DrawCamera& cam, Vector3 p) {
    Vector4 clip = cam.projection * cam.view * Vector4{p, 1};
    return {(clip.x / clip.w * 0.5f + 0.5f) * W, (1 - (clip.y / clip.w * 0.5f + 0.5f)) * H};
}

// Signed distance of a point from a simple polygon's outline: positive inside.
float Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    float best = 1e30f;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[j], b = poly[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
        Vector2 ab = b - a;
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return in ? best : -best;
}

// Every pixel is bare or has exactly one coat: one coat within `outline` (unless within a hair
// of it) and none outside it; with `hole`, none inside that either.
void ExpectOneCoat(const OffscreenFrame& f, const std::vector<Vector2>& outline, const std::string& what,
                   const std::vector<Vector2>& hole = {}) {
    const float kHair = 0.02f;
    uint32_t once = 0;
    int covered = 0, bad = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t p = f.PixelRGB(x, y);
            if (p == 0) continue;
            if (!once) once = p;
            covered += p == once;
        }
    ASSERT_NE(once, 0u) << what << ": nothing drawn";
    Vector2 lo = outline[0], hi = outline[0];
    for (Vector2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t p = f.PixelRGB(x, y);
            const Vector2 c{x + 0.5f, y + 0.5f};
            if (c.x < lo.x - 1 || c.y < lo.y - 1 || c.x > hi.x + 1 || c.y > hi.y + 1) {
                if (p != 0 && bad++ < 5) ADD_FAILURE() << what << ": pixel " << x << "," << y << " far outside";
                continue;
            }
            float d = Inside(outline, c);
            if (!hole.empty()) d = std::min(d, -Inside(hole, c));
            const bool ok = p == 0 ? d < kHair : p == once && d > -kHair;
            if (!ok && bad++ < 5)
                ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << p << " (one coat " << once
                              << std::dec << "), " << d << " px inside";
        }
    EXPECT_EQ(bad, 0) << what << ": " << covered << " pixels with one coat";
}

struct Grid {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

// n x n quads of two triangles each over [-1, 1]^2 (facing +z), the inner corners moved at random.
std::shared_ptr<Grid> MakeGrid(int n, std::mt19937& rng) {
    auto g = std::make_shared<Grid>();
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    const float step = 2.0f / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            Vector3 p{-1 + i * step, -1 + j * step, 0};
            if (i > 0 && i < n && j > 0 && j < n) p += Vector3{jitter(rng) * step, jitter(rng) * step, 0};
            g->vertices.push_back(p);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            // Alternate diagonals, so both kinds of shared diagonal occur.
            if ((i + j) % 2) g->indices.insert(g->indices.end(), {a, b, d, a, d, c});
            else g->indices.insert(g->indices.end(), {a, b, c, b, d, c});
        }
    return g;
}

DrawMesh MeshOf(const std::shared_ptr<Grid>& g, const Matrix4x4& world) {
    DrawMesh m;
    m.mesh = PrimitiveMesh::Custom;
    m.vertices = &g->vertices;
    m.indices = &g->indices;
    m.keepAlive = g;
    m.world = world;
    m.color = kCoat;
    return m;
}

}  // namespace

TEST(Watertight, AGridOfQuadsIsCoveredOnceAtAnyOffsetRotationScaleAndProjection) {
    std::mt19937 rng(36);
    std::uniform_real_distribution<float> unit(0, 1);
    for (bool ortho : {true, false})
        for (int trial = 0; trial < 5; ++trial) {
            auto grid = MakeGrid(20, rng);
            // A sub-pixel offset, a turn in the screen's plane, a tilt and a scale.
            Matrix4x4 world = glm::translate(Matrix4x4(1.0f), Vector3{unit(rng) - 0.5f, unit(rng) - 0.5f, 0});
            world = glm::rotate(world, unit(rng) * 6.283f, Vector3{0, 0, 1});
            world = glm::rotate(world, (unit(rng) - 0.5f) * 1.6f, Vector3{1, 0.3f, 0});
            world = glm::scale(world, Vector3(0.4f + 1.4f * unit(rng)));
            DrawList l;
            l.cameras = {Camera(ortho)};
            l.meshes = {MeshOf(grid, world)};
            l.order = {{K::Mesh, 0}};
            OffscreenFrame f;
            ASSERT_TRUE(f.Render(l));
            std::vector<Vector2> outline;
            for (Vector3 c : {Vector3{-1, -1, 0}, Vector3{1, -1, 0}, Vector3{1, 1, 0}, Vector3{-1, 1, 0}})
                outline.push_back(Pixel(l.cameras[0], Vector3(world * Vector4(c, 1))));
            ExpectOneCoat(f, outline,
                          std::string(ortho ? "orthographic" : "perspective") + " grid " + std::to_string(trial));
        }
}

// Many thin triangles around one corner at a sub-pixel position: no gap or double blend where
// they meet, even at the shared corner.
TEST(Watertight, AFanAroundOneCornerIsCoveredOnce) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int trial = 0; trial < 4; ++trial) {
        auto fan = std::make_shared<Grid>();
        const Vector3 centre{unit(rng) * 0.01f, unit(rng) * 0.01f, 0};
        fan->vertices.push_back(centre);
        const int spokes = 17 + trial * 11;
        for (int i = 0; i < spokes; ++i) {
            const float a = 6.2831853f * (i + 0.4f * unit(rng)) / spokes, r = 1.5f + unit(rng);
            fan->vertices.push_back(centre + Vector3{r * std::cos(a), r * std::sin(a), 0});
        }
        for (int i = 0; i < spokes; ++i) fan->indices.insert(fan->indices.end(), {0, 1 + i, 1 + (i + 1) % spokes});
        DrawList l;
        l.cameras = {Camera(trial % 2 == 0)};
        l.meshes = {MeshOf(fan, glm::rotate(Matrix4x4(1.0f), 0.3f * trial, Vector3{0, 0, 1}))};
        l.order = {{K::Mesh, 0}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        std::vector<Vector2> outline;
        for (size_t i = 1; i < fan->vertices.size(); ++i)
            outline.push_back(Pixel(l.cameras[0], Vector3(l.meshes[0].world * Vector4(fan->vertices[i], 1))));
        ExpectOneCoat(f, outline, "fan of " + std::to_string(spokes));
    }
}

// A ring sprite is 48 pieces sharing edges, a radial fill cuts a quad into wedges, and UI quads
// laid edge to edge share their corners: each pixel once.
TEST(Watertight, SpritePiecesAndAdjacentUiQuadsAreCoveredOnce) {
    {
        DrawList l;
        l.cameras = {Camera(false)};
        DrawSprite ring;
        ring.world = glm::rotate(glm::translate(Matrix4x4(1.0f), Vector3{0.013f, -0.007f, 0}), 0.2f, Vector3{0, 0, 1});
        ring.size = {4.3f, 4.3f};
        ring.shape = SpriteShape::Ring;
        ring.color = kCoat;
        l.sprites = {ring};
        l.order = {{K::Sprite, 0}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        std::vector<Vector2> outer, inner;
        for (int i = 0; i < 48; ++i) {
            const float a = 2 * 3.14159265f * i / 48;
            Vector2 d{std::cos(a), std::sin(a)};
            outer.push_back(Pixel(l.cameras[0], Vector3(ring.world * Vector4(d * 0.5f * 4.3f, 0, 1))));
            inner.push_back(Pixel(l.cameras[0], Vector3(ring.world * Vector4(d * 0.36f * 4.3f, 0, 1))));
        }
        ExpectOneCoat(f, outer, "ring sprite", inner);
    }
    {
        // Quads of a turned, sub-pixel grid; corners shared exactly between neighbours.
        DrawList l;
        const Vector2 origin{181.37f, 402.61f}, u{23.17f * std::cos(0.37f), 23.17f * std::sin(0.37f)};
        const Vector2 v{-u.y * 1.31f, u.x * 1.31f};
        auto corner = [&](int i, int j) { return origin + u * float(i) + v * float(j); };
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i) {
                DrawQuad q;
                q.corners[0] = corner(i, j);
                q.corners[1] = corner(i + 1, j);
                q.corners[2] = corner(i + 1, j + 1);
                q.corners[3] = corner(i, j + 1);
                q.color = kCoat;
                if (i == 5 && j == 5) {
                    q.fillMethod = 3;  // radial: wedges meeting at the centre
                    q.fillAmount = 0.999f;
                }
                l.quads.push_back(q);
                l.order.push_back({K::Quad, static_cast<uint32_t>(l.quads.size() - 1)});
            }
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        auto screen = [&](Vector2 c) { return Vector2{c.x, H - c.y}; };
        std::vector<Vector2> outline;
        for (Vector2 c : {corner(0, 0), corner(12, 0), corner(12, 12), corner(0, 12)}) outline.push_back(screen(c));
        // The fill leaves out a sliver of 0.36 degrees at the bottom, turning from straight down.
        auto inQuad = [&](float a) {
            const Vector2 uv = Vector2{0.5f, 0.5f} + 0.7f * Vector2{std::cos(a), std::sin(a)};
            return screen(corner(5, 5) + u * uv.x + v * uv.y);
        };
        const float down = -1.5707963f;
        const std::vector<Vector2> sliver = {screen(corner(5, 5) + u * 0.5f + v * 0.5f), inQuad(down - 0.001f),
                                             inQuad(down + 0.0073f)};
        ExpectOneCoat(f, outline, "UI quads", sliver);
    }
}

// A ground far larger than the view: its top face's two triangles are cut by the guard band (and
// the near plane behind the camera) before they are drawn, and must still meet without a crack.
TEST(Watertight, AHugeGroundCutByTheGuardBandIsCoveredOnce) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int trial = 0; trial < 12; ++trial) {
        const float yaw = unit(rng) * 6.283f, pitch = 0.6f + 0.5f * unit(rng);
        const Vector3 eye{unit(rng) * 40 - 20, 8 + 6 * unit(rng), unit(rng) * 40 - 20};
        const Vector3 look{std::cos(yaw) * std::cos(pitch), -std::sin(pitch), std::sin(yaw) * std::cos(pitch)};
        DrawCamera cam = Camera(false);
        cam.view = glm::lookAt(eye, eye + look, Vector3{0, 1, 0});
        cam.projection = glm::perspective(glm::radians(42.0f), float(W) / H, 0.3f, 1000.0f);
        cam.position = eye;
        DrawList l;
        l.cameras = {cam};
        DrawMesh ground;
        ground.world = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3{0, -1, 0}), Vector3{2000, 1, 2000});
        ground.color = kCoat;
        l.meshes = {ground};
        l.order = {{K::Mesh, 0}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        const uint32_t once = f.PixelRGB(W / 2, H - 1);
        ASSERT_NE(once, 0u);
        int other = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) other += f.PixelRGB(x, y) != once;
        EXPECT_EQ(other, 0) << "trial " << trial;
    }
}

// A flat mesh seen exactly edge-on projects to lines: no pixel at all.
TEST(Watertight, AMeshSeenEdgeOnLeavesNoStrayPixels) {
    for (bool ortho : {true, false}) {
        DrawList l;
        DrawCamera cam = Camera(ortho);
        cam.view = glm::lookAt(Vector3{0.0031f, 0, 10}, Vector3{0.0031f, 0, 0}, Vector3{0, 1, 0});
        l.cameras = {cam};
        DrawMesh plane;
        plane.mesh = PrimitiveMesh::Plane;
        plane.world = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3{0.2f, 0, 0}), Vector3{0.5f, 1, 0.5f});
        plane.color = Color::white();
        l.meshes = {plane};
        l.order = {{K::Mesh, 0}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        int lit = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) lit += f.PixelRGB(x, y) != 0;
        EXPECT_EQ(lit, 0) << (ortho ? "orthographic" : "perspective");
    }
}
