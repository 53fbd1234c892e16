/*
 * Runs small scenes through whole frames and checks the resulting draw list: order, colours,
 * submeshes, trails and particles, and for lines crossing sprites the rendered pixels too. The
 * fixture resets the world and registers the sprites "box" and "dot"; a test adds cameras with
 * MakeCamera, ticks with Frame and reads Graphics::frame(). That list shows the scene as of the
 * last tick, so a change needs another Frame before it can be checked. Entries of its order name a
 * kind and an index into the array of that kind.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/desktop/Offscreen.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        World::Get().Reset();
        Sprite box;
        // Wider than tall, so that swapped width and height would show in the size and bounds
        // checks.
        box.size = {2, 1};
        Sprites::Register("box", box);
        Sprite dot;
        dot.shape = SpriteShape::Circle;
        dot.color = Color::red();
        Sprites::Register("dot", dot);
    }
    void TearDown() override { World::Get().Reset(); }
    // Advances the world by 1/60 s. The trail test counts frames against a lifetime in seconds, so
    // it depends on this step.
    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    // Sets no tag: tests that want the camera tagged do it themselves on the returned camera's
    // object.
    static Camera* MakeCamera(const std::string& name, bool ortho, Vector3 pos) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(pos);
        auto* c = g->AddComponent<Camera>();
        c->orthographic = ortho;
        return c;
    }
};

TEST_F(RenderTest, ScreenWorldRoundTrips) {
    struct Case {
        bool ortho;
        Vector3 pos, euler;
    } cases[] = {{true, {0, 0, -10}, {0, 0, 0}},
                 {false, {1, 2, -10}, {0, 0, 0}},
                 {false, {0, 5, -8}, {30, 20, 0}},
                 {true, {3, 0, -10}, {0, 0, 15}}};
    for (auto& c : cases) {
        Camera* cam = MakeCamera("cam", c.ortho, c.pos);
        cam->transform()->setEulerAngles(c.euler);
        cam->setEnabled(false);  // conversions do not need an enabled camera
        // Here x and y are pixels and z is a depth. The points take in a corner, the centre and
        // depths from 0.5 to 40.
        for (Vector3 s : {Vector3(0, 0, 10), Vector3(360, 640, 5), Vector3(700, 100, 0.5f), Vector3(123, 1200, 40)}) {
            Vector3 w = cam->ScreenToWorldPoint(s);
            Vector3 back = cam->WorldToScreenPoint(w);
            EXPECT_NEAR(back.x, s.x, 1e-2f);
            EXPECT_NEAR(back.y, s.y, 1e-2f);
            EXPECT_NEAR(back.z, s.z, 1e-3f);
            // The depth is the distance along the view direction.
            EXPECT_NEAR(glm::dot(w - c.pos, cam->transform()->forward()), s.z, 1e-3f);
        }
        // The screen centre lies on the view axis, so the ray must run along forward, for a dot
        // product of 1.
        Ray r = cam->ScreenPointToRay(Vector3(360, 640, 0));
        EXPECT_NEAR(glm::dot(r.direction, cam->transform()->forward()), 1.0f, 1e-4f);
    }
    // Known values: an orthographic camera of size 5 at the origin sees y in [-5, 5].
    Camera* cam = MakeCamera("ortho", true, {0, 0, -10});
    // Pixel row 1280 is the top edge, 5 units above the centre. Depth 10 from a camera at z -10
    // lands on z 0.
    Vector3 top = cam->ScreenToWorldPoint({360, 1280, 10});
    EXPECT_NEAR(top.y, 5, 1e-4f);
    EXPECT_NEAR(top.z, 0, 1e-4f);
    // The right edge: half the height times the aspect ratio, 5 * 720 / 1280 = 2.8125.
    EXPECT_NEAR(cam->ScreenToWorldPoint({720, 640, 10}).x, 5 * 720.0f / 1280.0f, 1e-4f);
}

TEST_F(RenderTest, SharedMaterialTintShowsOnAllAndAnInstanceOnOne) {
    MakeCamera("Main Camera", false, {0, 0, -10});
    auto shared = std::make_shared<Material>("Shared");
    GameObject* a = CreatePrimitive(PrimitiveMesh::Cube, "a");
    GameObject* b = CreatePrimitive(PrimitiveMesh::Cube, "b");
    a->GetComponent<MeshRenderer>()->setSharedMaterial(shared);
    b->GetComponent<MeshRenderer>()->setSharedMaterial(shared);
    // Written through a's renderer, yet it changes the one material both cubes hold, so both must
    // turn green.
    a->GetComponent<MeshRenderer>()->sharedMaterial()->color = Color::green();
    Frame();
    ASSERT_EQ(Graphics::frame().meshes.size(), 2u);
    EXPECT_EQ(Graphics::frame().meshes[0].color, Color::green());
    EXPECT_EQ(Graphics::frame().meshes[1].color, Color::green());

    // Asking for material() gives b an instance of its own. Red stays on b, while a and the shared
    // material remain green.
    b->GetComponent<MeshRenderer>()->material()->color = Color::red();
    Frame();
    EXPECT_EQ(Graphics::frame().meshes[0].color, Color::green());
    EXPECT_EQ(Graphics::frame().meshes[1].color, Color::red());
    EXPECT_EQ(shared->color, Color::green());

    // A copy shares its source's material until it asks for its own.
    GameObject* c = Instantiate(a);
    // The copy still holds the shared material here, so blue shows through a as well. The
    // material() call after it splits the copy off, and white does not reach the shared one.
    c->GetComponent<MeshRenderer>()->sharedMaterial()->color = Color::blue();
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial()->color, Color::blue());
    c->GetComponent<MeshRenderer>()->material()->color = Color::white();
    EXPECT_EQ(shared->color, Color::blue());

    Shader::SetGlobalFloat("_CurveStrength", 0.25f);
    EXPECT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_CurveStrength")), 0.25f);
}

TEST_F(RenderTest, OnlyMaterialsThatOptInTakeTheCurveStrength) {
    MakeCamera("Main Camera", false, {0, 0, -10})->gameObject()->setTag("MainCamera");
    CreatePrimitive(PrimitiveMesh::Cube, "flat");
    GameObject* bent = CreatePrimitive(PrimitiveMesh::Cube, "bent");
    // Set on an instance of its own through material(), so the flat cube's material does not take
    // the flag.
    bent->GetComponent<MeshRenderer>()->material()->SetFloat("_Curved", 1);
    // The strength changes between frames while the material does not: the bent cube must follow
    // the global value at each tick, and the flat one must stay at 0.
    for (float strength : {0.0f, 0.02f}) {
        Shader::SetGlobalFloat("_CurveStrength", strength);
        Frame();
        const DrawList& dl = Graphics::frame();
        ASSERT_EQ(dl.meshes.size(), 2u);
        EXPECT_EQ(dl.meshes[0].curve, 0.0f);
        EXPECT_EQ(dl.meshes[1].curve, strength);
    }
    // The strength is global to Shader, not part of the world that TearDown resets, so it is put
    // back by hand.
    Shader::SetGlobalFloat("_CurveStrength", 0);
}

TEST_F(RenderTest, DrawListOrderForATinyScene) {
    Camera* back = MakeCamera("Main Camera", true, {0, 0, -10});
    back->gameObject()->setTag("MainCamera");
    back->depth = 0;
    // The two masks share no layer: this camera leaves out layer 5 and the other sees just that
    // one. An overlap would put the shared objects in the list twice.
    back->cullingMask = ~(1 << 5);
    Camera* front = MakeCamera("Overlay", true, {0, 0, -10});
    front->depth = 1;
    front->cullingMask = 1 << 5;
    // Clearing depth alone keeps the first camera's picture, which is why cameras[1].clears is
    // expected to be false below.
    front->clearFlags = CameraClearFlags::Depth;

    GameObject* s1 = GameObject::Create("s1");
    auto* r1 = s1->AddComponent<SpriteRenderer>();
    r1->setSprite("box");
    // Created first but sorted after the dot, so drawing in creation order would fail the test.
    r1->sortingOrder = 2;
    GameObject* s2 = GameObject::Create("s2");
    auto* r2 = s2->AddComponent<SpriteRenderer>();
    r2->setSprite("dot");
    r2->sortingOrder = 1;
    r2->color = Color(1, 1, 1, 0.5f);
    GameObject* off = GameObject::Create("off");
    off->AddComponent<SpriteRenderer>()->setSprite("box");
    // A disabled renderer must add nothing: the expected order below has no entry for it.
    off->GetComponent<SpriteRenderer>()->setEnabled(false);
    CreatePrimitive(PrimitiveMesh::Sphere, "ball");
    GameObject* line = GameObject::Create("line");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->SetPositions({{0, 0, 0}, {1, 1, 0}});
    GameObject* label = GameObject::Create("label");
    label->AddComponent<TextMesh>()->text = "3D";
    GameObject* layered = GameObject::Create("layered");
    layered->setLayer(5);
    layered->AddComponent<SpriteRenderer>()->setSprite("box");
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject::CreateWith<RectTransform>("img", canvas->transform())->AddComponent<Image>();

    Frame();
    const DrawList& dl = Graphics::frame();
    ASSERT_EQ(dl.cameras.size(), 2u);
    EXPECT_FALSE(dl.cameras[1].clears);
    using K = DrawItem::Kind;
    // Compares kinds first; the checks after it then follow order[k].index into dl.sprites to tell
    // the sprites apart.
    std::vector<K> kinds;
    for (auto& it : dl.order) kinds.push_back(it.kind);
    // Camera 0 by sorting order: the mesh and the line (order 0), the dot (1), the box (2), then its text;
    // camera 1: the layer-5 sprite; then UI.
    EXPECT_EQ(kinds, (std::vector<K>{K::Mesh, K::Line, K::Sprite, K::Sprite, K::Text, K::Sprite, K::Quad}));
    // Places 2 and 3 hold the dot and the box: sorting order 1 comes before 2.
    EXPECT_EQ(dl.sprites[dl.order[2].index].shape, SpriteShape::Circle);
    EXPECT_EQ(dl.sprites[dl.order[2].index].color, Color(1, 0, 0, 0.5f));  // sprite base colour times tint
    EXPECT_EQ(dl.sprites[dl.order[3].index].size, Vector2(2, 1));
    EXPECT_EQ(dl.sprites[dl.order[5].index].camera, 1);
    EXPECT_EQ(Camera::main(), back);
    // The UI quad covers the default 100x100 rect at the screen centre.
    EXPECT_EQ(dl.quads[0].corners[0], Vector2(310, 590));
    // The corner opposite corners[0]: 360 + 50 and 640 + 50.
    EXPECT_EQ(dl.quads[0].corners[2], Vector2(410, 690));
}

// An image's sprite is looked up once and kept: a new name, or a sprite registered later, still shows.
TEST_F(RenderTest, ImageFollowsItsSpriteNameAndLateRegistrations) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* img = GameObject::CreateWith<RectTransform>("img", canvas->transform())->AddComponent<Image>();
    // Ticks a frame, then reports the first quad's shape and colour. With no quad it returns
    // Custom and clear, which matches no expectation here, so the test fails without reading past
    // the end.
    auto shown = [] {
        Frame();
        const DrawList& dl = Graphics::frame();
        return dl.quads.empty() ? std::pair(SpriteShape::Custom, Color::clear())
                                : std::pair(dl.quads[0].shape, dl.quads[0].color);
    };
    img->sprite = "dot";
    EXPECT_EQ(shown(), std::pair(SpriteShape::Circle, Color::red()));
    img->sprite = "box";
    EXPECT_EQ(shown(), std::pair(SpriteShape::Rect, Color::white()));
    img->sprite = "lateDiamond";
    EXPECT_EQ(shown(), std::pair(SpriteShape::Rect, Color::white()));  // unknown yet: a plain rectangle
    Sprite diamond;
    diamond.shape = SpriteShape::Diamond;
    diamond.color = Color::blue();
    Sprites::Register("lateDiamond", diamond);
    // The image's name was not set again. Just the registration happened since the last frame, so
    // the image has to notice it by itself.
    EXPECT_EQ(shown(), std::pair(SpriteShape::Diamond, Color::blue()));
}

// A line or a trail across a sprite on one camera: the higher sorting order paints the crossing, in the
// draw list and in the pixels; on a tie the line wins (lines come last in their order). With a mesh
// on the camera its sprites are depth-sorted with the mesh triangles, and lines keep the same rule.
TEST_F(RenderTest, LinesAndSpritesDrawBySortingOrder) {
    // The rows cover lines and trails above and below the sprite, ties, and the same camera with a
    // mesh on it.
    struct Case {
        bool trail;
        int lineOrder, spriteOrder;
        bool mesh;
    } cases[] = {
        {false, 0, 5, false}, {false, 5, 0, false}, {true, 0, 5, false}, {true, 5, 0, false},
        {false, 0, 0, false}, {false, 0, 5, true},  {false, 5, 0, true}, {true, 0, 0, true},
    };
    // One offscreen target serves all rows; the world is rebuilt for each of them.
    desktop::OffscreenFrame out;
    ASSERT_TRUE(out.ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.trail ? "trail " : "line ") << c.lineOrder << ", sprite "
                                          << c.spriteOrder << (c.mesh ? ", with a mesh" : ""));
        World::Get().Reset();
        MakeCamera("Main Camera", true, {0, 0, -10});
        // Placed 3 units up, away from the crossing and the sampled pixels. It is there to put a
        // mesh on the camera, not to be looked at.
        if (c.mesh) CreatePrimitive(PrimitiveMesh::Cube, "cube")->transform()->setPosition({0, 3, 0});
        auto* sprite = GameObject::Create("box")->AddComponent<SpriteRenderer>();
        sprite->setSprite("box");
        sprite->color = Color::red();
        sprite->sortingOrder = c.spriteOrder;
        GameObject* pen = GameObject::Create("pen");
        Renderer* line = nullptr;
        if (c.trail) {
            auto* tr = pen->AddComponent<TrailRenderer>();
            tr->startWidth = tr->endWidth = 0.4f;
            tr->startColor = tr->endColor = Color::blue();
            line = tr;
            // A trail grows from the pen's movement, so each of the seven steps from -3 to 3 needs
            // its own frame.
            for (float x = -3; x <= 3; x += 1) {  // drawn through the box
                pen->transform()->setPosition({x, 0, 0});
                Frame();
            }
        } else {
            auto* lr = pen->AddComponent<LineRenderer>();
            lr->SetPositions({{-3, 0, 0}, {3, 0, 0}});
            lr->setWidth(0.4f);
            lr->setColor(Color::blue());
            line = lr;
            Frame();
        }
        // Set after the trail is laid and before the frame that is checked, so that frame sorts by
        // the order under test.
        line->sortingOrder = c.lineOrder;
        Frame();
        const DrawList& dl = Graphics::frame();
        // The size of the list stands for "not found", which the two ASSERT_LT checks turn into a
        // failure.
        size_t spriteAt = dl.order.size(), lineAt = dl.order.size();
        for (size_t k = 0; k < dl.order.size(); ++k) {
            const DrawItem& it = dl.order[k];
            // Matching the source renderer finds the right entry whatever else the camera draws.
            if (it.kind == DrawItem::Kind::Sprite && dl.sprites[it.index].source == sprite) spriteAt = k;
            if (it.kind == DrawItem::Kind::Line && dl.lines[it.index].source == line) lineAt = k;
        }
        ASSERT_LT(spriteAt, dl.order.size());
        ASSERT_LT(lineAt, dl.order.size());
        // The >= gives ties to the line: orders 0 and 0 expect it on top.
        const bool lineOver = c.lineOrder >= c.spriteOrder;
        EXPECT_EQ(lineAt > spriteAt, lineOver);
        desktop::PixelOwners owners;
        ASSERT_TRUE(out.Render(dl, &owners));
        const int x = out.width() / 2, y = out.height() / 2;
        // An owner is a place in dl.order plus one, so an item at place 2 is expected as 3. The
        // centre pixel shows the origin, where the line crosses the box.
        EXPECT_EQ(owners.owner[static_cast<size_t>(y) * owners.width + x], 1 + (lineOver ? lineAt : spriteAt));
        EXPECT_EQ(out.PixelRGB(x, y), lineOver ? 0x0000FFu : 0xFF0000u);
        // Away from the line the box shows; away from the box the line does.
        EXPECT_EQ(out.PixelRGB(x, y - 60), 0xFF0000u);
        // At 128 pixels a unit the box ends 128 pixels from the centre, so 250 is past it and
        // still on the line. The line's half width is about 26 and the box's half height 64, so 60
        // rows away shows the box alone.
        EXPECT_EQ(out.PixelRGB(x + 250, y), 0x0000FFu);
    }
}

TEST_F(RenderTest, BoundsFollowTheTransformAndVisibilityTheCamera) {
    MakeCamera("Main Camera", true, {0, 0, -10});
    GameObject* g = GameObject::Create("s");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->setSprite("box");
    g->transform()->setLocalScale({2, 3, 1});
    // The 2 by 1 sprite under scale (2, 3) measures 4 by 3.
    EXPECT_NEAR(sr->bounds().size().x, 4, 1e-5f);
    EXPECT_NEAR(sr->bounds().size().y, 3, 1e-5f);
    g->transform()->setPosition({100, 0, 0});
    EXPECT_NEAR(sr->bounds().center.x, 100, 1e-5f);
    // Visibility is checked after a tick that has seen the new position. At x 100 the sprite is
    // far outside the view, which reaches about 2.8 units to each side.
    Frame();
    EXPECT_FALSE(sr->isVisible());
    g->transform()->setPosition({1, 1, 0});
    Frame();
    EXPECT_TRUE(sr->isVisible());
    Vector2 c;
    ASSERT_TRUE(UIQuery::ScreenCenter(g, c));
    // A view 10 units tall on 1280 pixels gives 128 pixels a unit, so x 1 lies at 360 + 128 = 488.
    EXPECT_NEAR(c.x, 360 + 1 * 1280 / 10.0f, 1e-2f);
}

TEST_F(RenderTest, CustomMeshSubMeshesCarryOneColourEach) {
    MakeCamera("Main Camera", false, {0, 0, -10});
    GameObject* g = CreatePrimitive(PrimitiveMesh::Cube, "box");
    Mesh* m = g->GetComponent<MeshFilter>()->mesh();
    // Six faces of two triangles with three indices each. The split into runs of 6 below depends
    // on this count.
    ASSERT_EQ(m->triangles.size(), 36u);
    // Works on the mesh that mesh() returned for this object; the shared primitive must keep its
    // own submesh count.
    m->setSubMeshCount(6);
    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < 6; ++i) {
        // Submesh i starts at index i * 6, so number 3 starts at 18, as checked below.
        m->SetSubMesh(i, i * 6, 6);
        // Red rises from 0 to 1 in steps of 0.2, so a colour tells which face it belongs to.
        mats.push_back(std::make_shared<Material>("m", Color(i / 5.0f, 0, 0, 1)));
    }
    g->GetComponent<MeshRenderer>()->setSharedMaterials(mats);
    EXPECT_NE(Mesh::Primitive(PrimitiveMesh::Cube)->subMeshCount(), 6);  // the shared cube is untouched
    Frame();
    const DrawMesh& d = Graphics::frame().meshes.at(0);
    // Once the object has a mesh of its own, the draw entry is Custom and carries its indices.
    EXPECT_EQ(d.mesh, PrimitiveMesh::Custom);
    ASSERT_EQ(d.subMeshColors.size(), 6u);
    EXPECT_EQ(d.subMeshStarts[3], 18);
    EXPECT_EQ(d.subMeshColors[5].r, 1.0f);
    ASSERT_NE(d.indices, nullptr);
    EXPECT_EQ(d.indices->size(), 36u);
}

TEST_F(RenderTest, TrailDropsOldPoints) {
    MakeCamera("Main Camera", true, {0, 0, -10});
    GameObject* g = GameObject::Create("pen");
    auto* tr = g->AddComponent<TrailRenderer>();
    // The five moves span less than 0.1 s at 1/60 s a frame, so all five points are still there at
    // the first check.
    tr->time = 0.1f;
    for (int i = 0; i < 5; ++i) {
        g->transform()->setPosition({i * 1.0f, 0, 0});
        Frame();
    }
    EXPECT_EQ(tr->positionCount(), 5);
    for (int i = 0; i < 12; ++i) Frame();  // standing still for 0.2 s
    // One point may remain, since the pen itself still stands there.
    EXPECT_LE(tr->positionCount(), 1);
}

TEST_F(RenderTest, ParticlesAreCirclesInTheDrawListOfTheCamerasThatSeeThem) {
    Camera* cam = MakeCamera("Main Camera", true, {0, 0, -10});
    // Clears bit 9, the layer of the last row, whose particles must not be drawn.
    cam->cullingMask = ~(1 << 9);
    GameObject* back = GameObject::Create("back");
    auto* sr = back->AddComponent<SpriteRenderer>();
    sr->setSprite("box");
    // Below the particles' order of 2, so the box takes the first place and the particles follow
    // from place 1.
    sr->sortingOrder = 1;
    struct Case {
        const char* name;
        int layer;
        bool worldSpace;
        Vector3 drawnAt;  // after the system moved from (0, 0, 0) to (2, 3, 0)
        int emitted;
        size_t drawn;
    } cases[] = {
        {"world space stays where emitted", 0, true, {0, 0, 0}, 3, 3},
        {"local space follows the system", 0, false, {2, 3, 0}, 2, 2},
        {"culled layer", 9, true, {0, 0, 0}, 4, 0},
    };
    std::vector<GameObject*> systems;
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create(c.name);
        g->setLayer(c.layer);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.worldSpace = c.worldSpace;
        // With no speed the particles stay put, so a changed position can come just from the
        // system's move.
        ps->main.startSpeed = 0;
        ps->main.startSize = 0.5f;
        ps->main.startColor = Color::red();
        // Turns off automatic emission, so the counts come from the Emit calls alone.
        ps->emission.enabled = false;
        ps->shape.type = ParticleShape::Point;
        ps->sortingOrder = 2;
        ps->Emit(c.emitted);
        systems.push_back(g);
    }
    // Moves the systems after the particles are out and before the first frame. World-space
    // particles must stay at the origin and local ones arrive at (2, 3, 0).
    for (GameObject* g : systems) g->transform()->setPosition({2, 3, 0});
    Frame();

    const DrawList& dl = Graphics::frame();
    // The box, three world-space and two local particles. The four on the culled layer are
    // missing.
    ASSERT_EQ(dl.sprites.size(), 1u + 3u + 2u);
    // The box first (order 1), then the particles (order 2) system by system.
    ASSERT_EQ(dl.order.size(), dl.sprites.size());
    EXPECT_EQ(dl.sprites[dl.order[0].index].shape, SpriteShape::Rect);
    // Runs on across the rows, since each system's particles follow those of the system before.
    // The culled row draws 0 and leaves it unchanged.
    size_t next = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.drawn; ++i, ++next) {
            const DrawSprite& d = dl.sprites[dl.order[next].index];
            EXPECT_EQ(d.shape, SpriteShape::Circle);
            EXPECT_EQ(d.color, Color::red());
            EXPECT_EQ(d.size, Vector2(0.5f, 0.5f));
            EXPECT_EQ(d.sortingOrder, 2);
            // The fourth column of the world matrix holds the position.
            Vector3 at(d.world[3]);
            EXPECT_NEAR(glm::length(at - c.drawnAt), 0.0f, 1e-4f);
        }
    }
}

}  // namespace

TEST_F(RenderTest, MeshFacesShowTheirMaterialsMainTexture) {
    MakeCamera("Main Camera", false, {0, 0, -10});
    // Used for its base colour: the channels differ, so a mixed-up channel would show in the
    // products below.
    Sprite stripe;
    stripe.color = Color(0.5f, 1, 0.25f, 1);
    Sprites::Register("stripe", stripe);
    GameObject* g = CreatePrimitive(PrimitiveMesh::Cube, "box");
    Mesh* m = g->GetComponent<MeshFilter>()->mesh();
    m->setSubMeshCount(6);
    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < 6; ++i) {
        m->SetSubMesh(i, i * 6, 6);
        mats.push_back(std::make_shared<Material>("m", Color(1, 1, 1, 1)));
    }
    mats[1]->color = Color(0.5f, 0.5f, 0.5f, 1);
    mats[1]->mainTexture = "stripe";
    mats[2]->mainTexture = "no-such-texture";  // an unknown texture leaves the colour
    auto* r = g->GetComponent<MeshRenderer>();
    r->setSharedMaterials(mats);
    GameObject* plain = CreatePrimitive(PrimitiveMesh::Sphere, "ball");
    // The ball has no submeshes set up here, so the sprite's red must reach the mesh's single
    // colour instead.
    plain->GetComponent<MeshRenderer>()->material()->mainTexture = "dot";
    Frame();
    const DrawMesh& d = Graphics::frame().meshes.at(0);
    ASSERT_EQ(d.subMeshColors.size(), 6u);
    // Material colour times sprite colour: 0.5 * 0.5 = 0.25, 0.5 * 1 = 0.5 and 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(d.subMeshColors[1].r, 0.25f);
    EXPECT_FLOAT_EQ(d.subMeshColors[1].g, 0.5f);
    EXPECT_FLOAT_EQ(d.subMeshColors[1].b, 0.125f);
    // Face 0 names no texture and face 2 an unknown one, so both keep their white.
    EXPECT_EQ(d.subMeshColors[0].g, 1.0f);
    EXPECT_EQ(d.subMeshColors[2].b, 1.0f);
    const DrawMesh& ball = Graphics::frame().meshes.at(1);
    EXPECT_EQ(ball.color.r, Color::red().r);
    EXPECT_EQ(ball.color.g, Color::red().g);
}
