/*
 * Drives the immediate-mode controls through whole engine frames and checks what they show and
 * answer. A test puts its control calls into the panel's draw function, and each tick runs them
 * once from Update. Pointer events are queued through Input between ticks. The helpers then look
 * at the objects the controls left under ImmediateGui::Root(), where screen y points up. The
 * fixture resets input, world and controls, so no test sees another's elements.
 */
#include "platform/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

// A component that draws what the test gives it, every frame, as a panel would.
struct Panel : Behaviour {
    std::function<void()> draw;
    void Update() override {
        if (draw) draw();
    }
};

class ImmediateGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        Input::Reset();
        EventSystem::ResetPointers();
        World::Get().Reset();
        ImmediateGui::Reset();
        // Created last, because resetting the world clears its objects.
        panel = GameObject::Create("Panel")->AddComponent<Panel>();
    }
    void TearDown() override {
        ImmediateGui::Reset();
        World::Get().Reset();
    }
    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    // Spends two frames, press then release, so a panel that draws is called twice per tap.
    static void Tap(Vector2 p) {
        Input::PointerDown(0, p);
        Frame();
        Input::PointerUp(0, p);
        Frame();
    }
    // The screen rect of the n-th shown element of a kind ("Label", "Button", "Slider").
    static Rect RectOf(const std::string& kind, int n = 0) {
        GameObject* root = ImmediateGui::Root();
        if (!root) return {};
        int seen = 0;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            GameObject* g = root->transform()->GetChild(i)->gameObject();
            // Elements not in use stay in the pool as inactive children, so n counts from 0 over
            // the shown ones only.
            if (g->name() != kind || !g->activeSelf()) continue;
            if (seen++ == n) return static_cast<RectTransform*>(g->transform())->ScreenRect();
        }
        // A missing element gives an empty rect, which fails the size checks instead of crashing
        // the test.
        return {};
    }
    static int Shown(const std::string& kind) {
        GameObject* root = ImmediateGui::Root();
        int n = 0;
        if (root)
            for (int i = 0; i < root->transform()->childCount(); ++i) {
                GameObject* g = root->transform()->GetChild(i)->gameObject();
                n += g->name() == kind && g->activeSelf();
            }
        return n;
    }
    static std::vector<std::string> VisibleTexts() {
        std::vector<std::string> out;
        if (GameObject* root = ImmediateGui::Root())
            for (Text* t : root->GetComponentsInChildren<Text>()) out.push_back(t->text);
        return out;
    }
    Panel* panel = nullptr;
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.5f);
    EXPECT_NEAR(r.y, y, 0.5f);
    EXPECT_NEAR(r.width, w, 0.5f);
    EXPECT_NEAR(r.height, h, 0.5f);
}

TEST_F(ImmediateGuiTest, ControlsShowOnlyInTheFramesTheyAreCalled) {
    bool on = true;
    panel->draw = [&] {
        if (!on) return;
        ImmediateGui::Label(Rect(10, 10, 200, 40), "hello");
        ImmediateGui::Button(Rect(10, 60, 200, 40), "press");
    };
    Frame();
    EXPECT_EQ(Shown("Label"), 1);
    EXPECT_EQ(Shown("Button"), 1);
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"hello", "press"}));
    ExpectRect(RectOf("Button"), 10, 60, 200, 40);
    // The lambda holds this flag by reference, so the very next frame makes no calls.
    on = false;
    Frame();
    EXPECT_EQ(Shown("Label"), 0) << "hidden in the first frame without a call";
    EXPECT_EQ(Shown("Button"), 0);
    on = true;
    Frame();
    Frame();
    EXPECT_EQ(Shown("Button"), 1);
    // childCount includes hidden children, so a second label or button made on the return would
    // bring it above 2.
    EXPECT_EQ(ImmediateGui::Root()->transform()->childCount(), 2) << "the pool is reused, not grown";
}

TEST_F(ImmediateGuiTest, AButtonAnswersOnceInTheFrameOfItsClickAndTakesThePressFromWhatIsUnder) {
    // A scene button right under the immediate one.
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* under = GameObject::CreateWith<RectTransform>("Under", canvasGo->transform());
    // Covers 0..400 in x and y, so it lies under the whole control at x 50..250, y 50..130.
    static_cast<RectTransform*>(under->transform())->Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
    under->AddComponent<Image>();
    int underClicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++underClicks; });

    std::vector<int> answers;
    panel->draw = [&] { answers.push_back(ImmediateGui::Button(Rect(50, 50, 200, 80), "Go") ? 1 : 0); };
    Frame();
    Tap({150, 90});
    Frame();
    // One entry per frame: idle 0, press 0, release 1, idle 0.
    EXPECT_EQ(answers, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(underClicks, 0);
    EXPECT_TRUE(ImmediateGui::Clicked().empty()) << "the last frame had no click";
    Tap({350, 350});  // beside the control: the scene button has it
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(answers.back(), 0);
    // A press while the button is not drawn does nothing to it later.
    panel->draw = nullptr;
    // Runs one frame without the control, so that it is hidden before the tap arrives.
    Frame();
    Tap({150, 90});
    panel->draw = [&] { answers.push_back(ImmediateGui::Button(Rect(50, 50, 200, 80), "Go") ? 1 : 0); };
    Frame();
    EXPECT_EQ(answers.back(), 0);
    // One click came from the tap beside the control, the second from this one.
    EXPECT_EQ(underClicks, 2) << "with nothing drawn over it the scene button takes the press";
}

