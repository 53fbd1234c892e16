// The two debug panels on fixture objects: their immediate-mode buttons pressed, their sliders dragged.
#include <gtest/gtest.h>

#include "games/pen-levels/AdMobManagerN.h"
#include "games/pen-levels/CurvedControls.h"
#include "games/pen-levels/tests/PenFixture.h"
#include "platform/render/Material.h"
#include "platform/ui/ImmediateGui.h"

namespace pen_levels::test {
namespace {

using namespace platform;

// Finds the drawn controls by object name under the immediate-mode root and works them through
// simulated touches at their screen rectangles, so the tests go the way a player's finger would.
class DebugPanels : public PenTest {
protected:
    void TearDown() override {
        // The controls are dropped before the base fixture is torn down. NoSceneHoldsThem expects
        // a null root, which a panel left from an earlier test would spoil.
        ImmediateGui::Reset();
        PenTest::TearDown();
    }
    // The shown immediate-mode elements of a kind, in call order.
    static std::vector<GameObject*> Shown(const std::string& kind) {
        std::vector<GameObject*> out;
        if (GameObject* root = ImmediateGui::Root())
            for (int i = 0; i < root->transform()->childCount(); ++i) {
                GameObject* g = root->transform()->GetChild(i)->gameObject();
                // Inactive children are skipped, so a control that is no longer drawn does not
                // count even while its object remains.
                if (g->name() == kind && g->activeSelf()) out.push_back(g);
            }
        return out;
    }
    // The element must have a Text on it or below it, as the result is used without a check.
    static std::string TextOf(GameObject* g) { return g->GetComponentInChildren<Text>()->text; }
    static Rect RectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform())->ScreenRect(); }
    // Presses, moves and releases along the slider's middle height. The two ends are fractions of
    // its width, 0 at the left edge and 1 at the right; from 0.5 to 0.75 the finger passes 0.55,
    // 0.6, 0.65, 0.7 and 0.75, with a frame after each move so that the panel sees it.
    void Drag(GameObject* slider, float from, float to) {
        const Rect r = RectOf(slider);
        const float y = r.center().y;
        runner().Press({r.x + r.width * from, y});
        Step();
        for (int i = 1; i <= 5; ++i) {
            runner().Move({r.x + r.width * (from + (to - from) * static_cast<float>(i) / 5), y});
            Step();
        }
        runner().Release();
        // One more frame lets the panel handle the release before the caller reads a value.
        Step();
    }
};

TEST_F(DebugPanels, TheAdManagerDrawsSixButtonsWhileDebugEachCallingItsOperation) {
    auto* ads = GameObject::Create("AdManager")->AddComponent<AdMobManagerN>();
    Step();
    EXPECT_TRUE(Shown("Button").empty()) << "nothing while isDebug is off";
    ads->isDebug = true;
    Step();
    // The list is in call order, so the index ties each drawn button to its row in the cases below
    // and in DebugButtons().
    const std::vector<GameObject*> buttons = Shown("Button");
    ASSERT_EQ(buttons.size(), 6u);
    // Each label with the operation it calls.
    struct Case {
        const char* label;
        void (AdMobManagerN::*operation)();
    } cases[] = {{"Load Full", &AdMobManagerN::loadInterstitial}, {"Load Video", &AdMobManagerN::loadRewardVideo},
                 {"Show Banner", &AdMobManagerN::showBannerAd},   {"Show Full", &AdMobManagerN::showInterstitial},
                 {"Show Video", &AdMobManagerN::showRewardVideo}, {"Hide Banner", &AdMobManagerN::hideBannerAd}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(TextOf(buttons[i]), cases[i].label);
        EXPECT_STREQ(AdMobManagerN::DebugButtons()[i].label, cases[i].label);
        // The operation is compared as a member pointer, since the tap below shows only which
        // label was clicked, not what ran.
        EXPECT_TRUE(AdMobManagerN::DebugButtons()[i].operation == cases[i].operation) << cases[i].label;
        // Pressing the drawn button answers in the panel's next frame: the operation runs there.
        Tap(RectOf(buttons[i]).center().x, RectOf(buttons[i]).center().y);
        EXPECT_EQ(ImmediateGui::Clicked(), std::vector<std::string>{cases[i].label});
        Step();
        // The click is used up by that one frame, so a single press cannot run its operation
        // again.
        EXPECT_TRUE(ImmediateGui::Clicked().empty());
    }
    // Laid out down the screen's left side, all on screen, none over another.
    for (size_t i = 1; i < 6; ++i) EXPECT_LE(RectOf(buttons[i]).yMax(), RectOf(buttons[i - 1]).yMin());
    // Screen y grows upward and the loop above has shown each button to lie below the one before,
    // so the last one's lower edge stands for all six.
    EXPECT_GE(RectOf(buttons[5]).yMin(), 0);
    ads->isDebug = false;
    Step();
    EXPECT_TRUE(Shown("Button").empty());
}

