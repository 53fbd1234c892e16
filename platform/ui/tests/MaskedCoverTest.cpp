// A text under a scroll view's mask is judged only where it is drawn: an image outside the view,
// over the part of the text the mask cut away, covers nothing of it; the same image over its drawn
// ink does.
#include <gtest/gtest.h>

#include "platform/desktop/TextRenderer.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/TestSupport.h"
#include "platform/render/Graphics.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::headless;

namespace {

RectTransform* Place(GameObject* g, Vector2 centre, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return rt;
}

class MaskedCoverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(720, 1280);
        if (!desktop::FontSet::Get().any()) GTEST_SKIP() << "no fonts installed";
    }
    // A scroll view (x 160..560, y 440..840) whose row label stands across its top edge (the label's
    // box y 800..880, its ink about 825..855), and after it an image whose lower edge is at `imageFoot`.
    std::string Findings(float imageFoot) {
        SceneManager::Register("fixture" + std::to_string(++scenes_), [imageFoot] {
            GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* view = GameObject::CreateWith<RectTransform>("View", canvas->transform());
            Place(view, {360, 640}, {400, 400});
            view->AddComponent<RectMask2D>();
            view->AddComponent<ScrollRect>();
            GameObject* row = GameObject::CreateWith<RectTransform>("Row", view->transform());
            Place(row, {200, 400}, {300, 80});
            auto* t = row->AddComponent<Text>();
            t->text = "Level 12";
            t->fontSize = 40;
            t->alignment = TextAnchor::MiddleCenter;
            t->color = Color(1, 1, 1, 1);
            GameObject* back = GameObject::CreateWith<RectTransform>("Back", canvas->transform());
            Place(back, {360, imageFoot + 40}, {300, 80});
            back->AddComponent<Image>()->color = Color(0.2f, 0.4f, 0.8f, 1);
        });
        EXPECT_TRUE(Load("fixture" + std::to_string(scenes_)));
        Step(2);
        std::string out;
        for (auto& f : LayoutCheck::Check(Graphics::frame(), FrameRaster::Shared())) out += f.message + "\n";
        return out;
    }
    int scenes_ = 0;
};

}  // namespace

TEST_F(MaskedCoverTest, OnlyTheDrawnPartOfAMaskedTextCanBeCovered) {
    const struct {
        const char* what;
        float imageFoot;
        bool covered;
    } cases[] = {
        {"just above the view, over the part the mask cut", 841, false},
        {"reaching into the view, over the part that is drawn", 830, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = Findings(c.imageFoot);
        EXPECT_EQ(got.find("(Canvas/View/Row) is covered by image Canvas/Back") != std::string::npos, c.covered) << got;
    }
}
