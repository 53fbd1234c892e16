#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/Shapes.h"
#include "platform/render/Graphics.h"

using namespace platform;
using namespace platform::desktop;

namespace {

constexpr int W = 720, H = 1280;

DrawCamera PerspectiveCamera(Color clear) {
    DrawCamera c;
    c.view = glm::lookAt(Vector3{0, 0, 10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    c.projection = glm::perspective(glm::radians(60.0f), float(W) / H, 0.3f, 100.0f);
    c.orthographic = false;
    c.clearColor = clear;
    return c;
}

// Top-left pixel coordinates of a world point seen by `cam`.
Vector2 PixelOf(const DrawCamera& cam, Vector3 p) {
    Vector4 clip = cam.projection * cam.view * Vector4{p, 1};
    return {(clip.x / clip.w * 0.5f + 0.5f) * W, (1 - (clip.y / clip.w * 0.5f + 0.5f)) * H};
}

Matrix4x4 At(Vector3 pos, Vector3 eulerDeg = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), pos);
    m = glm::rotate(m, glm::radians(eulerDeg.y), Vector3{0, 1, 0});
    m = glm::rotate(m, glm::radians(eulerDeg.x), Vector3{1, 0, 0});
    return glm::scale(m, scale);
}

const Color kSky{0.2f, 0.4f, 0.8f, 1};
const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kYellow{0.9f, 0.9f, 0.1f, 1};
const Color kGreen{0.1f, 0.7f, 0.3f, 1};
// UI rects of the fixture (logical pixels, origin bottom-left).
const Vector2 kButtonMin{210, 200}, kButtonMax{510, 300};
const Vector2 kTitleMin{160, 1000}, kTitleMax{560, 1120};

// A coloured cube, a circle sprite, a button with its label and the Chinese title.
DrawList Fixture() {
    DrawList l;
    l.cameras.push_back(PerspectiveCamera(kSky));
    DrawMesh cube;
    cube.world = At({0, 2, 0}, {20, 30, 0}, {2, 2, 2});
    cube.color = kRed;
    l.meshes.push_back(cube);
    DrawSprite sprite;
    sprite.world = At({-1.5f, -2, 0});
    sprite.size = {1.5f, 1.5f};
    sprite.shape = SpriteShape::Circle;
    sprite.color = kYellow;
    l.sprites.push_back(sprite);
    DrawQuad button;
    button.corners[0] = kButtonMin;
    button.corners[1] = {kButtonMax.x, kButtonMin.y};
    button.corners[2] = kButtonMax;
    button.corners[3] = {kButtonMin.x, kButtonMax.y};
    button.shape = SpriteShape::RoundedRect;
    button.color = kGreen;
    l.quads.push_back(button);
    DrawText label;
    label.rectMin = kButtonMin;
    label.rectMax = kButtonMax;
    label.text = "Play";
    label.fontSize = 44;
    label.bold = true;
    l.texts.push_back(label);
    DrawText title;
    title.rectMin = kTitleMin;
    title.rectMax = kTitleMax;
    title.text = "最高分";
    title.fontSize = 72;
    title.color = Color::white();
    l.texts.push_back(title);
    using K = DrawItem::Kind;
    l.order = {{K::Mesh, 0}, {K::Sprite, 0}, {K::Quad, 0}, {K::Text, 0}, {K::Text, 1}};
    return l;
}

uint32_t Rgb(const Color& c) {
    auto ch = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}
int R(uint32_t p) { return (p >> 16) & 255; }
int G(uint32_t p) { return (p >> 8) & 255; }
int B(uint32_t p) { return p & 255; }

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string OutDir() {
    const char* b = std::getenv("CG_BINARY_DIR");
    std::string dir = b ? b : std::filesystem::temp_directory_path().string();
    return dir;
}

}  // namespace