TEST_F(DebugPanels, CurvedControlsSlidersAndZeroButtonsSetTheShaderOffsetAndTheCameraDepth) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->transform()->setPosition({3, 4, 0});
    auto mat = Material::Shared("pen-levels-test/curved");
    auto* cc = GameObject::Create("Curved")->AddComponent<CurvedControls>();
    cc->Mats = {mat};
    cc->cam = camGo->transform();
    Step();
    // Only z is replaced; the x and y given to the camera above are kept.
    EXPECT_EQ(camGo->transform()->position(), Vector3(3, 4, -20)) << "the default depth applied";
    std::vector<GameObject*> labels = Shown("Label"), sliders = Shown("Slider"), zeroes = Shown("Button");
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_EQ(sliders.size(), 3u);
    // Only the two offset rows have a zero button; the camera row has a label and a slider.
    ASSERT_EQ(zeroes.size(), 2u);
    EXPECT_EQ(TextOf(labels[0]), "xOffset");
    EXPECT_EQ(TextOf(labels[1]), "yOffset");
    EXPECT_EQ(TextOf(labels[2]), "Cam pos");
    EXPECT_EQ(TextOf(zeroes[0]), "0");
    // The area is inset 5 px: the rows start at the left edge + 5, the first row ends 5 below the top.
    EXPECT_NEAR(RectOf(labels[0]).x, 5, 0.5f);
    // The test screen is 720 by 1280 with y upward, so the top row is measured down from 1280.
    EXPECT_NEAR(RectOf(labels[0]).yMax(), 1280 - 5, 0.5f);
    EXPECT_NEAR(RectOf(labels[0]).width, 100, 0.5f);
    EXPECT_NEAR(RectOf(zeroes[0]).xMax(), 720 - 5, 0.5f);
    EXPECT_NEAR(RectOf(zeroes[0]).width, 30, 0.5f);

    Drag(sliders[0], 0.5f, 0.75f);  // -20..20: the middle to three quarters
    // Three quarters of the way along a range of 40 is -20 + 0.75 * 40 = 10. The tolerance of 0.3
    // allows for a small error in the dragged position.
    EXPECT_NEAR(cc->Offset.x, 10, 0.3f);
    Drag(sliders[1], 0.5f, 0.0f);
    EXPECT_NEAR(cc->Offset.y, -20, 0.3f);
    // The shared material carries the same two offsets in x and y, with z and w at zero.
    EXPECT_EQ(mat->GetVector("_QOffset"), Vector4(cc->Offset.x, cc->Offset.y, 0, 0));
    Drag(sliders[2], 0.5f, 1.0f);  // -40..30
    EXPECT_NEAR(cc->camPos, 30, 0.3f);
    EXPECT_NEAR(camGo->transform()->position().z, 30, 0.3f);
    // The depth slider moves the camera along z alone.
    EXPECT_EQ(camGo->transform()->position().x, 3);

    Tap(RectOf(zeroes[0]).center().x, RectOf(zeroes[0]).center().y);
    // As with the ad buttons, the press is answered in the frame after the tap.
    Step();
    // Compared exactly, unlike the dragged values: the button gives a plain zero, not a position
    // read from the screen.
    EXPECT_EQ(cc->Offset.x, 0);
    EXPECT_NEAR(cc->Offset.y, -20, 0.3f) << "only its own row";
    Tap(RectOf(zeroes[1]).center().x, RectOf(zeroes[1]).center().y);
    Step();
    EXPECT_EQ(cc->Offset, Vector2(0, 0));
    EXPECT_EQ(mat->GetVector("_QOffset"), Vector4(0, 0, 0, 0));
    // The slider was last dragged to about 10, so a zero here means the panel writes the field
    // back to the control and does not only read from it.
    EXPECT_EQ(sliders[0]->GetComponent<Slider>()->value(), 0) << "the slider shows the value";
}

// Goes through the entry scene, the shop and all thirty levels. A CurvedControls may not be
// present at all, while an ad manager may be, provided its isDebug is off.
TEST_F(DebugPanels, NoSceneHoldsThem) {
    std::vector<std::string> scenes = {"PreLoad", "ShopCharacter"};
    for (int i = 1; i <= 30; ++i) scenes.push_back("PX" + std::to_string(i));
    for (const std::string& name : scenes) {
        ASSERT_TRUE(Load(name));
        // Frames must run before the checks, as a panel creates its controls only when it draws.
        Step(2);
        EXPECT_EQ(GameObject::FindObjectsOfType<CurvedControls>(true).size(), 0u) << name;
        for (AdMobManagerN* a : GameObject::FindObjectsOfType<AdMobManagerN>(true)) EXPECT_FALSE(a->isDebug) << name;
        // A null root means that no immediate-mode control was drawn in this scene or in those
        // loaded before it.
        EXPECT_EQ(ImmediateGui::Root(), nullptr) << name;
    }
}

}  // namespace
}  // namespace pen_levels::test
