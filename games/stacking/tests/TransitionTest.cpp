// The per-frame screen transitions, on small screens built here.
#include "games/stacking/TEnlarge.h"
#include "games/stacking/TFadeIn.h"
#include "games/stacking/TGUICanvas.h"
#include "games/stacking/TGUIElement.h"
#include "games/stacking/TMoveOffScreen.h"
#include "games/stacking/TPulsate.h"
#include "games/stacking/TSpawnFromSide.h"
#include "games/stacking/tests/StackingFixture.h"
#include "platform/ui/UI.h"

namespace stacking::test {

using namespace platform;

namespace {

// Every item is anchored and pivoted at the middle of its parent and is 200 by 100, so a position
// is the offset of its centre, and an edge lies 100 to the side or 50 above and below. The
// off-screen checks in the tests rest on these half sizes. Creating the object with a
// RectTransform is what makes the static_cast valid.
GameObject* Item(const std::string& name, Transform* parent, Vector2 pos) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {200, 100});
    go->AddComponent<Image>();
    return go;
}

// "Screen": elements A (delay 0.2, an enlargement), B (delay 0.5, a slide from the left with an
// overshoot, leaving through the top), C (chained after A, delay 0), D (a fade and a beat, never
// finishing), E (chained after D), F (a button with no effects).
void BuildScreen() {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Screen");
    canvas->AddComponent<Canvas>();
    auto* rect = static_cast<RectTransform*>(canvas->transform());
    auto* screen = canvas->AddComponent<TGUICanvas>();
    // With no wait the screen is hidden one frame after deactivateCanvas, so the closing test has
    // to check B's leaving effect before it steps.
    screen->secondsToWaitBeforeDeactivating = 0;

    // With after null the delay counts from the opening of the screen; otherwise it counts only
    // once that element has finished spawning.
    auto element = [](GameObject* go, float delay, TGUIElement* after) {
        auto* e = go->AddComponent<TGUIElement>();
        e->secondsToWaitToStart = delay;
        e->spawnAfterThisElement = after;
        return e;
    };
    GameObject* a = Item("A", rect, {0, 300});
    TGUIElement* ea = element(a, 0.2f, nullptr);
    auto* grow = a->AddComponent<TEnlarge>();
    grow->enlargmentVelocity = 4;
    grow->maxDilatationOffset = 0.2f;
    ea->spawnEffects.emplace_back(grow);

    GameObject* b = Item("B", rect, {100, 0});
    TGUIElement* eb = element(b, 0.5f, nullptr);
    auto* slide = b->AddComponent<TSpawnFromSide>();
    slide->side = TSpawnFromSide::Side::left;
    slide->targetPoint = {100, 0};
    // The slide runs past its target to 100 + 40 = 140, then comes back to 100 at the slower
    // second speed. At 3000 a sixtieth of a second covers 50 units, more than the whole overshoot,
    // so the peak is exactly 140 only if the slide stops at its limit.
    slide->maxReachOffset = 40;
    slide->animationVelocity = 3000;
    slide->afterMaxPointReachedAnimationVelocity = 400;
    slide->canvasParentRect = rect;
    eb->spawnEffects.emplace_back(slide);
    auto* leave = b->AddComponent<TMoveOffScreen>();
    leave->side = TMoveOffScreen::Side::top;
    leave->animationVelocity = 4000;
    leave->targetPoint = {100, 0};  // leaving upwards keeps this x
    leave->canvasParentRect = rect;
    eb->disappearEffects.emplace_back(leave);

    element(Item("C", rect, {0, -200}), 0.0f, ea);

    GameObject* d = Item("D", rect, {0, -400});
    TGUIElement* ed = element(d, 0.0f, nullptr);
    auto* fade = d->AddComponent<TFadeIn>();
    fade->animationVelocity = 5;
    ed->spawnEffects.emplace_back(fade);
    auto* beat = d->AddComponent<TPulsate>();
    beat->enlargmentVelocity = 2;
    beat->maxDilatationOffset = 0.1f;
    ed->spawnEffects.emplace_back(beat);
    element(Item("E", rect, {0, -500}), 0.0f, ed);

    GameObject* f = Item("F", rect, {-200, -600});
    f->AddComponent<Button>();
    element(f, 0.0f, nullptr);
}

}  // namespace

