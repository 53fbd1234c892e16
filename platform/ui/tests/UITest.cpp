/*
 * Exercises the UI layer from outside: tests build small object trees under a canvas, feed raw
 * pointer, key and text input, tick the world and then read back state, screen rects or the
 * frame's draw list. Input is only queued or recorded until a frame runs, so presses are followed
 * by a tick before anything is checked, while layout and control values can be read straight after
 * a change. The fixture resets the shared screen, input, event and world state before each of its
 * tests; settings held elsewhere, such as the joystick axes, are reset by the tests that use them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

// A target for listeners that are bound by object and method name. The argument starts at -1, so a
// call that passed 7 can be told from no call.
struct Counter : Behaviour {
    int clicks = 0;
    int lastArg = -1;
    void Click() { ++clicks; }
    void ClickWith(int v) {
        ++clicks;
        lastArg = v;
    }
    // The strings here are what AddPersistent is given in the tests. Renaming one without the
    // other breaks the binding at run time, not at compile time.
    void DeclareMethods(Methods& m) override {
        m.Add("Click", &Counter::Click);
        m.Add("ClickWith", &Counter::ClickWith);
    }
};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        // At 720x1280 the canvas scale is 1, so canvas units are pixels and tests can use the same
        // numbers for layout and for pointer positions.
        Screen::SetSize(720, 1280);
        Input::Reset();
        EventSystem::ResetPointers();
        World::Get().Reset();
        canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
    }
    void TearDown() override { World::Get().Reset(); }

    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    // Press and release go into separate frames, so the event system handles the press before it
    // sees the release.
    static void Tap(int id, Vector2 p) {
        Input::PointerDown(id, p);
        Frame();
        Input::PointerUp(id, p);
        Frame();
    }
    // A button of the given screen rect (canvas units at scale 1) under a parent.
    static Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size, int* clicks) {
        GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(g->transform());
        // Both anchors sit in the parent's lower left corner and the pivot in the middle, so the
        // anchored position is the button's centre measured from that corner. This equals screen
        // coordinates only if the parent's corner is the screen's, as with the canvas or a
        // stretched child of it.
        rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        g->AddComponent<Image>();
        auto* b = g->AddComponent<Button>();
        // The listener keeps the raw pointer, so the counter must live for as long as the button
        // can still be clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UITest, AnchoredLayoutFollowsTheScreenSize) {
    auto* corner = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>("corner", canvasGo->transform())->transform());
    // Anchors and pivot are all at the top right, so the offsets give the gap between the corner's
    // own edges and the canvas's: 10 from the right, 20 from the top.
    corner->Set({1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    auto* panel =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("panel", canvasGo->transform())->transform());
    panel->Stretch();
    panel->setOffsetMin({30, 40});
    panel->setOffsetMax({-30, -40});
    auto* child = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("child", panel)->transform());
    child->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {200, 80});

    struct Case {
        int w, h;
    } cases[] = {{720, 1280}, {1080, 1920}, {720, 1560}, {1080, 1280}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        // The scale is the geometric mean of the width and height ratios to 720x1280. For
        // 1080x1920 both are 1.5, so it is 1.5; for 1080x1280 it is sqrt(1.5 * 1), about 1.225,
        // which makes the canvas about 882 units wide.
        float s = std::exp2((std::log2(c.w / 720.0f) + std::log2(c.h / 1280.0f)) * 0.5f);
        // No frame runs between the resize and these reads, so scale and rects must follow the
        // screen size at once.
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
        Vector2 cs(c.w / s, c.h / s);
        EXPECT_NEAR(canvas->size().x, cs.x, 1e-2f);

        Rect r = corner->ScreenRect();
        EXPECT_NEAR(r.xMax(), c.w - 10 * s, 0.05f);
        EXPECT_NEAR(r.yMax(), c.h - 20 * s, 0.05f);
        EXPECT_NEAR(r.width, 100 * s, 0.05f);
        EXPECT_NEAR(r.height, 50 * s, 0.05f);
        EXPECT_NEAR(corner->anchoredPosition().x, -10, 1e-3f);

        Rect p = panel->ScreenRect();
        EXPECT_NEAR(p.x, 30 * s, 0.05f);
        EXPECT_NEAR(p.y, 40 * s, 0.05f);
        // The local rect is in canvas units, without the scale: 30 off each side, so 660 at
        // 720x1280.
        EXPECT_NEAR(panel->rect().width, cs.x - 60, 0.05f);

        Rect k = child->ScreenRect();
        EXPECT_NEAR(k.center().x, c.w * 0.5f, 0.05f);
        // The child's pivot is its bottom edge, anchored to the panel's bottom: 40 for the panel's
        // inset plus its own 10.
        EXPECT_NEAR(k.y, (40 + 10) * s, 0.05f);
        EXPECT_NEAR(k.width, 200 * s, 0.05f);
    }
}

TEST_F(UITest, LocalPositionAndScaleAreRespected) {
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("panel", canvasGo->transform())->transform());
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    EXPECT_NEAR(rt->ScreenCenter().x, 360, 1e-3f);
    rt->setLocalPosition({2000, 0, 0});  // moved off-screen the direct way
    // With centred anchors and pivot the two kinds of position agree, so a direct move shows in
    // the anchored one too, and the centre goes to 360 + 2000.
    EXPECT_NEAR(rt->anchoredPosition().x, 2000, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().x, 2360, 1e-3f);
    rt->setLocalPosition({0, 0, 0});
    rt->setLocalScale({2, 2, 1});
    EXPECT_NEAR(rt->ScreenRect().width, 200, 1e-3f);
    // Re-parenting without keeping the world pose keeps the anchored position.
    auto* other =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("other", canvasGo->transform())->transform());
    other->Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300});
    rt->setAnchoredPosition({10, 10});
    // The new parent spans 0 to 300, so its centre is at 150 and the kept offset of 10 puts the
    // element at 160. Its scale of 2 does not matter here, because it grows about its centred
    // pivot.
    rt->SetParent(other, false);
    EXPECT_NEAR(rt->anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().x, 160, 1e-3f);
}

// The buttons span 100 to 300 and 150 to 350 on both axes. Of two siblings, the one created later
// lies on top and takes the click alone.
TEST_F(UITest, TopmostButtonGetsTheClick) {
    int below = 0, above = 0;
    MakeButton("below", canvasGo->transform(), {200, 200}, {200, 200}, &below);
    MakeButton("above", canvasGo->transform(), {250, 250}, {200, 200}, &above);
    Tap(0, {230, 230});  // inside both
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(0, {120, 120});  // only the lower one
    EXPECT_EQ(below, 1);
    // Unlike a click, the raycast returns each object under the point, topmost first.
    auto hits = EventSystem::RaycastAll({230, 230});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->name(), "above");
    EXPECT_EQ(hits[1]->name(), "below");
}

TEST_F(UITest, ClickNeedsReleaseOverThePressedObjectAndInteractable) {
    int a = 0, b = 0;
    Button* ba = MakeButton("a", canvasGo->transform(), {100, 100}, {100, 100}, &a);
    MakeButton("b", canvasGo->transform(), {400, 100}, {100, 100}, &b);
    // Pressed on one button and released on the other: the first is no longer under the pointer
    // and the second was never pressed, so neither clicks.
    Input::PointerDown(0, {100, 100});
    Frame();
    Input::PointerMove(0, {400, 100});
    Frame();
    Input::PointerUp(0, {400, 100});
    Frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    ba->setInteractable(false);
    Tap(0, {100, 100});
    EXPECT_EQ(a, 0);
    ba->setInteractable(true);
    // A child without its own handler passes the click up to the button.
    GameObject* label = GameObject::CreateWith<RectTransform>("label", ba->transform());
    label->AddComponent<Text>()->text = "A";
    Tap(0, {100, 100});
    EXPECT_EQ(a, 1);
}

TEST_F(UITest, TwoPointersPressTwoButtonsInTheSameFrame) {
    int left = 0, right = 0;
    MakeButton("left", canvasGo->transform(), {100, 100}, {150, 150}, &left);
    MakeButton("right", canvasGo->transform(), {600, 100}, {150, 150}, &right);
    Input::PointerDown(0, {100, 100});
    // Both presses are given before a single tick, so one pass of the event system has to keep the
    // two pointers apart by their ids.
    Input::PointerDown(1, {600, 100});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Input::PointerUp(0, {100, 100});
    Input::PointerUp(1, {600, 100});
    Frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // With multi-touch off only the first finger counts.
    Input::setMultiTouchEnabled(false);
    Input::PointerDown(0, {100, 100});
    Input::PointerDown(1, {600, 100});
    Frame();
    Input::PointerUp(0, {100, 100});
    Input::PointerUp(1, {600, 100});
    Frame();
    // The setting is static and outlives this block, so it is put back before the checks.
    Input::setMultiTouchEnabled(true);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
}

// Both buttons fill the same rect, and the overlay comes later in the tree, so its button hides
// the other until the group lets pointers through.
TEST_F(UITest, CanvasGroupWithoutRaycastBlockingLetsClicksThrough) {
    int back = 0, front = 0;
    MakeButton("back", canvasGo->transform(), {300, 300}, {200, 200}, &back);
    GameObject* overlay = GameObject::CreateWith<RectTransform>("overlay", canvasGo->transform());
    static_cast<RectTransform*>(overlay->transform())->Stretch();
    auto* group = overlay->AddComponent<CanvasGroup>();
    MakeButton("front", overlay->transform(), {300, 300}, {200, 200}, &front);
    Tap(0, {300, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // The flag on the group covers the objects below it: the front button is skipped by the
    // raycast though nothing on the button itself has changed.
    group->blocksRaycasts = false;
    Tap(0, {300, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    // Not interactable: it still catches the pointer, but the button does nothing.
    group->blocksRaycasts = true;
    group->interactable = false;
    // Neither count moves. The front button swallows the tap without acting on it, which is what
    // sets this apart from a group that does not block raycasts.
    Tap(0, {300, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    // Group alpha reaches the draw list; a group that turns interaction off greys its buttons.
    group->alpha = 0.5f;
    Frame();
    ASSERT_FALSE(Graphics::frame().quads.empty());
    // The last quad is the front button's image. Its alpha is the group's 0.5 times the 0.5 of the
    // disabled tint, and its red is white times the tint's 0.78. Once the group is interactable
    // again, only the group's 0.5 is left.
    EXPECT_NEAR(Graphics::frame().quads.back().color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(Graphics::frame().quads.back().color.r, 0.78f, 1e-4f);
    group->interactable = true;
    Frame();
    EXPECT_NEAR(Graphics::frame().quads.back().color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(Graphics::frame().quads.back().color.r, 1.0f, 1e-4f);
}

TEST_F(UITest, InstantiatedButtonBindingCallsTheCopysTarget) {
    GameObject* item = GameObject::CreateWith<RectTransform>("item", canvasGo->transform());
    static_cast<RectTransform*>(item->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100});
    auto* counter = item->AddComponent<Counter>();
    item->AddComponent<Image>();
    auto* button = item->AddComponent<Button>();
    // A persistent binding stores target, method name and argument. Since the target belongs to
    // the object being copied, the copy's binding must point at the copy's own counter.
    button->onClick.AddPersistent(counter, "ClickWith", 7);
    int runtime = 0;
    button->onClick.AddListener([&] { ++runtime; });

    GameObject* copy = Instantiate(item, canvasGo->transform());
    auto* crt = static_cast<RectTransform*>(copy->transform());
    // The copy is moved away so that the rects, 50 to 150 and 350 to 450 across, do not overlap
    // and each tap reaches one button only.
    crt->setAnchoredPosition({400, 100});
    Tap(0, {400, 100});
    auto* copyCounter = copy->GetComponent<Counter>();
    ASSERT_NE(copyCounter, counter);
    EXPECT_EQ(copyCounter->clicks, 1);
    EXPECT_EQ(copyCounter->lastArg, 7);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(runtime, 0);  // run-time listeners stay with the original
    Tap(0, {100, 100});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(runtime, 1);
}

TEST_F(UITest, MissedPressGoesToTheWorldHandler) {
    int clicks = 0;
    MakeButton("b", canvasGo->transform(), {100, 100}, {100, 100}, &clicks);
    std::vector<std::pair<int, TouchPhase>> world;
    // The handler receives pointer events whose press hit no UI. A tap on the button must leave
    // the list empty; one on bare canvas gives two entries, the press and the release.
    EventSystem::SetWorldPointerHandler([&](int id, Vector2, TouchPhase ph) { world.push_back({id, ph}); });
    Tap(0, {100, 100});
    EXPECT_TRUE(world.empty());
    Tap(0, {500, 500});
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].second, TouchPhase::Began);
    EXPECT_EQ(world[1].second, TouchPhase::Ended);
    // The handler is static and captures a local by reference, so it has to be removed before that
    // local goes out of scope.
    EventSystem::SetWorldPointerHandler(nullptr);
}

TEST_F(UITest, EventTriggerAndHandlersSeeEnterDownUpClickExit) {
    // Enter and exit arrive through the handler interfaces, the other events through the trigger,
    // so one object shows that both routes work side by side and in the right order.
    struct Probe : Behaviour, IPointerEnterHandler, IPointerExitHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerEnter(PointerEventData&) override { log->push_back("enter"); }
        void OnPointerExit(PointerEventData&) override { log->push_back("exit"); }
    };
    std::vector<std::string> log;
    GameObject* g = GameObject::CreateWith<RectTransform>("t", canvasGo->transform());
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100});
    g->AddComponent<Image>();
    auto* counter = g->AddComponent<Counter>();
    auto* trig = g->AddComponent<EventTrigger>();
    trig->On(EventTriggerType::PointerDown).AddListener([&](const PointerEventData&) { log.push_back("down"); });
    trig->On(EventTriggerType::PointerUp).AddListener([&](const PointerEventData&) { log.push_back("up"); });
    trig->On(EventTriggerType::PointerClick).AddPersistent(counter, "Click");
    // The probe writes through this pointer unchecked, so it must be set before the first frame
    // with a pointer over the object.
    g->AddComponent<Probe>()->log = &log;
    Tap(0, {100, 100});
    EXPECT_EQ(counter->clicks, 1);
    // The exit follows the release although the finger never left the rect, since a lifted finger
    // is over nothing. The click is missing here because it goes to the counter instead of the
    // log.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

TEST_F(UITest, ControlsKeepTheirValuesInRange) {
    GameObject* sg = GameObject::CreateWith<RectTransform>("slider", canvasGo->transform());
    // The slider spans x 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25 and a move
    // to 250 gives 0.75.
    static_cast<RectTransform*>(sg->transform())->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
    sg->AddComponent<Image>();
    auto* slider = sg->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->setValue(3);
    EXPECT_EQ(slider->value(), 1.0f);
    slider->setValue(-1);
    EXPECT_EQ(slider->value(), 0.0f);
    Input::PointerDown(0, {150, 120});  // a quarter along
    Frame();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Input::PointerMove(0, {250, 120});
    Frame();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    Input::PointerUp(0);
    Frame();
    // One notice for each change: 1, 0, 0.25 and 0.75. The two values out of range are reported
    // clamped, and the release adds none.
    EXPECT_EQ(seen.size(), 4u);

    auto* img = sg->AddComponent<Image>();
    img->setFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1.0f);
    img->setFillAmount(-2);
    EXPECT_EQ(img->fillAmount(), 0.0f);

    GameObject* groupGo = GameObject::Create("group", canvasGo->transform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    auto* t1 = GameObject::CreateWith<RectTransform>("t1", canvasGo->transform())->AddComponent<Toggle>();
    auto* t2 = GameObject::CreateWith<RectTransform>("t2", canvasGo->transform())->AddComponent<Toggle>();
    // Nothing here switches a toggle on, yet after both have joined one is on: the group holds one
    // toggle on at a time and settles any conflict as members join.
    t1->setGroup(group);
    t2->setGroup(group);
    EXPECT_FALSE(t1->isOn());  // the later one won
    EXPECT_TRUE(t2->isOn());
    t1->setIsOn(true);
    EXPECT_FALSE(t2->isOn());
    // Switching off the only one that is on is refused, as the group would be left without a
    // choice. To change it, another toggle has to be switched on.
    t1->setIsOn(false);  // the last one on stays on
    EXPECT_TRUE(t1->isOn());
}

TEST_F(UITest, InputFieldTakesTypedTextWhenFocused) {
    GameObject* g = GameObject::CreateWith<RectTransform>("field", canvasGo->transform());
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {300, 60});
    g->AddComponent<Image>();
    auto* label = GameObject::CreateWith<RectTransform>("Text", g->transform())->AddComponent<Text>();
    auto* field = g->AddComponent<InputField>();
    field->textComponent = label;
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Typed text goes to the focused field. With none focused it is dropped, not kept for the
    // field that gets focus next.
    Input::TypeText("ignored");
    Frame();
    EXPECT_EQ(field->text(), "");
    Tap(0, {300, 300});
    EXPECT_TRUE(field->isFocused());
    // The text is 4 characters but 8 bytes in UTF-8, 3 for each of the first two. It fits a limit
    // of 4 only if characters are counted, and it leaves no room for the "cd" that follows.
    Input::TypeText("名字ab");
    Frame();
    Input::TypeText("cd");
    Frame();
    EXPECT_EQ(field->text(), "名字ab");  // four characters
    Input::KeyDown(KeyCode::Backspace);
    Frame();
    Input::KeyUp(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "名字a");
    EXPECT_EQ(label->text, "名字a");
    // Return ends the editing: the field gives up focus and hands its final text to the end
    // listener.
    Input::KeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "名字a");
}

TEST_F(UITest, DrawnRectFollowsItsParentAnchorsAndMovesFrameAfterFrame) {
    auto* panel =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("panel", canvasGo->transform())->transform());
    panel->Stretch();
    panel->setOffsetMin({30, 40});
    panel->setOffsetMax({-30, -40});
    auto* child = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("child", panel)->transform());
    // The pivot is the lower left corner, so the expected place is the panel's inset plus the
    // offset: 30 + 10 = 40 across and 40 + 10 = 50 up.
    child->Set({0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 80});  // from the parent's left edge
    Image* img = child->gameObject()->AddComponent<Image>();
    // Finds the image's quad by its source and builds the rect from two opposite corners, 0 and 2.
    // If the image was not drawn the rect is empty, and the size checks fail.
    auto drawn = [&] {
        for (const DrawQuad& q : Graphics::frame().quads)
            if (q.source == img) return Rect::MinMax(q.corners[0], q.corners[2]);
        return Rect{};
    };
    // Each step, then two frames: the second finds everything as the first left it.
    struct Step {
        const char* what;
        std::function<void()> change;
        // Expected values build on the steps before, so their order matters. The direct move adds
        // 5 to x, and that 5 is still there after the panel widens: 30 + 10 + 5 = 45. The last
        // step narrows the child from the right, because its pivot is on the left.
        Rect want;
    } steps[] = {
        {"as built", [] {}, {40, 50, 200, 80}},
        {"parent narrowed",
         [&] {
             panel->setOffsetMin({130, 40});
         },
         {140, 50, 200, 80}},
        {"anchored higher",
         [&] {
             child->setAnchoredPosition({10, 110});
         },
         {140, 150, 200, 80}},
        {"moved directly",
         [&] { child->setLocalPosition(child->localPosition() + Vector3(5, 0, 0)); },
         {145, 150, 200, 80}},
        {"parent widened",
         [&] {
             panel->setOffsetMin({30, 40});
         },
         {45, 150, 200, 80}},
        {"resized",
         [&] {
             child->setSizeDelta({100, 80});
         },
         {45, 150, 100, 80}},
    };
    for (auto& st : steps) {
        SCOPED_TRACE(st.what);
        st.change();
        for (int f = 0; f < 2; ++f) {
            Frame();
            const Rect r = drawn();
            EXPECT_NEAR(r.x, st.want.x, 1e-3f);
            EXPECT_NEAR(r.y, st.want.y, 1e-3f);
            EXPECT_NEAR(r.width, st.want.width, 1e-3f);
            EXPECT_NEAR(r.height, st.want.height, 1e-3f);
        }
    }
}

TEST_F(UITest, DrawListHoldsUIInHierarchyOrderAndQueriesSeeIt) {
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", canvasGo->transform());
    panel->AddComponent<Image>()->color = Color::red();
    GameObject* label = GameObject::CreateWith<RectTransform>("Title", panel->transform());
    label->AddComponent<Text>()->text = "Hello";
    GameObject* hidden = GameObject::CreateWith<RectTransform>("Hidden", canvasGo->transform());
    hidden->AddComponent<Text>()->text = "Secret";
    hidden->SetActive(false);
    // A second canvas with a lower sorting order draws first.
    GameObject* under = GameObject::CreateWith<RectTransform>("Under");
    under->AddComponent<Canvas>()->sortingOrder = -1;
    GameObject::CreateWith<RectTransform>("U", under->transform())->AddComponent<Text>()->text = "Below";
    Frame();
    const DrawList& dl = Graphics::frame();
    // Three items: the text of the lower canvas, then the panel's quad, then the title over it.
    // The inactive object adds nothing.
    ASSERT_EQ(dl.order.size(), 3u);
    EXPECT_EQ(dl.order[0].kind, DrawItem::Kind::Text);
    // An order entry holds a kind and an index into that kind's own array, so the kind must be
    // checked before the index is used.
    EXPECT_EQ(dl.texts[dl.order[0].index].text, "Below");
    EXPECT_EQ(dl.order[1].kind, DrawItem::Kind::Quad);
    EXPECT_EQ(dl.order[2].kind, DrawItem::Kind::Text);
    EXPECT_EQ(UIQuery::VisibleTexts(), (std::vector<std::string>{"Below", "Hello"}));

    Vector2 c;
    // The label was given no layout, and its default rect sits in the middle of its parent, here
    // the screen's centre. For an inactive object the query returns false.
    ASSERT_TRUE(UIQuery::ScreenCenter(label, c));
    EXPECT_NEAR(c.x, 360, 1e-3f);
    EXPECT_NEAR(c.y, 640, 1e-3f);
    EXPECT_FALSE(UIQuery::ScreenCenter(hidden, c));
    std::string dump = UIQuery::Dump();
    EXPECT_NE(dump.find("  Title [active] (RectTransform, Text) text=\"Hello\""), std::string::npos) << dump;
    // The dump also lists inactive objects, which the draw list and the visible texts leave out.
    EXPECT_NE(dump.find("Hidden [inactive]"), std::string::npos);
    // Disabling a canvas takes its whole tree out of drawing without deactivating any object. The
    // second canvas is a root of its own and stays.
    canvas->setEnabled(false);
    Frame();
    EXPECT_EQ(UIQuery::VisibleTexts(), (std::vector<std::string>{"Below"}));
}

// The estimate takes 0.55 of the font size for a narrow character, the full size for a wide one
// and 1.15 of it for each line. At size 20, "ab\nabcd" is as wide as its longer line, 4 * 11 = 44,
// and 2 * 23 = 46 high. Empty text has no height either.
TEST(TextMeasure, EstimateCountsNarrowWideAndLines) {
    struct Case {
        const char* s;
        float w, h;
    } cases[] = {{"", 0, 0}, {"abcd", 4 * 0.55f * 20, 20 * 1.15f}, {"中文", 40, 23}, {"ab\nabcd", 4 * 0.55f * 20, 46}};
    for (auto& c : cases) {
        Vector2 v = Text::EstimateSize(c.s, 20);
        EXPECT_NEAR(v.x, c.w, 1e-3f) << c.s;
        EXPECT_NEAR(v.y, c.h, 1e-3f) << c.s;
    }
    // An installed measurer replaces the estimate in Measure: 3 bytes at size 10 give 30, where
    // the estimate would give 16.5. It is static, so it is removed again at the end.
    Text::SetMeasurer([](const std::string& s, int fs) { return Vector2(s.size() * fs, fs); });
    EXPECT_EQ(Text::Measure("abc", 10).x, 30);
    Text::SetMeasurer(nullptr);
}

}  // namespace

namespace {
// A 200x200 stick centred at (200, 200) of the screen.
Joystick* MakeStick(Transform* canvas) {
    GameObject* g = GameObject::CreateWith<RectTransform>("Joystick", canvas);
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
    g->AddComponent<Image>();
    auto* knob = GameObject::CreateWith<RectTransform>("Handle", g->transform());
    auto* stick = g->AddComponent<Joystick>();
    // The stick moves this child to show its deflection. With half of 200 as its radius, an offset
    // of 100 pixels is full deflection.
    stick->handle = static_cast<RectTransform*>(knob->transform());
    return stick;
}
}  // namespace

TEST_F(UITest, JoystickFollowsThePressingFingerOnly) {
    // Axis values are static and not tied to one stick, so a value left by an earlier test would
    // spoil the first check.
    Joystick::ResetAxes();
    Joystick* stick = MakeStick(canvasGo->transform());
    int clicks = 0;
    MakeButton("Other", canvasGo->transform(), {600, 1000}, {100, 100}, &clicks);
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), 0);

    Input::PointerDown(1, {250, 200});  // half way right
    Frame();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), 0.0f, 1e-4f);
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 50, 1e-3f);

    Input::PointerMove(1, {200, 500});  // far above: clamped to the unit circle
    Frame();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), 0.0f, 1e-4f);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), 1.0f, 1e-4f);
    // The offset (-100, -100) is (-1, -1) in radii, 1.414 long. Scaled back to length 1 it keeps
    // its direction, which gives -0.7071 on each axis; clamping each axis alone would have left
    // -1.
    Input::PointerMove(1, {100, 100});
    Frame();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), -0.7071f, 1e-3f);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), -0.7071f, 1e-3f);

    // A second finger presses the stick and a button: the stick stays with the first, the button clicks.
    Input::PointerDown(2, {290, 200});
    Input::PointerDown(3, {600, 1000});
    Frame();
    // If the stick followed this finger, the horizontal axis would go to 0. It must stay at
    // -0.7071, and lifting the finger must not release the stick either.
    Input::PointerMove(2, {200, 290});
    Input::PointerUp(3, {600, 1000});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick->pointerId(), 1);
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), -0.7071f, 1e-3f);
    Input::PointerUp(2, {200, 290});
    Frame();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), -0.7071f, 1e-3f);

    // Only the lifting of the finger that holds the stick resets it: both axes go to 0, the id to
    // -1, meaning none, and the handle to the middle.
    Input::PointerUp(1, {100, 100});
    Frame();
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Joystick::GetAxis("Vertical"), 0);
    EXPECT_EQ(stick->pointerId(), -1);
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(UITest, JoystickReadsZeroOnceHiddenWhileHeld) {
    Joystick::ResetAxes();
    Joystick* stick = MakeStick(canvasGo->transform());
    Input::PointerDown(0, {300, 200});
    Frame();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), 1.0f, 1e-4f);
    // The axis is read without a frame in between, so hiding the stick must clear it at once and
    // not at the next tick.
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), 0);
    stick->gameObject()->SetActive(true);
    // The first finger was never lifted. Hiding the stick has to forget it as well, or this press
    // would be turned away as a second finger.
    Input::PointerDown(4, {200, 250});  // free again for a new finger
    Frame();
    EXPECT_EQ(stick->pointerId(), 4);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), 0.5f, 1e-4f);
}
