// The ball count under the figure: it folds away while a volley flies and unfolds to its own size,
// reading the next volley's balls, once every ball is back.
#include <functional>
#include <vector>

#include "games/ball-shooter/AvailableBallsText.h"
#include "games/ball-shooter/BallSprite.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/headless/FrameRaster.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter::test {

namespace {
struct Volley {
    const char* what;
    std::vector<float> aims;  // the volleys shot, the last one watched
    int balls;                // in the last volley
    bool reviveFirst = false;
};
}  // namespace

TEST_F(BallTest, BallCountUnfoldsToItsOwnSizeAfterEveryVolley) {
    // Seed 7: straight up, the single ball is back before the count has folded flat; 44 px left
    // takes the plus bonus, so the second volley is two balls.
    for (const Volley& c :
         {Volley{"one ball back early", {0}, 1}, Volley{"one ball back late", {-44}, 1},
          Volley{"two balls after the plus bonus", {44, 0}, 2},
          Volley{"two balls, the second aimed left", {44, -100}, 2}, Volley{"after the revive", {0, 0}, 1, true}}) {
        SCOPED_TRACE(c.what);
        Random::InitState(7);
        StartPlaying();
        AvailableBallsText* count = AvailableBallsText::instance.get();
        ASSERT_TRUE(count);
        const Vector2 original = count->originalScale;
        ASSERT_GT(original.y, 0);
        for (size_t i = 0; i < c.aims.size(); ++i) {
            if (c.reviveFirst && i + 1 == c.aims.size()) {
                gm()->GameOver();
                Step();
                ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/CoinRelife"));
                Step();
            }
            if (i + 1 == c.aims.size()) {
                EXPECT_EQ(shooter()->ammos, c.balls);
            }
            Shoot(c.aims[i]);
            ASSERT_TRUE(StepUntil([&] { return count->isHidden; }));
            ASSERT_TRUE(WaitVolleyOver());
        }
        // The unfold takes at most the original height over the speed; then it stays.
        Seconds(original.y / count->animationVelocity + 0.5f);
        for (int look = 0; look < 2; ++look) {
            Vector3 s = count->transform()->localScale();
            EXPECT_FLOAT_EQ(s.x, original.x);
            EXPECT_FLOAT_EQ(s.y, original.y);
            EXPECT_FALSE(count->isHidden);
            EXPECT_TRUE(count->text->enabled());
            EXPECT_EQ(count->text->text, std::string("x").append(std::to_string(shooter()->ammos)));
            Seconds(2);
        }
        TearDown();
        SetUp();
    }
}

}  // namespace ball_shooter::test

namespace ball_shooter::test {

// The count's height as the frame drew it (0: not drawn).
static float DrawnCountHeight() {
    const Component* mesh = AvailableBallsText::instance ? AvailableBallsText::instance->text.get() : nullptr;
    for (const DrawText& d : Graphics::frame().texts)
        if (mesh && d.source == mesh) return d.fontSize * glm::length(Vector3(d.world[1]));
    return 0;
}

TEST_F(BallTest, BallCountNeverHoldsStillMidAnimation) {
    // A frame drawn at the size of the frame before reads as a count at rest. Mid-way that must not
    // happen: not where the fold hands over to the unfold (ten balls: the last leaves late, so the
    // first are back before the count is flat), nor where a new volley folds an unfolding count.
    struct Case {
        const char* what;
        int balls;
        int unfoldFrames;  // frames of unfold before a second volley, -1: none
    };
    for (Case c : {Case{"back mid-fold", 10, -1}, Case{"back after folding flat", 1, -1},
                   Case{"next volley while it unfolds", 1, 60}}) {
        SCOPED_TRACE(c.what);
        Random::InitState(7);
        StartPlaying();
        AvailableBallsText* count = AvailableBallsText::instance.get();
        ASSERT_TRUE(count);
        const float full = DrawnCountHeight();
        ASSERT_GT(full, 0);
        std::vector<float> drawn;
        auto watchUntil = [&](const std::function<bool()>& done, int frames) {
            for (int i = 0; i < frames && !done(); ++i) {
                Step();
                drawn.push_back(DrawnCountHeight());
            }
            return done();
        };
        auto volley = [&](int balls) {
            shooter()->ammos = balls;
            // The aiming drag by hand, so its frames are watched too.
            runner().Press(Vector2(360, 800));
            for (int i = 1; i <= 18; ++i) {
                watchUntil([] { return false; }, 1);
                runner().Move(Vector2(360, 800 - 300.0f * i / 18));
            }
            watchUntil([] { return false; }, 1);
            runner().Release();
            ASSERT_TRUE(watchUntil([&] { return count->isHidden; }, 600));
            ASSERT_TRUE(watchUntil([] { return InFlight() == 0 && !ShootHandler::instance->isShooting; }, 3000));
        };
        volley(c.balls);
        if (c.unfoldFrames >= 0) {
            watchUntil([] { return false; }, c.unfoldFrames);
            ASSERT_GT(drawn.back(), 0);
            ASSERT_LT(drawn.back(), full);
            volley(1);
        }
        watchUntil([] { return false; }, static_cast<int>(60 * count->originalScale.y / count->animationVelocity) + 30);
        EXPECT_FLOAT_EQ(drawn.back(), full);
        int midway = 0;
        for (size_t i = 1; i < drawn.size(); ++i)
            if (drawn[i] > 0 && drawn[i] < full) {
                ++midway;
                EXPECT_NE(drawn[i], drawn[i - 1]) << "frame " << i;
            }
        EXPECT_GT(midway, 60);
        TearDown();
        SetUp();
    }
}

}  // namespace ball_shooter::test

