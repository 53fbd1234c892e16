// A sprite made of parts: one image draws them all as one item (one quad in the list, one owner for
// every pixel), looking as the same shapes drawn as child images placed and turned by their transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::desktop;

namespace {

constexpr int W = 720, H = 1280;

struct Shape {
    SpriteShape shape;
    Vector2 at, size;  // in the picture's rect, from its centre
    float turn;        // degrees, counter-clockwise
    Color color;
};
const Shape kShapes[] = {
    {SpriteShape::Circle, {-20, 10}, {60, 60}, 0, {0.9f, 0.7f, 0.1f, 1}},
    {SpriteShape::Triangle, {25, -5}, {50, 40}, -90, {0.2f, 0.3f, 0.9f, 1}},
    {SpriteShape::Ring, {0, 0}, {90, 90}, 0, {0.1f, 0.6f, 0.2f, 1}},
    {SpriteShape::RoundedRect, {10, -30}, {70, 20}, 30, {0.8f, 0.2f, 0.2f, 0.6f}},
    {SpriteShape::Rect, {-30, -25}, {40, 8}, 117, {1, 1, 1, 1}},
};

class SpritePartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(W, H);
        World::Get().Reset();
        for (const Shape& s : kShapes) {
            const std::string name = "parts/" + std::to_string(static_cast<int>(s.shape));
            if (!Sprites::Exists(name)) Sprites::Register(name, {.shape = s.shape});
        }
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        root = canvas->transform();
    }
    void TearDown() override {
        World::Get().Reset();
        Sprites::Clear();
    }
    static RectTransform* Node(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt;
    }
    // The shapes as one sprite of parts, for a picture of `size`.
    static Sprite Composite(Vector2 size) {
        Sprite sp;
        for (const Shape& s : kShapes) {
            QuadPart p;
            p.shape = s.shape;
            p.color = s.color;
            const float a = s.turn * 3.14159265f / 180, c = std::cos(a), n = std::sin(a);
            const Vector2 h = s.size * 0.5f;
            const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            for (int i = 0; i < 4; ++i) {
                const Vector2 v = s.at + Vector2(local[i].x * c - local[i].y * n, local[i].x * n + local[i].y * c);
                p.corners[i] = v / size + Vector2(0.5f, 0.5f);
            }
            sp.parts.push_back(p);
        }
        return sp;
    }
    Transform* root = nullptr;
};

}  // namespace

// At whole and fractional places, turned with its holder or not, tinted and faded or not, the
// composite paints what its shapes as child images of that colour paint, but as one item: every
// pixel it paints is its own.
TEST_F(SpritePartsTest, OneImageDrawsItsPartsAsTheShapesWouldAsOneItem) {
    const struct {
        Vector2 pos;
        float holderTurn;
        Color tint;
    } cases[] = {{{0, 0}, 0, {1, 1, 1, 1}},
                 {{-100.37f, 200.61f}, 0, {1, 1, 1, 1}},
                 {{150.5f, -300.25f}, 20, {1, 1, 1, 1}},
                 {{30, 40}, 0, {0.4f, 0.9f, 0.6f, 1}},
                 {{-60.5f, -20}, 0, {1, 1, 1, 0.45f}}};
    const Vector2 size{120, 100};
    Sprites::Register("parts/composite", Composite(size));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "at " << c.pos.x << "," << c.pos.y << " turned " << c.holderTurn << " tint " << c.tint.r << ","
                     << c.tint.g << "," << c.tint.b << "," << c.tint.a);
        RectTransform* holder = Node("Holder", root, c.pos, {300, 300});
        holder->setLocalEulerAngles({0, 0, c.holderTurn});
        // The shapes as child images...
        RectTransform* apart = Node("Apart", holder, {0, 0}, size);
        for (const Shape& s : kShapes) {
            RectTransform* t = Node("Piece", apart, s.at, s.size);
            t->setLocalEulerAngles({0, 0, s.turn});
            auto* img = t->gameObject()->AddComponent<Image>();
            img->sprite = "parts/" + std::to_string(static_cast<int>(s.shape));
            img->color = s.color * c.tint;
        }
        World::Get().Tick(1.0f / 60.0f);
        OffscreenFrame alone;
        ASSERT_TRUE(alone.Render(Graphics::frame()));
        ASSERT_EQ(Graphics::frame().quads.size(), std::size(kShapes));
        apart->gameObject()->SetActive(false);
        // ...and as one image.
        auto* one = Node("One", holder, {0, 0}, size)->gameObject()->AddComponent<Image>();
        one->sprite = "parts/composite";
        one->color = c.tint;
        World::Get().Tick(1.0f / 60.0f);
        const DrawList& dl = Graphics::frame();
        ASSERT_EQ(dl.quads.size(), 1u);
        ASSERT_EQ(dl.order.size(), 1u);
        OffscreenFrame together;
        PixelOwners owners;
        ASSERT_TRUE(together.Render(dl, &owners));
        int painted = 0, differ = 0, foreign = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint32_t px = together.PixelRGB(x, y);
                if (px != 0) ++painted;
                if (px != alone.PixelRGB(x, y)) ++differ;
                const uint32_t o = owners.owner[static_cast<size_t>(y) * W + x];
                if (o != PixelOwners::kNone && o != 1) ++foreign;
            }
        EXPECT_GT(painted, 5000);
        // Corners reached through one matrix, not two, may round differently on an edge or two.
        EXPECT_LE(differ, painted / 500) << differ << " of " << painted;
        EXPECT_EQ(foreign, 0);
        Destroy(holder->gameObject());
    }
}
