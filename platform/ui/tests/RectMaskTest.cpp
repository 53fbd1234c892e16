// A RectMask2D cuts what it holds as it cuts colour: each image and text is drawn whole and its pixels
// (colour and owners) are cut straight at the mask's box; nested masks intersect.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::desktop;

namespace {

constexpr int W = 720, H = 1280;
constexpr uint32_t kBlack = 0x000000, kGrey = 0x333333, kTileRGB = 0xFF8000;

// A rendered frame: pixels, and per pixel the component whose paint reached it last.
struct Shot {
    OffscreenFrame frame;
    PixelOwners owners;
    std::vector<const Component*> by;  // per pixel, top-left origin
    explicit Shot(const DrawList& l) {
        EXPECT_TRUE(frame.Render(l, &owners));
        by.assign(owners.owner.size(), nullptr);
        for (size_t i = 0; i < by.size(); ++i) {
            const uint32_t o = owners.owner[i];
            if (o == PixelOwners::kNone || o > l.order.size()) continue;
            const DrawItem& it = l.order[o - 1];
            by[i] = it.kind == DrawItem::Kind::Quad ? l.quads[it.index].source : l.texts[it.index].source;
        }
    }
    uint32_t rgb(int x, int y) const { return frame.PixelRGB(x, y); }
    const Component* owner(int x, int y) const { return by[static_cast<size_t>(y) * W + x]; }
};

class RectMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(W, H);
        World::Get().Reset();
        Sprites::Register("maskTile", {.shape = SpriteShape::RoundedRect, .size = {2, 2}, .cornerRadius = 0.4f});
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        // The mask: 400 x 400 at the screen centre, x 160..560 and y 440..840 (so rows 440..840 too).
        outer = Node("Outer", canvas->transform(), {0, 0}, {400, 400});
        outer->gameObject()->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.2f);
        outerMask = outer->gameObject()->AddComponent<RectMask2D>();
        // A rounded tile across the top edge (y 700..900), corner radius 40.
        tile = Picture("Tile", outer, {0, 160}, {200, 200});
        tile->sprite = "maskTile";
        tile->color = Color(1, 0.5f, 0);
        // A radial dial across the right edge and the top (x 480..640, y 690..850).
        dial = Picture("Dial", outer, {200, 130}, {160, 160});
        dial->color = Color(0, 0.8f, 0.2f);
        dial->type = ImageType::Filled;
        dial->setFillAmount(0.6f);
        // A label across the left edge whose rect's centre (x 150) lies outside the mask.
        label = Label("Label", outer, {-210, 0}, {120, 60}, "88");
        // A mask inside the mask reaching past its bottom right (x 410..610, y 390..590), filled past
        // its own edges: what shows is where both masks' boxes meet (x 410..560, y 440..590).
        RectTransform* inner = Node("Inner", outer, {150, -150}, {200, 200});
        innerMask = inner->gameObject()->AddComponent<RectMask2D>();
        fill = Picture("Fill", inner, {0, 0}, {400, 400});
        fill->color = Color(0.1f, 0.3f, 1);
        // A label wholly below the mask (y 310..370); last, so it shifts no other item's place.
        gone = Label("Gone", outer, {0, -300}, {200, 60}, "99");
        Frame();
    }
    void TearDown() override {
        World::Get().Reset();
        Sprites::Clear();
    }
    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    static RectTransform* Node(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt;
    }
    static Image* Picture(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        return Node(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }
    static Text* Label(const char* name, Transform* parent, Vector2 pos, Vector2 size, const char* s) {
        Text* t = Node(name, parent, pos, size)->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 48;
        t->alignment = TextAnchor::MiddleCenter;
        t->color = Color::white();
        return t;
    }
    // The same frame with both masks off, for what each item paints whole.
    void Unmasked() {
        outerMask->setEnabled(false);
        innerMask->setEnabled(false);
        Frame();
    }
    RectTransform* outer = nullptr;
    RectMask2D *outerMask = nullptr, *innerMask = nullptr;
    Image *tile = nullptr, *dial = nullptr, *fill = nullptr;
    Text *label = nullptr, *gone = nullptr;
};

}  // namespace