TEST(DesktopRender, FixtureColoursAtKnownPixels) {
    OffscreenFrame f;
    ASSERT_TRUE(f.ok());
    DrawList l = Fixture();
    ASSERT_TRUE(f.Render(l));
    EXPECT_EQ(f.PixelRGB(5, 5), Rgb(kSky));
    Vector2 cube = PixelOf(l.cameras[0], {0, 2, 0});
    uint32_t c = f.PixelRGB(int(cube.x), int(cube.y));
    // Flat-shaded red: darker than the material, still clearly red.
    EXPECT_GT(R(c), 100);
    EXPECT_LT(R(c), 231);
    EXPECT_LT(G(c), 40);
    EXPECT_LT(B(c), 40);
    Vector2 sprite = PixelOf(l.cameras[0], {-1.5f, -2, 0});
    EXPECT_EQ(f.PixelRGB(int(sprite.x), int(sprite.y)), Rgb(kYellow));  // sprites are not shaded
    // Just inside the circle's edge along x, and just outside it.
    Vector2 rim = PixelOf(l.cameras[0], {-1.5f + 0.7f, -2, 0}), out = PixelOf(l.cameras[0], {-1.5f + 0.8f, -2, 0});
    EXPECT_EQ(f.PixelRGB(int(rim.x), int(rim.y)), Rgb(kYellow));
    EXPECT_EQ(f.PixelRGB(int(out.x), int(out.y)), Rgb(kSky));
    // The button body away from its label, and its rounded corner left as background.
    EXPECT_EQ(f.PixelRGB(225, H - 250), Rgb(kGreen));
    EXPECT_EQ(f.PixelRGB(211, H - 299), Rgb(kSky));
}

TEST(DesktopRender, ChineseTitleIsDrawnWithAChineseFont) {
    int face = FontSet::Get().FaceFor(U'最', false);
    if (face < 0) GTEST_SKIP() << "no fonts on this machine";
    const auto& chain = FontSet::Get().chain(false);
    ASSERT_LT(face, static_cast<int>(chain.size()));
    EXPECT_NE(chain[face].file, "DejaVuSans.ttf");
    for (uint32_t cp : {U'高', U'分'}) EXPECT_EQ(FontSet::Get().FaceFor(cp, false), face);

    OffscreenFrame f;
    ASSERT_TRUE(f.Render(Fixture()));
    int white = 0, other = 0;
    for (int y = H - int(kTitleMax.y); y < H - int(kTitleMin.y); ++y)
        for (int x = int(kTitleMin.x); x < int(kTitleMax.x); ++x) {
            uint32_t p = f.PixelRGB(x, y);
            if (p == 0xFFFFFF) ++white;
            else if (p != Rgb(kSky)) ++other;
        }
    // Three 72 px ideographs leave thousands of solid pixels plus anti-aliased edges.
    EXPECT_GT(white, 1500);
    EXPECT_GT(other, 200);
    // Drawn centred: nothing within 40 px of the rect's left edge.
    for (int y = H - int(kTitleMax.y); y < H - int(kTitleMin.y); ++y)
        for (int x = int(kTitleMin.x); x < int(kTitleMin.x) + 40; ++x) ASSERT_EQ(f.PixelRGB(x, y), Rgb(kSky));
}

TEST(DesktopRender, PngBytesAreIdenticalAcrossRunsAndCaches) {
    InstallPngWriter();
    std::string dir = OutDir();
    std::string a = dir + "/desktop-fixture.png", b = dir + "/desktop-fixture-again.png";
    Graphics::mutableFrame() = Fixture();
    ASSERT_TRUE(Graphics::WritePng(a));
    // Something else in between, so the second capture of the fixture comes from warm caches.
    DrawList other = Fixture();
    other.texts[1].text = "Score 42\nБест";
    other.cameras[0].clearColor = Color::black();
    Graphics::mutableFrame() = other;
    ASSERT_TRUE(Graphics::WritePng(b));
    Graphics::mutableFrame() = Fixture();
    ASSERT_TRUE(Graphics::WritePng(b));
    std::string x = ReadFile(a), y = ReadFile(b);
    ASSERT_GT(x.size(), 1000u);
    EXPECT_EQ(x.substr(1, 3), "PNG");
    EXPECT_TRUE(x == y);
    // A fresh canvas gives the same bytes too.
    OffscreenFrame fresh;
    ASSERT_TRUE(fresh.Render(Fixture()));
    std::string c = dir + "/desktop-fixture-fresh.png";
    ASSERT_TRUE(fresh.WritePng(c));
    EXPECT_TRUE(ReadFile(c) == x);
    std::filesystem::remove(b);
    std::filesystem::remove(c);
}