// Runs on the screen from BuildScreen instead of "Game5". The handles look objects up by path on
// each call, so they follow a reload, but they find nothing while the screen is hidden; rt needs
// its object to be found.
class TransitionTest : public StackingTest {
protected:
    // The base set-up comes first because it readies the engine and registers the modules.
    // Registering the builder as a scene lets a test load the screen again from scratch.
    void SetUp() override {
        StackingTest::SetUp();
        SceneManager::Register("TransitionScreen", &BuildScreen);
        ASSERT_TRUE(Load("TransitionScreen"));
    }
    TGUIElement* el(const std::string& n) { return Find<TGUIElement>("Screen/" + n); }
    RectTransform* rt(const std::string& n) {
        return static_cast<RectTransform*>(GameObject::Find("Screen/" + n)->transform());
    }
    TGUICanvas* screen() { return Find<TGUICanvas>("Screen"); }
};

// The start is pinned from both sides: the element's clock is past the delay now and was not past
// it one frame earlier. The summed frame time must agree within 1.5 / 60 = 0.025 s.
TEST_F(TransitionTest, ElementsStartInTheFirstFrameTheirDelayIsExceeded) {
    struct Case {
        const char* element;
        float delay;
    };
    for (const Case& c : {Case{"A", 0.2f}, Case{"B", 0.5f}}) {
        // Each case needs a fresh screen, as B's clock has already been running while A was
        // awaited.
        Load("TransitionScreen");
        int frames = 0;
        float t = 0;
        while (!el(c.element)->spawnStarted && frames < 100) {
            Step();
            ++frames;
            t += Time::deltaTime();
        }
        EXPECT_GT(el(c.element)->timeSinceActivated, c.delay) << c.element;
        EXPECT_LE(el(c.element)->timeSinceActivated - Time::deltaTime(), c.delay) << c.element;
        EXPECT_NEAR(t, c.delay, 1.5f / 60) << c.element;
    }
}

TEST_F(TransitionTest, AnElementChainedAfterAnEnlargementCountsFromTheFrameAfterItSettles) {
    auto* grow = GameObject::Find("Screen/A")->GetComponent<TEnlarge>();
    EXPECT_EQ(rt("A")->localScale().x, 0);  // hidden until it grows in
    // StepUntil tests its condition before each step, so it returns right after the frame in which
    // the enlargement finished. C must not have counted that frame, hence the zero below.
    ASSERT_TRUE(StepUntil([&] { return grow->isFinished; }, 300));
    EXPECT_EQ(rt("A")->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(el("C")->spawnStarted);
    EXPECT_EQ(el("C")->timeSinceActivated, 0);
    Step();
    EXPECT_GT(el("C")->timeSinceActivated, 0);
    EXPECT_TRUE(el("C")->spawnStarted);  // its own delay is 0: it starts in that frame
    // A fade or a beat never reports finished, so an element chained after them never starts.
    Seconds(3);
    EXPECT_TRUE(el("D")->spawnStarted);
    EXPECT_FALSE(el("D")->spawnFinished);
    EXPECT_FALSE(el("E")->spawnStarted);
    EXPECT_EQ(el("E")->timeSinceActivated, 0);
    EXPECT_FLOAT_EQ(el("D")->canvasRenderer->GetAlpha(), 1);
}

TEST_F(TransitionTest, ASlideInOvershootsThenSettlesAndFinishes) {
    auto* slide = GameObject::Find("Screen/B")->GetComponent<TSpawnFromSide>();
    Step();
    // Waiting off screen to the left before its delay.
    const float w = rt("B")->parentSize().x;
    // The left edge is at -w / 2 and half the item is 100, so the item just touches the edge from
    // outside; a parent 720 wide would give -460.
    EXPECT_FLOAT_EQ(rt("B")->anchoredPosition().x, -w / 2 - 100);
    float furthest = -1e9f;
    // The peak is recorded inside the condition, which runs once per frame and again on the final
    // one, so no position is skipped.
    ASSERT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, rt("B")->anchoredPosition().x);
        return slide->isFinished;
    }));
    EXPECT_FLOAT_EQ(furthest, 140);
    EXPECT_EQ(rt("B")->anchoredPosition(), Vector2(100, 0));
    // The element may notice its finished effect only a frame after the slide reports it. The
    // comma expression steps once more only if the flag is not yet set.
    EXPECT_TRUE(el("B")->spawnFinished || (Step(), el("B")->spawnFinished));
}