namespace ball_shooter::test {

// The count's ink as the renderer places it.
static Ink CountInk() {
    return DrawnInk(AvailableBallsText::instance ? AvailableBallsText::instance->text.get() : nullptr);
}

// The resting ball as drawn: its sprite child is the chosen skin's copy, named after the skin.
static GameObject* RestingBallSprite() {
    GameObject* ball = GameObject::Find("Pointer/MainBall/Ball");
    if (!ball) return nullptr;
    for (BallSprite* s : ball->GetComponentsInChildren<BallSprite>(true))
        if (!s->gameObject()->isPendingDestroy()) return s->gameObject();
    return nullptr;
}

TEST_F(BallTest, BallCountStaysInsideTheBoardBesideTheLauncher) {
    StartPlaying();
    const float wallLeft = ScreenBox("GameBounds/LeftBound").xMax();
    const float wallRight = ScreenBox("GameBounds/RightBound").xMin();
    // The launcher rests where the first ball lands: from one wall (a ball's radius off it) to the other.
    for (float x : {-3.85f, -3.0f, -1.5f, 0.0f, 1.5f, 2.8f, 3.2f, 3.5f, 3.85f}) {
        for (int balls : {1, 12, 150}) {
            SCOPED_TRACE("launcher at " + std::to_string(x) + ", " + std::to_string(balls) + " balls");
            RestLauncherAt(x, balls);
            ASSERT_EQ(AvailableBallsText::instance->text->text, std::string("x").append(std::to_string(balls)));
            Ink ink = CountInk();
            ASSERT_LE(ink.left, ink.right) << "not drawn";
            EXPECT_GE(ink.left, wallLeft);
            EXPECT_LE(ink.right, wallRight);
            // Beside the resting ball, not on it.
            Rect ball = ScreenBox(RestingBallSprite());
            ASSERT_GT(ball.width, 0);
            EXPECT_TRUE(ink.right < ball.xMin() || ink.left > ball.xMax())
                << ink.left << ".." << ink.right << " over the ball at " << ball.xMin() << ".." << ball.xMax();
        }
    }
}

}  // namespace ball_shooter::test

namespace ball_shooter::test {

TEST_F(BallTest, BallCountRestsAsCloseToTheLauncherOnEitherSide) {
    StartPlaying();
    // Middle of the board: on the launcher's right; at the right wall: on its left.
    std::vector<float> gaps;
    for (float x : {-3.0f, 0.0f, 3.85f}) {
        for (int balls : {1, 12}) {
            SCOPED_TRACE("launcher at " + std::to_string(x) + ", " + std::to_string(balls) + " balls");
            RestLauncherAt(x, balls);
            Ink ink = CountInk();
            ASSERT_LE(ink.left, ink.right) << "not drawn";
            // From the resting ball's edge to the count's near edge.
            Rect ball = ScreenBox(RestingBallSprite());
            ASSERT_GT(ball.width, 0);
            const bool right = ink.left > ball.center().x;
            EXPECT_EQ(right, x < 3.5f);
            gaps.push_back(right ? ink.left - ball.xMax() : ball.xMin() - ink.right);
            EXPECT_GT(gaps.back(), 8) << "on the ball";
            EXPECT_LT(gaps.back(), 36) << "away from the ball";
        }
    }
    for (float g : gaps) EXPECT_NEAR(g, gaps.front(), 3) << "one side farther than the other";
}

TEST_F(BallTest, BallCountIsAtFullSizeSoonAfterTheLastBallIsBack) {
    // Seed 7: 44 px left takes the plus bonus, so the second volley is two balls.
    Random::InitState(7);
    StartPlaying();
    const float full = DrawnCountHeight();
    ASSERT_GT(full, 0);
    for (float aim : {44.0f, 0.0f}) {
        SCOPED_TRACE("aim " + std::to_string(aim));
        Shoot(aim);
        ASSERT_TRUE(StepUntil([] { return AvailableBallsText::instance->isHidden; }));
        ASSERT_TRUE(WaitVolleyOver());
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(DrawnCountHeight(), full);
        EXPECT_EQ(AvailableBallsText::instance->text->text, std::string("x").append(std::to_string(shooter()->ammos)));
    }
}

}  // namespace ball_shooter::test

namespace ball_shooter::test {

// Balls flying home pass behind the count: a plate of the board's colour lies over them and under
// the count, around its ink, on whichever side of the launcher the count stands.
TEST_F(BallTest, BallCountStandsOnAPlateOverTheBalls) {
    StartPlaying();
    GameObject* plateObject = GameObject::Find("Character/CountPlate");
    ASSERT_TRUE(plateObject && RestingBallSprite());
    auto* plate = plateObject->GetComponent<SpriteRenderer>();
    auto* ballSprite = RestingBallSprite()->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(plate && ballSprite);
    EXPECT_GT(plate->sortingOrder, ballSprite->sortingOrder);
    EXPECT_LT(plate->sortingOrder, AvailableBallsText::instance->text->sortingOrder);
    for (float x : {-3.0f, 0.0f, 3.85f})
        for (int balls : {1, 12, 150}) {
            SCOPED_TRACE("launcher at " + std::to_string(x) + ", " + std::to_string(balls) + " balls");
            RestLauncherAt(x, balls);
            Ink ink = CountInk();
            ASSERT_LE(ink.left, ink.right) << "not drawn";
            ASSERT_TRUE(plate->enabled());
            const Rect under = ScreenBox(plate->gameObject());
            EXPECT_LE(under.xMin(), ink.left);
            EXPECT_GE(under.xMax(), ink.right + 1);
            // Clear of the resting ball.
            EXPECT_FALSE(Overlap(under, ScreenBox(RestingBallSprite())));
        }
}

}  // namespace ball_shooter::test
