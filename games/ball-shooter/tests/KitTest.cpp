// The screen-effect kit and the stand-alone effects, on a small screen of their own.
#include "content/kit/Kit.h"
#include "games/ball-shooter/BouncingEffect.h"
#include "games/ball-shooter/ElasticSpawnFromSide.h"
#include "games/ball-shooter/Enlarge.h"
#include "games/ball-shooter/FadeIn.h"
#include "games/ball-shooter/FadingSplashScreen.h"
#include "games/ball-shooter/GUICanvas.h"
#include "games/ball-shooter/GUIElement.h"
#include "games/ball-shooter/IntermittentVisibility.h"
#include "games/ball-shooter/MoveOffScreen.h"
#include "games/ball-shooter/Pulsate.h"
#include "games/ball-shooter/ShakingEffect.h"
#include "games/ball-shooter/SpawnFromSide.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace ball_shooter::test {

namespace {
// Plain pointers into the scene, which owns the objects. They are dead once the canvas above the
// screen is destroyed.
struct Kit {
    GameObject* screen;
    GUICanvas* canvas;
    RectTransform* rect;
};
// An inactive full-screen screen under a canvas; elements are added before it opens.
Kit MakeScreen() {
    GameObject* canvas = kit::Canvas(nullptr, {.name = "KitCanvas"});
    GameObject* screen = kit::Rect(canvas->transform(), {.name = "Screen", .fill = true});
    // Switched off before anything is added, so the effects find their settings and neighbours
    // complete when a test opens the screen.
    screen->SetActive(false);
    auto* c = screen->AddComponent<GUICanvas>();
    // The closing test relies on this delay: the screen is still there after 0.4 s and gone after
    // 0.6 s.
    c->secondsToWaitBeforeDeactivating = 0.5f;
    return {screen, c, static_cast<RectTransform*>(screen->transform())};
}
// The size matters to the tests: half of it, 100 by 50, is how far beyond the screen edge a box
// must stand to be out of sight.
Image* Box(Kit& k, const std::string& name, Vector2 pos) {
    return kit::Image(k.rect, {.name = name, .pos = pos, .size = {200, 100}, .color = Color::white()});
}
// Unchecked cast: the component must sit on a UI object, whose transform is a RectTransform.
RectTransform* R(Component* c) { return static_cast<RectTransform*>(c->transform()); }
}  // namespace

// The start lies half the screen plus half the box from the centre: 360 + 100 = 460 sideways, 640
// + 50 = 690 up or down. The other axis keeps its resting value. The peak lies 30 past the rest
// point in the direction of travel, so a box coming from the top reaches 200 - 30 = 170.
TEST_F(BallTest, SpawnFromSideStartsOffScreenOnEachSide) {
    using S = SpawnFromSide::Side;
    struct Case {
        S side;
        Vector2 start, peak;
    };
    const Vector2 rest(100, 200);
    for (Case c : {Case{S::top, {100, 690}, {100, 170}}, Case{S::bottom, {100, -690}, {100, 230}},
                   Case{S::left, {-460, 200}, {130, 200}}, Case{S::right, {460, 200}, {70, 200}}}) {
        Kit k = MakeScreen();
        Image* img = Box(k, "Slide", rest);
        auto* e = img->gameObject()->AddComponent<GUIElement>();
        auto* fx = img->gameObject()->AddComponent<SpawnFromSide>();
        fx->side = c.side;
        fx->maxReachOffset = 30;
        fx->canvasParentRect = k.rect;
        e->spawnEffects.emplace_back(fx);
        k.screen->SetActive(true);
        Step(2);
        EXPECT_TRUE(fx->isExecuting);
        EXPECT_EQ(fx->targetPoint, rest);
        EXPECT_EQ(fx->maxTargetPoint, c.peak) << static_cast<int>(c.side);
        ASSERT_TRUE(StepUntil([&] { return fx->isFinished; }, 300));
        EXPECT_TRUE(fx->maxPointReached);
        EXPECT_EQ(R(img)->anchoredPosition(), rest);
        // Reopened: off screen again before it slides.
        k.screen->SetActive(false);
        // Checked with no step in between: closing itself puts the box outside, so the next
        // opening does not show it at rest for a frame.
        EXPECT_EQ(R(img)->anchoredPosition(), c.start) << static_cast<int>(c.side);
        // The canvas is the screen's parent, so destroying it removes the whole tree before the
        // next side is tried.
        Destroy(k.screen->transform()->parent()->gameObject());
        Step();
    }
}