TEST_F(TransitionTest, ASlideWithoutOvershootGoesStraightToItsPlace) {
    auto* slide = GameObject::Find("Screen/B")->GetComponent<TSpawnFromSide>();
    // Set before the first step, while B still waits out its delay, so the whole slide runs with a
    // peak of 100 + 0.
    slide->maxReachOffset = 0;
    float furthest = -1e9f;
    ASSERT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, rt("B")->anchoredPosition().x);
        return slide->isFinished;
    }));
    EXPECT_FLOAT_EQ(furthest, 100);
}

TEST_F(TransitionTest, ClosingTurnsButtonsOffPlaysDisappearEffectsAndHidesTheScreen) {
    Seconds(2);
    auto* button = GameObject::Find("Screen/F")->GetComponent<Button>();
    EXPECT_TRUE(button->interactable());
    screen()->deactivateCanvas();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(screen()->isDeactivating);
    EXPECT_FLOAT_EQ(GameObject::Find("Screen/F")->GetComponent<Image>()->GetAlpha(), 1);  // keeps its look
    // B leaves through the top: its target is just above the screen, at its own x.
    auto* leave = GameObject::Find("Screen/B")->GetComponent<TMoveOffScreen>();
    // The call itself replaces the target's y of 0 with the top edge plus half the item's height
    // of 100; no frame has passed yet.
    EXPECT_EQ(leave->targetPoint, Vector2(100, rt("B")->parentSize().y / 2 + 50));
    EXPECT_TRUE(leave->isExecuting);
    // A wait of 0 hides the screen in its first frame after the call.
    Step();
    // Hidden does not mean destroyed: the lookup by path passes over inactive objects, and the
    // reopening test brings the same object back.
    EXPECT_FALSE(GameObject::Find("Screen") != nullptr);
}

TEST_F(TransitionTest, ReopeningPutsElementsBackToTheirStartBeforeTheyPlayAgain) {
    Seconds(3);
    GameObject* go = nullptr;
    // The pointer is taken before closing, since a lookup by path would fail once the screen is
    // hidden.
    for (GameObject* g : World::Get().Objects())
        if (g->name() == "Screen") go = g;
    ASSERT_NE(go, nullptr);
    TGUICanvas* s = go->GetComponent<TGUICanvas>();
    s->deactivateCanvas();
    Step(2);
    ASSERT_FALSE(go->activeSelf());
    s->activateCanvas();
    // Nothing steps between activateCanvas and these checks, so the call itself has to reset the
    // scale, position, alpha and clocks; a reset left to the next frame would fail here.
    EXPECT_FALSE(s->isDeactivating);
    auto* a = static_cast<RectTransform*>(go->transform()->Find("A"));
    auto* b = static_cast<RectTransform*>(go->transform()->Find("B"));
    auto* d = go->transform()->Find("D")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(a->localScale().x, 0);
    EXPECT_LT(b->anchoredPosition().x, -b->parentSize().x / 2);
    EXPECT_EQ(d->GetAlpha(), 0);
    for (const char* n : {"A", "B", "C", "D", "E", "F"}) {
        auto* e = go->transform()->Find(n)->gameObject()->GetComponent<TGUIElement>();
        EXPECT_FALSE(e->spawnStarted) << n;
        EXPECT_EQ(e->timeSinceActivated, 0) << n;
    }
    Seconds(3);
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->anchoredPosition(), Vector2(100, 0));
}

}  // namespace stacking::test