TEST(DesktopRender, NearerCubeHidesFartherOneWhateverTheListOrder) {
    for (bool nearFirst : {false, true}) {
        DrawList l;
        l.cameras.push_back(PerspectiveCamera(kSky));
        DrawMesh nearCube, farCube;
        nearCube.world = At({0, 0, 2}, {0, 45, 0});
        nearCube.color = Color::blue();
        farCube.world = At({0, 0, -1}, {0, 0, 0}, {3, 3, 3});
        farCube.color = kRed;
        l.meshes = nearFirst ? std::vector<DrawMesh>{nearCube, farCube} : std::vector<DrawMesh>{farCube, nearCube};
        l.order = {{DrawItem::Kind::Mesh, 0}, {DrawItem::Kind::Mesh, 1}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        uint32_t centre = f.PixelRGB(W / 2, H / 2);
        EXPECT_GT(B(centre), 100) << "near first: " << nearFirst;
        EXPECT_LT(R(centre), 40) << "near first: " << nearFirst;
        Vector2 edge = PixelOf(l.cameras[0], {1.2f, 0, 0.5f});
        EXPECT_GT(R(f.PixelRGB(int(edge.x), int(edge.y))), 100) << "far cube visible beside the near one";
    }
}

// A far cube on a curved material sinks below where the flat one draws; strength 0 draws identical pixels.
TEST(DesktopRender, CurvedWorldBendsFarMeshesDownAndZeroIsFlat) {
    auto render = [](float curve, OffscreenFrame& f) {
        DrawList l;
        l.cameras.push_back(PerspectiveCamera(kSky));
        DrawMesh cube;
        cube.world = At({0, 0, -20}, {0, 0, 0}, {2, 2, 2});
        cube.color = kRed;
        cube.curve = curve;
        l.meshes.push_back(cube);
        l.order = {{DrawItem::Kind::Mesh, 0}};
        return f.Render(l);
    };
    OffscreenFrame flat, zero, bent;
    ASSERT_TRUE(render(0, flat));
    ASSERT_TRUE(render(-0.0f, zero));
    ASSERT_TRUE(render(0.01f, bent));
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7) ASSERT_EQ(flat.PixelRGB(x, y), zero.PixelRGB(x, y)) << x << "," << y;
    // Depth 30 from the eye: the bend drops the cube by 0.01 * 900 = 9 units, out of its flat place.
    Vector2 c = PixelOf(PerspectiveCamera(kSky), {0, 0, -20});
    Vector2 low = PixelOf(PerspectiveCamera(kSky), {0, -9, -20});
    EXPECT_GT(R(flat.PixelRGB(int(c.x), int(c.y))), 150);
    EXPECT_LT(R(bent.PixelRGB(int(c.x), int(c.y))), 100);
    EXPECT_GT(R(bent.PixelRGB(int(low.x), int(low.y))), 150);
    InstallPngWriter();
    std::string dir = ::testing::TempDir();
    EXPECT_TRUE(bent.WritePng(dir + "/curved-world.png"));
    std::filesystem::remove(dir + "/curved-world.png");
}

TEST(DesktopRender, AWorldSpriteBehindAMeshOfItsOrderIsHiddenAndOneInFrontShows) {
    for (bool spriteInFront : {false, true}) {
        DrawList l;
        l.cameras.push_back(PerspectiveCamera(kSky));
        DrawMesh cube;
        cube.world = At({0, 0, 0}, {0, 0, 0}, {2, 2, 2});
        cube.color = Color::blue();
        DrawSprite sprite;
        sprite.world = At({0, 0, spriteInFront ? 2.0f : -2.0f});
        sprite.size = {1, 1};
        sprite.color = kRed;
        l.meshes = {cube};
        l.sprites = {sprite};
        l.order = {{DrawItem::Kind::Mesh, 0}, {DrawItem::Kind::Sprite, 0}};
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        uint32_t centre = f.PixelRGB(W / 2, H / 2);
        if (spriteInFront) {
            EXPECT_GT(R(centre), 200);
        } else {
            EXPECT_GT(B(centre), 100);
            EXPECT_LT(R(centre), 40);
        }
    }
}

TEST(DesktopRender, CameraViewportsClearOnlyTheirArea) {
    DrawList l;
    DrawCamera left = PerspectiveCamera(kRed), right = PerspectiveCamera(kGreen);
    left.viewportW = 0.5f;
    right.viewportX = 0.5f;
    right.viewportW = 0.5f;
    l.cameras = {left, right};
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(l));
    EXPECT_EQ(f.PixelRGB(10, 640), Rgb(kRed));
    EXPECT_EQ(f.PixelRGB(700, 640), Rgb(kGreen));
}