TEST_F(ImmediateGuiTest, AreaRowsShareTheWidthAndADragMovesTheSlider) {
    float value = 5;
    int zeroes = 0;
    panel->draw = [&] {
        ImmediateGui::BeginArea(Rect(5, 5, 710, 1270));
        ImmediateGui::BeginHorizontal();
        ImmediateGui::Label("xOffset", 100);
        value = ImmediateGui::HorizontalSlider(value, -20, 20);
        if (ImmediateGui::Button("0", 30)) {
            value = 0;
            ++zeroes;
        }
        ImmediateGui::EndHorizontal();
        ImmediateGui::Label("below");
        ImmediateGui::EndArea();
    };
    Frame();
    // The area spans y 5..1275, so the first row's lower edge is one row height below 1275.
    const float top = 1275 - ImmediateGui::kRowHeight;
    const float gap = ImmediateGui::kSpacing;
    ExpectRect(RectOf("Label", 0), 5, top, 100, ImmediateGui::kRowHeight);
    const Rect slider = RectOf("Slider");
    // The slider is given no width and takes what is left: 710 less the fixed 100 and 30 and two
    // gaps.
    ExpectRect(slider, 5 + 100 + gap, top, 710 - 130 - 2 * gap, ImmediateGui::kRowHeight);
    ExpectRect(RectOf("Button"), 715 - 30, top, 30, ImmediateGui::kRowHeight);
    ExpectRect(RectOf("Label", 1), 5, top - ImmediateGui::kRowHeight - gap, 710, ImmediateGui::kRowHeight);
    EXPECT_FLOAT_EQ(value, 5) << "the caller's value stands until the pointer moves it";

    // Press at the slider's left end, drag to three quarters.
    const float y = slider.center().y;
    // One pixel in from the end is worth a little over 40 / 580 = 0.07 of the value, within the
    // 0.2 allowed below.
    Input::PointerDown(0, {slider.x + 1, y});
    Frame();
    EXPECT_NEAR(value, -20, 0.2f);
    // The last step stands at 0.75 of the width: -20 + 0.75 x 40 = 10.
    for (int i = 1; i <= 6; ++i) {
        Input::PointerMove(0, {slider.x + slider.width * 0.75f * i / 6, y});
        Frame();
    }
    Input::PointerUp(0, {slider.x + slider.width * 0.75f, y});
    Frame();
    EXPECT_NEAR(value, 10, 0.2f);
    Frame();
    EXPECT_NEAR(value, 10, 0.2f) << "kept after the release";
    // The "0" button sets the value, and the slider shows it.
    Tap(RectOf("Button").center());
    // The slider is called before the button, so the 0 set by the click reaches it only in the
    // next frame.
    Frame();
    EXPECT_EQ(zeroes, 1);
    EXPECT_FLOAT_EQ(value, 0);
    // Looks up the slider element to read the value it holds itself, apart from the test's own
    // variable.
    GameObject* s = nullptr;
    for (int i = 0; i < ImmediateGui::Root()->transform()->childCount(); ++i)
        if (ImmediateGui::Root()->transform()->GetChild(i)->gameObject()->name() == "Slider")
            s = ImmediateGui::Root()->transform()->GetChild(i)->gameObject();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->GetComponent<Slider>()->value(), 0);
}

TEST_F(ImmediateGuiTest, ASceneLoadTakesThePoolAndTheNextCallMakesANewOne) {
    // This scene builds nothing, so a root found after the load could only be a leftover of the
    // old one.
    SceneManager::Register("ImmediateGuiEmpty", [] {});
    panel->draw = [] { ImmediateGui::Label(Rect(0, 0, 100, 40), "a"); };
    Frame();
    ASSERT_NE(ImmediateGui::Root(), nullptr);
    ASSERT_TRUE(SceneManager::LoadImmediately("ImmediateGuiEmpty"));
    EXPECT_EQ(ImmediateGui::Root(), nullptr);
    // The panel from SetUp belonged to the old scene, so its pointer must not be used from here
    // on. That the texts below hold only "b" shows it no longer draws.
    Panel* again = GameObject::Create("Panel")->AddComponent<Panel>();
    again->draw = [] { ImmediateGui::Label(Rect(0, 0, 100, 40), "b"); };
    Frame();
    ASSERT_NE(ImmediateGui::Root(), nullptr);
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"b"}));
}

}  // namespace
