#include <algorithm>
#include <cmath>
#include <string>

#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/host/Bridge.h"
#include "platform/input/Input.h"
#include "shell/testing/Soak.h"

namespace path_runner::test {

using namespace platform;

namespace {
using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // the first run, then again twice: by the restart, then by the start screen
}  // namespace

// Whole runs from the play button to the game over and on through two more (the restart, then back
// to the start screen and out to the hub and in again), as people play them: drags to both edges and
// back, steering after the path, taps and drags at any moment anywhere, the back key on the start
// screen, mid-play and on the game over, after a shop visit with coins short of a character or enough.
TEST_F(PathRunnerTest, SoakPlayersReachTheGameOverAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "path-runner", shell::testing::SoakSeeds(25), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 32452843u + static_cast<uint64_t>(policy));
            shell::testing::SoakDice dice{static_cast<uint64_t>(seed) * 2654435761u + static_cast<uint64_t>(policy)};
            const int coinsStored = seed % 2 ? 20 : 75;
            Store::SetInt(VarnelGames::CoinManager::PPK_COINS, coinsStored);
            Store::SetInt(VarnelGames::ScoreManager::BESTSCORE1, seed % 3 == 0 ? 6 : 0);
            // The shop first: the fifty-coin character with coins short of it or enough.
            Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);
            ASSERT_TRUE(Load("Character"));
            Step(2);
            if (Coins()) Coins()->Reset();  // the coin store is kept across runs; it reads the store again
            Step(1);
            ASSERT_TRUE(TapObject("Canvas/unlockButton"));
            Step(1);
            const int coinsBefore = coinsStored >= 50 ? coinsStored - 50 : coinsStored;
            EXPECT_EQ(Store::GetInt(VarnelGames::CoinManager::PPK_COINS), coinsBefore);
            EXPECT_EQ(LabelText("Canvas/totalCoinsTxt"), std::to_string(coinsBefore));
            EXPECT_EQ(Store::GetInt("PATH-RUNNER/RUBY"), coinsStored >= 50 ? 1 : 0);
            // The back key in the shop has no route: the shop stays.
            host::BackKey();
            Step(3);
            EXPECT_EQ(SceneManager::GetActiveScene().name, "Character");
            shell::testing::SoakHand& hand = turn.hand;
            const auto scene = [] { return SceneManager::GetActiveScene().name; };
            // The back key, as the player presses it: the scene it leaves the player in.
            const auto back = [&] {
                hand.Cancel();
                host::BackKey();
                hand.Acted();
                Step(3);
                return scene();
            };
            // After a game over the scene comes back playing at once; else its play button starts.
            LoadGameplay();
            for (int game = 0; game < kGamesPerRun; ++game) {
                hand.Forget();
                if (Manager()->GameState() != GameState1::Playing) {
                    if ((seed + game) % 3 == 0) {
                        // The back key on the start screen: to the hub, and in again by the game's entry.
                        const std::string to = back();
                        if (to != "Mainmenu" && to != "Mainmenu1")
                            return watch.Fail("the back key on the start screen opened " + to + ", not the hub");
                        Step(2);
                        ASSERT_TRUE(TapObject("Canvas/game1/BallShoot"));
                        Step(3);
                        ASSERT_EQ(scene(), "Gameplay");
                        ASSERT_EQ(Manager()->GameState(), GameState1::Prepare);
                    }
                    ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
                    hand.Acted();
                    Step(1);
                }
                ASSERT_EQ(Manager()->GameState(), GameState1::Playing);
                const int coinsAtStart = Coins()->Coins();
                bool down = false, midBack = false;
                Vector2 at(360, 400);
                int nextMove = Random::Range(5, 40), upAt = 0;
                // Even a careful player stops after a while; the run must then end by itself.
                const int givesUpAt = 60 * Random::Range(20, 50);
                const int backAt = static_cast<int>(dice.Range(30, 60 * 15));
                bool over = false;
                for (int frame = 0; frame < 60 * 120; ++frame) {
                    GameManager1* gm = Manager();
                    PlayerController* ball = Ball();
                    ASSERT_TRUE(gm && ball);
                    if (gm->GameState() == GameState1::GameOver) {
                        over = true;
                        break;
                    }
                    const bool inPlay = gm->GameState() == GameState1::Playing;
                    // A swept tap after each tile scored, while the player's own finger is up.
                    const long long tiles = Scores() ? Scores()->Score() : 0;
                    if (!down) hand.Frame(tiles * 2 + (inPlay ? 1 : 0), inPlay ? 1 : 0, Vector2(360, 400));
                    if (inPlay && !down && !hand.busy() && !midBack && frame >= backAt) {
                        // The back key mid-play follows the start screen's back button while its own flag
                        // is set: it is cleared by the play button, not by a run that starts at once after
                        // a game over, and then back leaves for the hub. Otherwise the run goes on.
                        midBack = true;
                        const bool leaves = Screens()->backBtn && Screens()->backBtn->activeSelf();
                        const std::string to = back();
                        if (!leaves) {
                            if (to != "Gameplay" || Manager() != gm)
                                return watch.Fail("the back key mid-play left the run for " + to);
                            continue;
                        }
                        if (to != "Mainmenu" && to != "Mainmenu1")
                            return watch.Fail("the back key mid-play opened " + to + ", not the hub");
                        Step(2);
                        ASSERT_TRUE(TapObject("Canvas/game1/BallShoot"));
                        Step(3);
                        ASSERT_EQ(scene(), "Gameplay");
                        if (Manager()->GameState() != GameState1::Playing) {
                            ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
                            Step(1);
                        }
                        hand.Forget();
                        continue;
                    }
                    if (hand.busy() || (!down && policy != Policy::Purposeful && frame >= nextMove &&
                                        frame < givesUpAt && hand.Untidy(Vector2(Random::Range(100.f, 620.f), 400)))) {
                        // the hand's gesture runs its course
                    } else if (frame >= givesUpAt) {
                        if (down) Input::PointerUp(0, at);
                        down = false;
                    } else if (policy == Policy::Purposeful) {
                        // Steer towards the tile ahead: a drag moves the ball by the change of the pointer.
                        std::vector<PathController*> tiles = Tiles();
                        const float want = tiles.size() > 1 ? tiles[1]->transform()->position().x : 0.f;
                        const float dx = want - ball->transform()->position().x;
                        if (!down) {
                            at = Vector2(360, 400);
                            Input::PointerDown(0, at);
                            down = true;
                        } else if (std::fabs(dx) > 0.05f) {
                            at.x = std::clamp(at.x + (dx > 0 ? 12.f : -12.f), 20.f, 700.f);
                            if (at.x <= 20.f || at.x >= 700.f) {
                                Input::PointerUp(0, at);
                                down = false;
                            } else {
                                Input::PointerMove(0, at);
                            }
                        }
                    } else if (frame >= nextMove) {
                        if (!down) {
                            at = policy == Policy::Random
                                     ? Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f))
                                     : Vector2(Random::Range(100.f, 620.f), 400);
                            Input::PointerDown(0, at);
                            down = true;
                            upAt = frame + Random::Range(1, policy == Policy::Random ? 30 : 90);
                        } else if (frame >= upAt) {
                            Input::PointerUp(0, at);
                            down = false;
                        } else {
                            // Careless drags sweep to an edge and back.
                            at.x = std::clamp(at.x + Random::Range(-40.f, 40.f), 0.f, 720.f);
                            Input::PointerMove(0, at);
                        }
                        nextMove = frame + (down ? Random::Range(1, 6) : Random::Range(5, 60));
                    }
                    Step(1);
                    const long long score = Scores() ? Scores()->Score() : 0;
                    watch.Frame(inPlay && !hand.idling(),
                                score * 100000LL + static_cast<long long>(ball->transform()->position().z * 10));
                }
                if (down) Input::PointerUp(0, at);
                hand.Cancel();
                if (!over) return;  // never ended: the watch says so
                Seconds(1.5f);
                const int score = Scores()->Score();
                const int best = Store::GetInt(VarnelGames::ScoreManager::BESTSCORE1);
                EXPECT_GE(best, score);
                EXPECT_EQ(LabelText("Canvas/GameOverUI/RunResult/runScoreTxt"), std::to_string(score));
                EXPECT_EQ(LabelText("Canvas/GameOverUI/RunResult/runBestScoreTxt"), std::to_string(best));
                EXPECT_EQ(Store::GetInt(VarnelGames::CoinManager::PPK_COINS), Coins()->Coins());
                EXPECT_EQ(Screens()->coinsTxt->text, std::to_string(Coins()->Coins()));
                EXPECT_EQ(Screens()->bestScoreTxt->text, std::to_string(best));
                EXPECT_GE(Coins()->Coins(), coinsAtStart);
                if (game == kGamesPerRun - 1) break;
                // Again: the restart button, or the back key, which follows it while it shows; the second
                // time through the start screen and its way out to the hub.
                if (game == 0 && seed % 2 == 0) {
                    if (back() != "Gameplay") return watch.Fail("the back key on the result left the game");
                } else {
                    ASSERT_TRUE(
                        TapObject(game == 0 ? "Canvas/GameOverUI/RestartBtn" : "Canvas/GameOverUI/backgamestartBtn"));
                    hand.Acted();
                    Step(3);
                }
                ASSERT_EQ(scene(), "Gameplay");
                if (Manager()->GameState() != GameState1::Prepare || !Active("Canvas/GameOverUI/PlayBtn"))
                    return watch.Fail("after the result, no start screen");
                if (game == 1 && (seed + game + 1) % 3 != 0) {
                    // Out to the hub by the start screen's back button, and in again.
                    ASSERT_TRUE(TapObject("Canvas/GameOverUI/backBtn"));
                    Step(3);
                    const std::string to = scene();
                    if (to != "Mainmenu" && to != "Mainmenu1")
                        return watch.Fail("the start screen's back button opened " + to + ", not the hub");
                    ASSERT_TRUE(TapObject("Canvas/game1/BallShoot"));
                    Step(3);
                    ASSERT_EQ(scene(), "Gameplay");
                }
            }
            watch.Ended();
        });
}

}  // namespace path_runner::test