TEST_F(BallTest, SpawnWithoutOvershootHasNoReturnPhase) {
    Kit k = MakeScreen();
    Image* img = Box(k, "Slide", {0, 0});
    auto* e = img->gameObject()->AddComponent<GUIElement>();
    auto* fx = img->gameObject()->AddComponent<SpawnFromSide>();
    fx->side = SpawnFromSide::Side::left;
    fx->maxReachOffset = 0;
    fx->canvasParentRect = k.rect;
    e->spawnEffects.emplace_back(fx);
    k.screen->SetActive(true);
    // Starts below any position the box can take, so the maximum comes from real frames. Coming
    // from the left, x rises to 0; an overshoot would push the maximum above it.
    float maxX = -1e9f;
    ASSERT_TRUE(StepUntil([&] {
        maxX = std::max(maxX, R(img)->anchoredPosition().x);
        return fx->isFinished;
    }));
    EXPECT_EQ(maxX, 0.0f);
}

// Closing takes time: the buttons lock at once, the effects run, and after
// secondsToWaitBeforeDeactivating the screen goes off. Reopening has to undo all of it.
TEST_F(BallTest, ClosingAScreenPlaysDisappearEffectsAndHidesIt) {
    Kit k = MakeScreen();
    Image* slide = Box(k, "Leaving", {0, 300});
    auto* se = slide->gameObject()->AddComponent<GUIElement>();
    auto* out = slide->gameObject()->AddComponent<MoveOffScreen>();
    out->side = MoveOffScreen::Side::right;
    out->targetPoint = Vector2(0, 300);
    out->canvasParentRect = k.rect;
    se->disappearEffects.emplace_back(out);
    Image* plain = Box(k, "Plain", {0, -300});
    plain->gameObject()->AddComponent<GUIElement>();
    Button* button = kit::Button(k.rect, {.name = "Btn", .pos = {0, 0}});
    k.screen->SetActive(true);
    Step(3);
    k.canvas->deactivateCanvas();
    EXPECT_EQ(plain->GetAlpha(), 0.0f);  // no disappear effects: gone at once
    // Locked while the screen is still visible, so a tap during the exit has no effect.
    EXPECT_FALSE(button->interactable());
    Step(2);
    EXPECT_TRUE(out->isExecuting);
    Seconds(0.4f);
    // Already outside on the right, at 360 + 100 = 460, while the screen itself is still active.
    EXPECT_EQ(R(slide)->anchoredPosition(), Vector2(460, 300));
    EXPECT_TRUE(k.screen->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(k.screen->activeSelf());
    // Reopened: back in place, buttons on.
    k.screen->SetActive(true);
    EXPECT_EQ(R(slide)->anchoredPosition(), Vector2(0, 300));
    EXPECT_TRUE(button->interactable());
}

TEST_F(BallTest, FadeGrowAndBeatRestartOnReopen) {
    Kit k = MakeScreen();
    Image* fade = Box(k, "Fade", {0, 300});
    auto* fe = fade->gameObject()->AddComponent<GUIElement>();
    // Set before the screen opens: this is the alpha the fade has to end on, not 1.
    fade->SetAlpha(0.8f);
    auto* fi = fade->gameObject()->AddComponent<FadeIn>();
    fi->animationVelocity = 2;
    fe->spawnEffects.emplace_back(fi);
    Image* grow = Box(k, "Grow", {0, 0});
    auto* ge = grow->gameObject()->AddComponent<GUIElement>();
    auto* en = grow->gameObject()->AddComponent<Enlarge>();
    en->enlargmentVelocity = 4;
    en->maxDilatationOffset = 0.5f;
    ge->spawnEffects.emplace_back(en);
    Image* beat = Box(k, "Beat", {0, -300});
    auto* be = beat->gameObject()->AddComponent<GUIElement>();
    auto* pu = beat->gameObject()->AddComponent<Pulsate>();
    pu->enlargmentVelocity = 4;
    pu->maxDilatationOffset = 0.5f;
    be->spawnEffects.emplace_back(pu);
    // The second round shows that reopening starts from zero again and reaches the same end
    // values, with nothing left over from the first.
    for (int round = 0; round < 2; ++round) {
        k.screen->SetActive(true);
        EXPECT_EQ(fade->GetAlpha(), 0.0f);
        EXPECT_EQ(grow->transform()->localScale().x, 0.0f);
        Step(2);  // the entrances have started
        // Measured on the way, because the overshoot is gone by the time the effect finishes: the
        // scale climbs to 1 + 0.5 = 1.5 and returns to 1.
        float peak = 0;
        ASSERT_TRUE(StepUntil([&] {
            peak = std::max(peak, grow->transform()->localScale().x);
            return en->isFinished;
        }));
        EXPECT_NEAR(peak, 1.5f, 1e-4f);
        EXPECT_EQ(grow->transform()->localScale().x, 1.0f);
        ASSERT_TRUE(StepUntil([&] { return !fi->isExecuting; }));
        EXPECT_NEAR(fade->GetAlpha(), 0.8f, 1e-5f);
        // The fade stops executing without ever setting isFinished, so code waiting for its end
        // has to watch isExecuting.
        EXPECT_FALSE(fi->isFinished);
        // The beat goes on.
        Seconds(1);
        EXPECT_TRUE(pu->isExecuting);
        EXPECT_FALSE(pu->isFinished);
        k.screen->SetActive(false);
        Step();
    }
}

// The first phase aims at x = 40, beyond the final 0, and slows down as it nears that point; the
// second brings the box back to 0.
TEST_F(BallTest, ElasticSlideEndsOnItsFinalPosition) {
    Kit k = MakeScreen();
    Image* img = Box(k, "Elastic", {0, 0});
    auto* e = img->gameObject()->AddComponent<GUIElement>();
    auto* fx = img->gameObject()->AddComponent<ElasticSpawnFromSide>();
    fx->startPoint = Vector3(-600, 0, 0);
    fx->pointToReachWhenResistanceEqualPower = Vector3(40, 0, 0);
    fx->elasticPower = 100;
    fx->finalPosition = Vector2(0, 0);
    fx->returningPower = 2;
    e->spawnEffects.emplace_back(fx);
    k.screen->SetActive(true);
    Step(2);
    EXPECT_LT(R(img)->anchoredPosition().x, -400);
    // Fast, then slowing toward the point, then over to the final position.
    ASSERT_TRUE(StepUntil([&] { return R(img)->anchoredPosition().x > -200; }, 300));
    // Compared exactly, with no tolerance: the box must land on the final position, and the steps
    // after it show that it stays there.
    ASSERT_TRUE(StepUntil([&] { return R(img)->anchoredPosition() == Vector2(0, 0); }, 300));
    Step(5);
    EXPECT_EQ(R(img)->anchoredPosition(), Vector2(0, 0));
}

// The effect is added to a box on a screen that is already open and has no GUIElement, so it must
// start by itself. It keeps x and moves only y.
TEST_F(BallTest, BouncingEffectSettlesAtItsTarget) {
    Kit k = MakeScreen();
    k.screen->SetActive(true);
    Image* img = Box(k, "Bounce", {50, 0});
    auto* fx = img->gameObject()->AddComponent<BouncingEffect>();
    Step();
    EXPECT_EQ(R(img)->anchoredPosition().x, 50.0f);
    EXPECT_GT(R(img)->anchoredPosition().y, 350.0f);  // starts at the top
    float lowest = 390;
    for (int i = 0; i < 300; ++i) {
        Step();
        lowest = std::min(lowest, R(img)->anchoredPosition().y);
    }
    EXPECT_EQ(fx->returningOffset, 1.5f);
    EXPECT_LT(lowest, -410);  // past 91 % of the way down
    // The full drop is 890 from a start at 390. The box settles at 85 % of it: 390 - 756.5 =
    // -366.5, with 12 to spare either way.
    EXPECT_NEAR(R(img)->anchoredPosition().y, 390 + (-890) * 0.85f, 12);
}

TEST_F(BallTest, BlinkAndShake) {
    Kit k = MakeScreen();
    k.screen->SetActive(true);
    Image* blink = Box(k, "Blink", {0, 0});
    blink->SetAlpha(0.9f);
    auto* iv = blink->gameObject()->AddComponent<IntermittentVisibility>();
    iv->visibleDuration = 0.1f;
    iv->hiddenDuration = 0;
    // Collected over all frames, since with a hidden time of 0 the box may be invisible for just a
    // moment, and a single look could miss it.
    bool sawHidden = false;
    for (int i = 0; i < 60; ++i) {  // the first wait took the default 0.6 s
        Step();
        sawHidden = sawHidden || blink->GetAlpha() == 0;
    }
    EXPECT_TRUE(sawHidden);
    Image* shake = Box(k, "Shake", {100, 100});
    auto* sh = shake->gameObject()->AddComponent<ShakingEffect>();
    sh->shakingPower = 6;
    sh->shakingVelocity = 0.05f;
    for (int i = 0; i < 20; ++i) {
        Step();
        // The distance is taken from the resting place, not from the last frame, so a shake that
        // drifts away step by step fails too. The small addition allows for float rounding.
        EXPECT_LE(Vec::Distance(R(shake)->anchoredPosition(), Vector2(100, 100)), 6.0f + 1e-4f);
    }
}

// The fade and the scene change run on separate clocks: the colours are done after about two
// seconds, but the next scene must wait until five.
TEST_F(BallTest, SplashFadesThenOpensBuildIndexOne) {
    GameObject* splash = GameObject::Create("Splash");
    auto mk = [&](const std::string& name, Color c) {
        GameObject* g = GameObject::Create(name, splash->transform());
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->setSprite("ball-shooter/square");
        sr->color = c;
        return sr;
    };
    SpriteRenderer* a = mk("Screen1", Color(1, 0, 0, 1));
    SpriteRenderer* b = mk("Screen2", Color(0, 0, 1, 1));
    SpriteRenderer* logo = mk("Logo", Color(1, 1, 1, 1));
    auto* fx = splash->AddComponent<FadingSplashScreen>();
    fx->screen1 = a;
    fx->screen2 = b;
    fx->logo = logo;
    Step();
    // The first screen was created red with no blue, so a high blue value after one step means it
    // has taken the second one's colour.
    EXPECT_GT(a->color.b, 0.95f);  // swapped, fading back
    EXPECT_LT(logo->color.a, 0.05f);
    Seconds(2.1f);
    EXPECT_EQ(a->color, Color(1, 0, 0, 1));
    EXPECT_EQ(logo->color.a, 1.0f);
    const std::string here = SceneManager::GetActiveScene().name;
    Seconds(2.5f);
    // About 4.6 s have passed here; the further second brings it to 5.6, past the limit.
    EXPECT_EQ(SceneManager::GetActiveScene().name, here);  // held back until five seconds
    Seconds(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LaunchJovel");
}

}  // namespace ball_shooter::test
