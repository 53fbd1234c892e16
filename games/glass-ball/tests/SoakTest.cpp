#include <algorithm>
#include <cstdio>
#include <string>

#include "games/glass-ball/tests/GlassBallFixture.h"
#include "platform/input/Input.h"
#include "shell/testing/Soak.h"

namespace glass_ball::testing {

namespace {
using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // the first try, then the level again twice (once through the grid)
}  // namespace

// Whole levels from their opening to the win or the retry and on through two more tries, as people
// play them: the solution's drops a little off, drops anywhere at any pace, presses and drags
// anywhere, the pause button on purpose (closed again, or left by the back key), the back key in
// play and on the end panels (to the level grid, and in again by the level's button).
TEST_F(GlassBallTest, SoakPlayersReachTheWinOrTheRetryAndThePlayNeverStandsStill) {
    const int levels = content::LevelCount();
    int wins = 0;
    shell::testing::SoakOverSeeds(
        "glass-ball", shell::testing::SoakSeeds(25), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            shell::testing::SoakHand& hand = turn.hand;
            const int level = 1 + (seed * 7 + static_cast<int>(policy) * 3) % levels;
            SCOPED_TRACE(::testing::Message() << "level " << level);
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 86028121u + static_cast<uint64_t>(policy));
            const int scene = 1000 + level;
            const std::string sceneName = std::to_string(scene);
            int starsBefore = seed % 3 == 0 ? 2 : 0;
            Store::SetInt(ButtonCanvas::StarKey(scene), starsBefore);
            ASSERT_TRUE(Open(level));
            const std::vector<float>& solution = content::Levels()[static_cast<size_t>(level - 1)].solution;
            bool down = false;
            Vector2 at;
            Ref<BallManager> balls = bm();  // hidden, not gone, once the level is won
            int next = 60, upAt = 0, drop = 0, paused = 0, games = 0;
            shell::testing::SoakDice dice{turn.seed * 2654435761ULL};
            // Once a run each: the back key in play, the back key on the pause panel.
            bool playBack = dice.Chance(0.5f), pauseBack = !playBack, pausedOnPurpose = false;
            const auto lift = [&] {
                hand.Cancel();
                if (down) Input::PointerUp(0, at);
                down = false;
            };
            // The level started again: past its tutorial, with a fresh look at it.
            const auto restarted = [&] {
                ASSERT_EQ(SceneManager::GetActiveScene().name, sceneName);
                if (Active("ButtonCanvas/Tut")) TapObject("ButtonCanvas/Tut");
                balls = bm();
                hand.Forget();
                drop = 0;
                next = 60;
                pausedOnPurpose = false;
            };
            // From the level grid the back key or a button led to, into the level again by its button.
            const auto comeBack = [&] {
                Step(2);
                ASSERT_EQ(SceneManager::GetActiveScene().name, "LevelSelection");
                const std::string button = "Canvas/Viewport/Grid/" + std::to_string(level);
                if (level <= 24) {  // the grid's first rows show without scrolling
                    ASSERT_TRUE(TapObject(button));
                    Step(1);
                } else {
                    ASSERT_TRUE(Load(sceneName));
                }
                Step(1);
                restarted();
            };
            for (int frame = 0; frame < 60 * 90 * kGamesPerRun; ++frame) {
                const bool won = Completed();
                if ((won || Active("ButtonCanvas/retryBtn")) && !hand.busy()) {
                    lift();
                    if (won) {
                        Step(2);
                        ASSERT_TRUE(balls);
                        const int left = static_cast<int>(balls->balls.size());
                        const int stars = left <= 3 ? std::max(starsBefore, left) : starsBefore;
                        EXPECT_EQ(Store::GetInt(ButtonCanvas::StarKey(scene)), stars);
                        EXPECT_EQ(Store::GetInt(ButtonCanvas::LevelKey(scene)), 1);
                        int yellow = 0;
                        for (int i = 0; i < 3; ++i)
                            yellow +=
                                Active("ButtonCanvas/LevelCompletePanel/Box/YellowStar" + std::to_string(i)) ? 1 : 0;
                        EXPECT_EQ(yellow, std::min(left, 3));
                        ++wins;
                    } else {
                        EXPECT_EQ(Store::GetInt(ButtonCanvas::StarKey(scene)), starsBefore);
                        EXPECT_GT(GlassesLeft(), 0);
                    }
                    starsBefore = Store::GetInt(ButtonCanvas::StarKey(scene));
                    if (++games == kGamesPerRun) {
                        watch.Ended();
                        break;
                    }
                    Step(static_cast<int>(dice.Range(20, 120)));
                    if (games == 1) {  // the panel's retry
                        ASSERT_TRUE(
                            TapObject(won ? "ButtonCanvas/LevelCompletePanel/Box/Restart" : "ButtonCanvas/retryBtn"));
                        Step(2);
                        ASSERT_FALSE(Completed());
                        ASSERT_NO_FATAL_FAILURE(restarted());
                    } else {  // through the grid: the win's levels button, else the back key
                        if (won && dice.Chance(0.5f))
                            ASSERT_TRUE(TapObject("ButtonCanvas/LevelCompletePanel/Box/Menu"));
                        else Back();
                        ASSERT_NO_FATAL_FAILURE(comeBack());
                    }
                    continue;
                }
                if (Active("ButtonCanvas/pausePanel") && !hand.busy() && ++paused > 30) {
                    // The pause panel read: closed, or once a run left by the back key.
                    lift();
                    paused = 0;
                    if (pauseBack && pausedOnPurpose) {
                        pauseBack = false;
                        Back();
                        ASSERT_NO_FATAL_FAILURE(comeBack());
                        EXPECT_EQ(Time::timeScale(), 1.f);
                        continue;
                    }
                    EXPECT_TRUE(TapObject("ButtonCanvas/pausePanel/Box/ClosePausepanel"));
                    hand.Acted();
                    continue;
                }
                BallManager* b = balls.get();
                ASSERT_NE(b, nullptr);
                const bool inPlay = !b->balls.empty() && !Active("ButtonCanvas/pausePanel");
                // A swept tap after each ball dropped, each glass broken and the pause shown or closed,
                // while the player's own finger is up.
                const long long seen =
                    (inPlay ? 1 : 0) + 2LL * static_cast<long long>(b->balls.size()) + 1000LL * GlassesLeft();
                if (!down)
                    hand.Frame(seen, inPlay ? 1 : 0, inPlay ? ScreenOf({0, content::kBallY}) : Vector2(360, 1230));
                bool pressed = false;
                if (hand.busy()) {
                    pressed = true;  // the hand's gesture runs its course
                } else if (!down && inPlay && frame >= next && drop > 0 && playBack) {
                    // The back key in play leaves for the level grid.
                    playBack = false;
                    lift();
                    Back();
                    ASSERT_NO_FATAL_FAILURE(comeBack());
                    continue;
                } else if (!down && inPlay && frame >= next && Active("ButtonCanvas/pauseBtn") &&
                           (dice.Chance(0.05f) || (!pausedOnPurpose && drop > 0))) {
                    // The pause button on purpose, mid-level; the panel is read, then closed.
                    EXPECT_TRUE(TapObject("ButtonCanvas/pauseBtn"));
                    EXPECT_TRUE(Active("ButtonCanvas/pausePanel"));
                    pausedOnPurpose = true;
                    hand.Acted();
                    next = frame + 40;
                    continue;
                } else if (!down && policy != Policy::Purposeful && frame >= next && !b->balls.empty() &&
                           hand.Untidy(ScreenOf({0, content::kBallY}))) {
                    pressed = true;
                    next = frame + 30;
                } else if (frame >= next && !b->balls.empty()) {
                    if (!down) {
                        pressed = true;
                        float x = Random::Range(-2.5f, 2.5f);
                        if (policy == Policy::Purposeful && drop < static_cast<int>(solution.size()))
                            x = solution[static_cast<size_t>(drop)] + Random::Range(-0.01f, 0.01f);
                        at = policy == Policy::Random ? Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f))
                                                      : ScreenOf({0, content::kBallY});
                        Input::PointerDown(0, at);
                        down = true;
                        const Vector2 target = policy == Policy::Random ? Vector2(Random::Range(0.f, 720.f), at.y)
                                                                        : ScreenOf({x, content::kBallY});
                        // The drag goes there over a quarter second, then lets go.
                        upAt = frame + 15;
                        at = target;
                        ++drop;
                    }
                }
                if (down && !pressed) {
                    if (frame >= upAt) {
                        Input::PointerUp(0, at);
                        down = false;
                        next = frame + (policy == Policy::Purposeful ? static_cast<int>(content::kSolutionGap * 60)
                                        : policy == Policy::Careless ? Random::Range(20, 180)
                                                                     : Random::Range(1, 240));
                    } else {
                        Input::PointerMove(0, at);
                    }
                }
                Step(1);
                const GameObject* ball = b->activeBall.get();
                watch.Frame(inPlay && !hand.idling(),
                            GlassesLeft() * 100000LL + static_cast<long long>(b->balls.size()) * 10000LL +
                                (ball ? static_cast<long long>(ball->transform()->position().x * 100) : 0));
            }
            if (down) Input::PointerUp(0, at);
        });
    std::printf("soak glass-ball: levels won %d\n", wins);
}

}  // namespace glass_ball::testing
