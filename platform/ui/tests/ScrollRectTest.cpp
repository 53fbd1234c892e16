#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        Input::Reset();
        EventSystem::ResetPointers();
        World::Get().Reset();
        GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
        canvasGo->AddComponent<Canvas>();
        // A 400x400 viewport at the screen centre holding a 400x1000 column, top edges together.
        GameObject* vp = GameObject::CreateWith<RectTransform>("Viewport", canvasGo->transform());
        static_cast<RectTransform*>(vp->transform())->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        vp->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.2f);
        vp->AddComponent<RectMask2D>();
        scroll = vp->AddComponent<ScrollRect>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", vp->transform());
        content = static_cast<RectTransform*>(c->transform());
        content->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1000});
        scroll->content = content;
        // Items of 100 high from the content's top: item i covers screen y 840-100i .. 740-100i.
        for (int i = 0; i < 10; ++i) {
            GameObject* b = GameObject::CreateWith<RectTransform>("Item" + std::to_string(i), c->transform());
            static_cast<RectTransform*>(b->transform())
                ->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -50.0f - 100 * i}, {300, 90});
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        Frame();
    }
    void TearDown() override { World::Get().Reset(); }
    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    void Tap(Vector2 p) {
        Input::PointerDown(0, p);
        Frame();
        Input::PointerUp(0, p);
        Frame();
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::PointerDown(0, from);
        Frame();
        for (int s = 1; s <= steps; ++s) {
            Input::PointerMove(0, from + (to - from) * (float(s) / steps));
            Frame();
        }
        Input::PointerUp(0, to);
        Frame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
};

}  // namespace

TEST_F(ScrollRectTest, ClipsHitsAndDrawingToTheViewport) {
    Tap({360, 790});  // item 0, inside the viewport
    Tap({360, 390});  // item 4 lies at 440..340: half below the viewport, hit inside
    Tap({360, 300});  // item 5: outside the viewport, below its bottom edge
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    // Items 0..3 are wholly inside; the drawn quads stay within the viewport's box.
    Frame();
    const DrawList& dl = Graphics::frame();
    size_t quads = 0;
    for (const DrawQuad& q : dl.quads)
        for (const Vector2& p : q.corners) {
            EXPECT_GE(p.y, 440.0f - 0.01f);
            EXPECT_LE(p.y, 840.0f + 0.01f);
            ++quads;
        }
    EXPECT_EQ(quads, 4u * 5);  // the viewport and items 0..3 (item 4 only touches the edge)
}

TEST_F(ScrollRectTest, ADragScrollsWithinBoundsAndIsNoClick) {
    Drag({360, 500}, {360, 800}, 10);  // up by 300
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.5f);  // the content follows the finger
    Drag({360, 500}, {360, 1200}, 10);                      // far beyond the end: held at 600 (1000 - 400)
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    Tap({360, 490});  // item 9 now sits at 540..440
    EXPECT_EQ(clicked, (std::vector<int>{9}));
    Drag({360, 800}, {360, 0}, 10);  // back past the top: held at 0
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01f);
}