namespace {
float Area(const std::vector<Polygon>& pieces) {
    float a = 0;
    for (auto& p : pieces)
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 u = p[i], v = p[(i + 1) % p.size()];
            a += 0.5f * (u.x * v.y - u.y * v.x);
        }
    return std::fabs(a);
}
}  // namespace

TEST(DesktopShapes, FillsCutTheExpectedShare) {
    struct Case {
        SpriteShape shape;
        int method;
        float amount;
        int origin;
        float expected;
    };
    const float circle = 3.14159265f * 0.25f;
    const Case cases[] = {
        {SpriteShape::Rect, 0, 0.3f, 0, 1.0f},    // no fill method: whole
        {SpriteShape::Rect, 1, 0.3f, 0, 0.3f},    // horizontal from the left
        {SpriteShape::Rect, 1, 0.3f, 1, 0.3f},    // from the right
        {SpriteShape::Rect, 2, 0.75f, 1, 0.75f},  // vertical from the top
        {SpriteShape::Rect, 3, 0.25f, 0, 0.25f},  // radial quarter
        {SpriteShape::Rect, 3, 0.8f, 2, 0.8f},    // radial beyond half (concave result)
        {SpriteShape::Circle, 3, 0.5f, 0, circle * 0.5f},
        {SpriteShape::Ring, 3, 1.0f, 0, 3.14159265f * (0.25f - 0.36f * 0.36f)},
        {SpriteShape::Rect, 3, 0.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<Polygon> pieces;
        ShapePieces(c.shape, 1.0f, pieces);
        ApplyFill(c.method, c.amount, c.origin, true, pieces);
        EXPECT_NEAR(Area(pieces), c.expected, 0.01f)
            << "shape " << int(c.shape) << " method " << c.method << " amount " << c.amount << " origin " << c.origin;
    }
}

TEST(DesktopShapes, ConcaveOutlineTriangulatesToItsArea) {
    // An L shape of area 3.
    std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Polygon> tris;
    Triangulate(l, tris);
    EXPECT_NEAR(Area(tris), 3.0f, 1e-4f);
    std::reverse(l.begin(), l.end());
    tris.clear();
    Triangulate(l, tris);
    EXPECT_NEAR(Area(tris), 3.0f, 1e-4f);
}

namespace {

DrawCamera LookFrom(Vector3 eye, Vector3 target, bool ortho = false) {
    DrawCamera c;
    Vector3 fwd = glm::normalize(target - eye);
    Vector3 up = std::fabs(fwd.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    c.view = glm::lookAt(eye, target, up);
    c.projection = ortho ? glm::ortho(-3.0f * W / H, 3.0f * W / H, -3.0f, 3.0f, 0.3f, 100.0f)
                         : glm::perspective(glm::radians(60.0f), float(W) / H, 0.3f, 100.0f);
    c.orthographic = ortho;
    c.clearColor = kSky;
    c.position = eye;
    return c;
}

DrawMesh MeshAt(PrimitiveMesh kind, Matrix4x4 world, Color c, int order = 0) {
    DrawMesh m;
    m.mesh = kind;
    m.world = world;
    m.color = c;
    m.sortingOrder = order;
    return m;
}

// The list draws its meshes, then its sprites, each in the given order.
DrawList ListOf(DrawCamera cam, std::vector<DrawMesh> meshes, std::vector<DrawSprite> sprites = {}) {
    DrawList l;
    l.cameras = {cam};
    l.meshes = std::move(meshes);
    l.sprites = std::move(sprites);
    for (uint32_t i = 0; i < l.meshes.size(); ++i) l.order.push_back({DrawItem::Kind::Mesh, i});
    for (uint32_t i = 0; i < l.sprites.size(); ++i) l.order.push_back({DrawItem::Kind::Sprite, i});
    return l;
}

uint32_t PixelAt(const OffscreenFrame& f, const DrawCamera& cam, Vector3 p) {
    Vector2 px = PixelOf(cam, p);
    if (cam.orthographic) {
        Vector4 clip = cam.projection * cam.view * Vector4{p, 1};
        px = {(clip.x * 0.5f + 0.5f) * W, (1 - (clip.y * 0.5f + 0.5f)) * H};
    }
    return f.PixelRGB(int(px.x), int(px.y));
}
// Flat shading keeps the hue: the named channel clearly above the other two.
bool IsRed(uint32_t p) { return R(p) > 80 && R(p) > 2 * G(p) && R(p) > 2 * B(p); }
bool IsGreen(uint32_t p) { return G(p) > 60 && G(p) > 2 * R(p) && G(p) > B(p) + 20; }
bool IsBlue(uint32_t p) { return B(p) > 80 && B(p) > 2 * R(p) && B(p) > 2 * G(p); }

}  // namespace

// One floor 100 times the cube's size: as two huge triangles it is nearer than the cube by its
// triangles' centres from some angles and crosses the near plane from a low one.
TEST(DesktopDepth, ACubeOnAHugeFloorShowsWhereverItIsNearer) {
    struct View {
        const char* name;
        DrawCamera cam;
    };
    const View views[] = {
        {"from above", LookFrom({0, 10, -5}, {0, 0.5f, 0})},
        {"low angle", LookFrom({0, 1.2f, -6}, {0, 0.5f, 0})},
        {"orthographic", LookFrom({-4, 6, -5}, {0, 0.5f, 0}, true)},
    };
    for (const View& v : views) {
        OffscreenFrame f;
        DrawMesh floor = MeshAt(PrimitiveMesh::Plane, At({0, 0, 0}, {0, 0, 0}, {10, 1, 10}), kGreen);
        DrawMesh cube = MeshAt(PrimitiveMesh::Cube, At({0, 0.5f, 0}), kRed);
        for (bool cubeFirst : {false, true}) {
            ASSERT_TRUE(f.Render(ListOf(v.cam, cubeFirst ? std::vector{cube, floor} : std::vector{floor, cube})));
            // The cube's front and top faces, and the floor beside it and towards the viewer.
            EXPECT_TRUE(IsRed(PixelAt(f, v.cam, {0, 0.5f, -0.5f}))) << v.name << " front face";
            EXPECT_TRUE(IsRed(PixelAt(f, v.cam, {0.2f, 1.0f, 0.1f}))) << v.name << " top face";
            EXPECT_TRUE(IsGreen(PixelAt(f, v.cam, {1.5f, 0, 0}))) << v.name << " floor beside";
            EXPECT_TRUE(IsGreen(PixelAt(f, v.cam, {0, 0, -1.5f}))) << v.name << " floor in front";
        }
    }
}

// Seen from just above it, a floor runs under the camera: its triangles have corners behind the
// eye, and the part in front still covers the screen down to the bottom edge. The same floor as a
// world sprite, and a wide line along it, are cut at the near plane as well.
TEST(DesktopDepth, AFloorUnderTheCameraCoversTheScreenToItsBottomEdge) {
    DrawCamera cam = LookFrom({0, 1, 0}, {0, 0.2f, 10});
    DrawSprite flat;
    flat.world = At({0, 0, 0}, {90, 0, 0}, {100, 100, 1});
    flat.color = kGreen;
    DrawLine line;
    line.points = {{0, 0, -20}, {0, 0, 50}};
    line.startWidth = line.endWidth = 200;
    line.startColor = line.endColor = kGreen;
    for (const char* kind : {"mesh", "sprite", "line"}) {
        DrawList l;
        if (kind[0] == 'm') {
            l = ListOf(cam, {MeshAt(PrimitiveMesh::Plane, At({0, 0, 0}, {0, 0, 0}, {10, 1, 10}), kGreen)});
        } else if (kind[0] == 's') {
            l = ListOf(cam, {}, {flat});
        } else {
            l = ListOf(cam, {});
            l.lines = {line};
            l.order = {{DrawItem::Kind::Line, 0}};
        }
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        for (int x : {0, W / 4, W / 2, W - 1}) {
            EXPECT_TRUE(IsGreen(f.PixelRGB(x, H - 1))) << kind << ": bottom row at x " << x;
            EXPECT_TRUE(IsGreen(f.PixelRGB(x, H * 3 / 4))) << kind << ": lower quarter at x " << x;
        }
        EXPECT_EQ(f.PixelRGB(W / 2, 5), Rgb(kSky)) << kind;  // the sky above the horizon
        // The floor's far edge (z = 50) lies above the middle of the screen; in front of it, floor.
        Vector2 edge = PixelOf(cam, {0, 0, 50});
        EXPECT_TRUE(IsGreen(f.PixelRGB(W / 2, int(edge.y) + 3))) << kind;
        EXPECT_EQ(f.PixelRGB(W / 2, int(edge.y) - 3), Rgb(kSky)) << kind;
    }
}

// World text takes its transform's scale: the same label at scale 2 is twice as tall.
TEST(DesktopRender, WorldTextIsDrawnWithItsTransformScale) {
    DrawCamera cam = PerspectiveCamera(kSky);
    auto rowsOfText = [&](float scale) {
        DrawList l = ListOf(cam, {});
        DrawText t;
        t.camera = 0;
        t.text = "RETRY";
        t.fontSize = 1;
        t.world = At({0, 0, 0}, {0, 0, 0}, {scale, scale, scale});
        l.texts = {t};
        l.order = {{DrawItem::Kind::Text, 0}};
        OffscreenFrame f;
        EXPECT_TRUE(f.Render(l));
        int top = H, bottom = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; x += 2)
                if (f.PixelRGB(x, y) != Rgb(kSky)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int one = rowsOfText(1), two = rowsOfText(2);
    EXPECT_GT(one, 20);
    EXPECT_NEAR(two, 2 * one, 6);
}

// A cube turned 45 degrees pokes its front edge through a wide sprite: near the edge the cube is
// in front, farther out the sprite.
TEST(DesktopDepth, AWorldSpriteHalfInsideAMeshShowsOnlyItsPartInFront) {
    DrawCamera cam = PerspectiveCamera(kSky);
    DrawSprite sprite;
    sprite.world = At({0, 0, 0.7f});
    sprite.size = {4, 1};
    sprite.color = kRed;
    for (bool spriteFirst : {false, true}) {
        DrawList l =
            ListOf(cam, {MeshAt(PrimitiveMesh::Cube, At({0, 0, 0}, {0, 45, 0}, {2, 2, 2}), Color::blue())}, {sprite});
        if (spriteFirst) std::swap(l.order[0], l.order[1]);
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(l));
        EXPECT_TRUE(IsBlue(PixelAt(f, cam, {0.2f, 0, 0.7f}))) << "cube edge in front of the sprite";
        EXPECT_TRUE(IsRed(PixelAt(f, cam, {1.1f, 0, 0.7f}))) << "sprite in front of the cube's side";
        EXPECT_TRUE(IsRed(PixelAt(f, cam, {-1.1f, 0, 0.7f})));
        EXPECT_TRUE(IsRed(PixelAt(f, cam, {1.8f, 0, 0.7f}))) << "sprite beside the cube";
        EXPECT_TRUE(IsBlue(PixelAt(f, cam, {1.1f, 0.8f, 0.7f}))) << "cube above the sprite";
    }
}

// Two thin plates crossing in an X, one ten times wider (its faces' centres lie far to either
// side): left of the crossing the wide one is in front, right of it the narrow one.
TEST(DesktopDepth, TwoIntersectingQuadsSwapAlongTheirIntersection) {
    DrawCamera cam = PerspectiveCamera(kSky);
    DrawList l = ListOf(cam, {MeshAt(PrimitiveMesh::Cube, At({0, 0, 0}, {0, 30, 0}, {40, 3, 0.02f}), kRed),
                              MeshAt(PrimitiveMesh::Cube, At({0, 0, 0}, {0, -30, 0}, {4, 3, 0.02f}), Color::blue())});
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(l));
    // A plate turned +30 degrees about y brings its left side forward.
    for (float y : {-0.5f, 0.5f}) {
        for (float x : {-1.5f, -0.5f}) EXPECT_TRUE(IsRed(PixelAt(f, cam, {x, y, 0}))) << x << "," << y;
        for (float x : {0.5f, 1.5f}) EXPECT_TRUE(IsBlue(PixelAt(f, cam, {x, y, 0}))) << x << "," << y;
    }
}

TEST(DesktopDepth, ATransparentMeshBlendsOverWhatIsBehindItAndHidesBehindWhatIsInFront) {
    DrawCamera cam = PerspectiveCamera(kSky);
    DrawMesh opaque = MeshAt(PrimitiveMesh::Cube, At({0, 0, 0}, {0, 0, 0}, {2, 2, 2}), Color::blue());
    OffscreenFrame alone;
    ASSERT_TRUE(alone.Render(ListOf(cam, {opaque})));
    const uint32_t blue = alone.PixelRGB(W / 2, H / 2);
    for (bool inFront : {true, false}) {
        DrawMesh glass = MeshAt(PrimitiveMesh::Cube, At({0, 0, inFront ? 3.0f : -4.0f}, {0, 0, 0}, {3, 3, 3}),
                                Color{0.9f, 0.1f, 0.1f, 0.5f});
        OffscreenFrame f;
        ASSERT_TRUE(f.Render(ListOf(cam, {glass, opaque})));
        uint32_t centre = f.PixelRGB(W / 2, H / 2);
        if (inFront) {
            EXPECT_GT(R(centre), 60);
            EXPECT_GT(B(centre), 60);
            EXPECT_LT(B(centre), B(blue));
        } else {
            EXPECT_EQ(centre, blue);
        }
    }
}

// Sorting orders keep their meaning over depth, and a camera of sprites alone draws them in list
// order, as a 2D scene expects.
TEST(DesktopDepth, AHigherSortingOrderDrawsOverANearerLowerOneAndSpritesAloneKeepListOrder) {
    DrawCamera cam = PerspectiveCamera(kSky);
    DrawMesh nearLow = MeshAt(PrimitiveMesh::Cube, At({0, 0, 2}), Color::blue(), 0);
    DrawMesh farHigh = MeshAt(PrimitiveMesh::Cube, At({0, 0, -2}, {0, 0, 0}, {2, 2, 2}), kRed, 1);
    OffscreenFrame f;
    ASSERT_TRUE(f.Render(ListOf(cam, {nearLow, farHigh})));
    EXPECT_TRUE(IsRed(f.PixelRGB(W / 2, H / 2)));

    DrawSprite nearFirst, farLast;
    nearFirst.world = At({0, 0, 2});
    nearFirst.color = Color::blue();
    farLast.world = At({0, 0, -2});
    farLast.size = {3, 3};
    farLast.color = kRed;
    ASSERT_TRUE(f.Render(ListOf(cam, {}, {nearFirst, farLast})));
    EXPECT_EQ(f.PixelRGB(W / 2, H / 2), Rgb(kRed));
}

// A pass starts from a cleared depth buffer wherever the pass before wrote it, to the last pixel:
// after near cubes across every edge of the screen, or one small cube, a far wall drawn in the next
// frame or at a higher sorting order of the same frame shows in every pixel.
TEST(DesktopDepth, WhatOnePassWroteHidesNothingOfTheNext) {
    DrawCamera cam = PerspectiveCamera(kSky);
    std::vector<DrawMesh> acrossEdges;
    for (float x : {-1.7f, -0.8f, 0.0f, 0.8f, 1.7f})
        for (float y : {-2.95f, -1.5f, 0.0f, 1.5f, 2.95f})
            acrossEdges.push_back(MeshAt(PrimitiveMesh::Cube, At({x, y, 5}, {20, 30, 0}, {0.5f, 0.5f, 0.5f}), kRed));
    std::vector<DrawMesh> one = {
        MeshAt(PrimitiveMesh::Cube, At({0.3f, 0.2f, 5}, {20, 30, 0}, {0.3f, 0.3f, 0.3f}), kRed)};
    const DrawMesh wall = MeshAt(PrimitiveMesh::Cube, At({0, 0, -30}, {0, 0, 0}, {200, 200, 1}), kGreen, 1);
    for (const std::vector<DrawMesh>* near : {&acrossEdges, &one}) {
        std::vector<DrawMesh> both = *near;
        both.push_back(wall);
        for (bool sameFrame : {false, true}) {
            OffscreenFrame f;
            if (!sameFrame) {
                ASSERT_TRUE(f.Render(ListOf(cam, *near)));
            }
            ASSERT_TRUE(f.Render(sameFrame ? ListOf(cam, both) : ListOf(cam, {wall})));
            const uint32_t expected = f.PixelRGB(W / 2, H / 2);
            ASSERT_TRUE(IsGreen(expected));
            int others = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) others += f.PixelRGB(x, y) != expected;
            EXPECT_EQ(others, 0) << near->size() << " near cubes, " << (sameFrame ? "same frame" : "next frame");
        }
    }
}