TEST_F(RectMaskTest, ItemsKeepTheirShapeAndCarryTheMasksBox) {
    const DrawList& dl = Graphics::frame();
    auto quadOf = [&](const Component* c) -> const DrawQuad* {
        for (const DrawQuad& q : dl.quads)
            if (q.source == c) return &q;
        return nullptr;
    };
    const DrawQuad* t = quadOf(tile);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->corners[0], Vector2(260, 700));  // not squeezed into the visible strip
    EXPECT_EQ(t->corners[2], Vector2(460, 900));
    EXPECT_TRUE(t->clipped);
    EXPECT_EQ(t->clipMin, Vector2(160, 440));
    EXPECT_EQ(t->clipMax, Vector2(560, 840));
    const DrawQuad* f = quadOf(fill);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->clipMin, Vector2(410, 440));  // nested masks intersect
    EXPECT_EQ(f->clipMax, Vector2(560, 590));
    EXPECT_FALSE(quadOf(outer->gameObject()->GetComponent<Image>())->clipped);  // a mask does not cut itself
    // The label across the edge is drawn, with its whole rect; the one wholly outside is not.
    ASSERT_EQ(dl.texts.size(), 1u);
    EXPECT_EQ(dl.texts[0].source, label);
    EXPECT_EQ(dl.texts[0].rectMin, Vector2(90, 610));
    EXPECT_EQ(dl.texts[0].rectMax, Vector2(210, 670));
    EXPECT_TRUE(dl.texts[0].clipped);
    EXPECT_EQ(dl.VisibleTexts(), std::vector<std::string>{"88"});
}

TEST_F(RectMaskTest, PixelsAreCutStraightAtTheMasksBox) {
    const Shot masked(Graphics::frame());
    // The tile's first row inside the mask is its full width (no new corner at the cut), the row
    // above it is outside and untouched, and its own bottom corners stay round.
    for (int x = 240; x < 480; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(masked.rgb(x, 439), kBlack);
        EXPECT_EQ(masked.owner(x, 439), nullptr);
        const bool on = x >= 260 && x < 460;
        EXPECT_EQ(masked.rgb(x, 440), on ? kTileRGB : kGrey);
        EXPECT_EQ(masked.owner(x, 440), on ? tile : outer->gameObject()->GetComponent<Image>());
    }
    EXPECT_EQ(masked.rgb(261, 578), kGrey);  // cut off by the bottom-left corner's round
    EXPECT_EQ(masked.rgb(300, 578), kTileRGB);
    EXPECT_EQ(masked.rgb(458, 578), kGrey);

    Unmasked();
    const Shot whole(Graphics::frame());
    // Per item, the box it is clipped to (top-left rows): inside, the masked frame is the whole
    // frame, pixel for pixel and owner for owner; outside, nothing of it is left.
    struct Case {
        const Component* item;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {{tile, 160, 440, 560, 840},
                          {dial, 160, 440, 560, 840},
                          {label, 160, 440, 560, 840},
                          {fill, 410, 690, 560, 840}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<const Graphic*>(c.item)->gameObject()->name());
        int inside = 0, outside = 0, kept = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool in = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                if (whole.owner(x, y) == c.item) ++(in ? inside : outside);
                if (masked.owner(x, y) != c.item) continue;
                ++kept;
                ASSERT_TRUE(in) << x << "," << y;
                ASSERT_EQ(masked.rgb(x, y), whole.rgb(x, y)) << x << "," << y;
            }
        EXPECT_GT(inside, 0);
        EXPECT_GT(outside, 0);  // the item does reach past the mask
        EXPECT_EQ(kept, inside);
    }
    // The fill shows exactly the meeting of both masks' boxes.
    for (int y = 680; y < 850; ++y)
        for (int x = 400; x < 570; ++x) {
            const bool in = x >= 410 && x < 560 && y >= 690 && y < 840;
            ASSERT_EQ(masked.owner(x, y) == fill, in) << x << "," << y;
        }
    // The label wholly outside draws nothing where it would stand.
    int goneInk = 0;
    for (int y = 900; y < 980; ++y)
        for (int x = 250; x < 470; ++x) {
            goneInk += whole.owner(x, y) == gone;
            ASSERT_EQ(masked.rgb(x, y), kBlack) << x << "," << y;
            ASSERT_EQ(masked.owner(x, y), nullptr) << x << "," << y;
        }
    EXPECT_GT(goneInk, 0);
}
