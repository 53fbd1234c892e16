// The layout check at the edges of its rules: the size limit to the pixel, a ground that hides a glyph
// in a third of its pixels, and a text whose holder is moved (judged once it rests).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/TestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::headless;

namespace {

const Color kWhite(1, 1, 1, 1), kNavy(0.05f, 0.06f, 0.2f, 1), kPale(0.93f, 0.93f, 0.93f, 1);

GameObject* Ui(Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    return g;
}
Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 centre, int fontSize = 40) {
    auto* t = Ui(parent, name, centre, {300, 60})->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = kWhite;
    return t;
}
void Box(Transform* parent, const std::string& name, Vector2 centre, Vector2 size, Color c) {
    Ui(parent, name, centre, size)->AddComponent<Image>()->color = c;
}
Transform* NewCanvas() {
    GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
    c->AddComponent<Canvas>();
    return c->transform();
}

class LayoutCheckEdgesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(720, 1280);
        if (!desktop::FontSet::Get().any()) GTEST_SKIP() << "no fonts installed";
    }
    void Build(const std::function<void()>& build) {
        SceneManager::Register("edge" + std::to_string(++scenes_), build);
        ASSERT_TRUE(Load("edge" + std::to_string(scenes_)));
        Step(2);
    }
    static std::string Findings() {
        std::string out;
        for (auto& f : LayoutCheck::Check(Graphics::frame(), FrameRaster::Shared())) out += f.message + "\n";
        return out;
    }
    // Runs `frames` frames under a check of every frame: the frame of the first finding (0: none) and it.
    static std::pair<int, std::string> FirstFinding(int frames) {
        FrameCheck check(1);
        Runner r;
        r.SetFrameCheck(&check);
        r.Step(frames);
        return {r.stopped() ? r.framesRun() : 0, check.failure()};
    }
    int scenes_ = 0;
};

}  // namespace

// Capitals exactly kMinCapHeight (9) pixels high read; 8 do not. The font sizes that give them are
// looked up, as they depend on the font.
TEST_F(LayoutCheckEdgesTest, CapitalsOfNinePixelsReadAndOfEightDoNot) {
    std::map<int, int> sizeOfCap;  // capital height -> the smallest font size giving it
    for (int size = 6; size <= 20; ++size) {
        Build([size] { Label(NewCanvas(), "Count", "HEX 12", {360, 640}, size); });
        const DrawList& list = Graphics::frame();
        ASSERT_EQ(list.texts.size(), 1u);
        const int cap = FrameRaster::Shared().TextCoverage(list, list.texts[0]).capHeight;
        if (!sizeOfCap.count(cap)) sizeOfCap[cap] = size;
    }
    ASSERT_TRUE(sizeOfCap.count(9) && sizeOfCap.count(8)) << "no font size gives capitals of 8 and 9 pixels";
    Build([&] { Label(NewCanvas(), "Count", "HEX 12", {360, 640}, sizeOfCap[9]); });
    EXPECT_EQ(Findings(), "") << "font size " << sizeOfCap[9];
    Build([&] { Label(NewCanvas(), "Count", "HEX 12", {360, 640}, sizeOfCap[8]); });
    EXPECT_EQ(Findings(), "text \"HEX 12\" (Canvas/Count) is too small to read (capitals 8 px high, under 9)\n")
        << "font size " << sizeOfCap[8];
}

// A ground mostly dark but pale in a third of the pixels right behind the glyphs (stripes, a mottle):
// the glyphs are lost there, though the ground's median is dark.
TEST_F(LayoutCheckEdgesTest, AGroundPaleInAThirdOfItsPixelsIsLowContrast) {
    struct Case {
        const char* what;
        int period, pale;  // a pale run of `pale` pixels in every `period`
        bool mottled;      // squares rather than rows
    };
    for (Case c : {Case{"stripes", 6, 2, false}, Case{"a mottle", 5, 3, true}, Case{"thin stripes", 8, 1, false}}) {
        SCOPED_TRACE(c.what);
        Build([c] {
            Transform* canvas = NewCanvas();
            Box(canvas, "Ground", {360, 640}, {400, 120}, kNavy);
            // Pixel-aligned boxes over x 160..560, y 580..700 (screen points, y up).
            for (int y = 580; y < 700; y += c.period) {
                if (!c.mottled) {
                    Box(canvas, "Stripe", {360, y + c.pale * 0.5f}, {400, static_cast<float>(c.pale)}, kPale);
                    continue;
                }
                for (int x = 160; x < 560; x += c.period)
                    Box(canvas, "Spot", {x + c.pale * 0.5f, y + c.pale * 0.5f},
                        {static_cast<float>(c.pale), static_cast<float>(c.pale)}, kPale);
            }
            Label(canvas, "Hint", "Tap to start", {360, 640});
        });
        const std::string got = Findings();
        // The thin stripes pale an eighth of the ground: the glyphs read.
        if (c.pale * 8 <= c.period) {
            EXPECT_EQ(got, "");
            continue;
        }
        EXPECT_NE(got.find("text \"Tap to start\" (Canvas/Hint) has contrast 1."), std::string::npos) << got;
        EXPECT_NE(got.find("(#ffffff on #eded"), std::string::npos) << got;
    }
}

// A text whose holder a tween or an animator moves, its own alpha and size never changing: judged
// only once the holder rests, and then named for the ground it rests on or the text it rests over.
TEST_F(LayoutCheckEdgesTest, ATextMovedByItsHolderIsJudgedOnceItRests) {
    if (!Sprites::Exists("box")) Sprites::Register("box", Sprite{});
    struct Case {
        const char* what;
        std::function<void()> build;
        int moving;  // frames the holder moves for
        std::string want;
    };
    auto slide = [](Transform* holder, float to) {
        auto* rt = static_cast<RectTransform*>(holder);
        Tweens::To([rt] { return rt->anchoredPosition().x; },
                   [rt](float x) {
                       rt->setAnchoredPosition({x, rt->anchoredPosition().y});
                   },
                   to, 1.0f, rt)
            .SetEase(Ease::Linear);
    };
    const std::vector<Case> cases = {
        {"a tween across a pale ground",
         [&] {
             Transform* canvas = NewCanvas();
             Box(canvas, "Sky", {500, 640}, {440, 200}, kPale);
             Transform* card = Ui(canvas, "Card", {330, 640}, {300, 80})->transform();
             Label(card, "Hint", "Tap to start", {150, 40});
             slide(card, 480);
         },
         60, "text \"Tap to start\" (Canvas/Card/Hint) has contrast 1."},
        {"a tween over another text",
         [&] {
             Transform* canvas = NewCanvas();
             Label(canvas, "Best", "Best 40", {420, 640});
             Transform* card = Ui(canvas, "Card", {330, 640}, {300, 80})->transform();
             Label(card, "Score", "Score 12", {150, 40});
             slide(card, 400);
         },
         60, "is under text"},
        {"an animator across a pale world ground",
         [] {
             auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
             cam->orthographic = true;
             cam->clearFlags = CameraClearFlags::SolidColor;
             cam->backgroundColor = kNavy;
             cam->transform()->setPosition({0, 0, -10});
             GameObject* sand = GameObject::Create("Sand");
             auto* sr = sand->AddComponent<SpriteRenderer>();
             sr->setSprite("box");
             sr->color = kPale;
             sand->transform()->setPosition({1.2f, 0, 0});
             sand->transform()->setLocalScale({2.4f, 1, 1});
             GameObject* raft = GameObject::Create("Raft");
             raft->transform()->setPosition({-0.6f, 0, 0});
             GameObject* name = GameObject::Create("Name", raft->transform());
             auto* tm = name->AddComponent<TextMesh>();
             tm->text = "Lucky";
             tm->characterSize = 0.1f;
             tm->fontSize = 60;
             tm->anchor = TextAnchor::MiddleCenter;
             auto clip = std::make_shared<AnimClip>();
             clip->length = 1;
             clip->tracks.push_back({"", AnimProperty::LocalPositionX, AnimationCurve::Linear(0, -0.6f, 1, 1.2f), {}});
             auto controller = std::make_shared<AnimatorController>();
             controller->states.push_back({"Drift", clip, false, 1});
             raft->AddComponent<Animator>()->setController(controller);
         },
         60, "text \"Lucky\" (Raft/Name) has contrast 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.build);
        auto [frame, failure] = FirstFinding(c.moving + 30);
        // Nothing while it moves (the scene is two frames in when the check starts), then the finding.
        EXPECT_GE(frame, c.moving - 3) << failure;
        EXPECT_NE(failure.find(c.want), std::string::npos) << failure;
    }
}
