#include <algorithm>
#include <string>

#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/input/Input.h"
#include "shell/testing/Soak.h"

namespace cheese_tower::test {

using namespace platform;

namespace {
using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // the first game, a replay from the game over, one left by the back key
std::string SceneName() { return SceneManager::GetActiveScene().name; }
std::string StateName(long long kind) {
    static const char* names[] = {"menu shown", "play", "pause shown", "game over shown", "shop shown"};
    return kind >= 0 && kind < 5 ? names[kind] : "kind " + std::to_string(kind);
}
}  // namespace

// Whole runs from the menu's play button through three games, as people play them: the shop tried
// first with diamonds short of a skin or enough, the back key in play, on the pause screen, the game
// over, the menu and the shop (the last two leave for the hub, whose entry brings the game back), the
// pause button on purpose, then sweeping drags, short careful turns, or taps and drags anywhere.
TEST_F(CheeseTest, SoakPlayersReachTheGameOverAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "cheese-tower", shell::testing::SoakSeeds(4), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            shell::testing::SoakHand& hand = turn.hand;
            hand.NameKinds(StateName);
            shell::testing::SoakDice dice{turn.seed * 2654435761ULL};
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 49979687u + static_cast<uint64_t>(policy));
            const int diamonds = seed % 2 ? 10 : 40;  // the first skin costs 25
            Store::SetInt("COINS", diamonds);
            Store::SetInt("BESTSCORE", seed % 3 == 0 ? 5 : 0);
            // The back key where it leaves the game: the hub shows, and its entry brings the menu back.
            auto backToHubAndIn = [&] {
                hand.Cancel();
                Back();
                Step(2);
                ASSERT_EQ(SceneName(), "Mainmenu");
                ASSERT_TRUE(TapObject("Canvas/game1/BallDownword"));
                Step(12);
                ASSERT_EQ(SceneName(), "Main");
                ASSERT_EQ(Game_Controller::gameState, State::MENU);
                hand.Forget();
            };
            LoadMain();
            // The shop: a lock tapped, then back to the menu by its button or, now and then, to the hub.
            ASSERT_TRUE(TapObject(Path("[MENU]", "SetShop")));
            ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::SHOP && gc()->canClick; }, 200));
            Step();
            ASSERT_TRUE(TapObject(Path("[SHOP]", "Shop/CharacterButton1/LockButton")));
            Step(2);
            const int afterShop = diamonds >= 25 ? diamonds - 25 : diamonds;
            EXPECT_EQ(Store::GetInt("COINS"), afterShop);
            EXPECT_EQ(LabelText(Path("[SHOP]", "CoinsShop")), std::to_string(afterShop));
            if (turn.seed % 3 == 0) {
                backToHubAndIn();
                EXPECT_EQ(Store::GetInt("COINS"), afterShop);
            } else {
                ASSERT_TRUE(TapObject(Path("[SHOP]", "SetMenuFromShop")));
            }
            ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::MENU && gc()->canClick; }, 200));
            Step();
            if (turn.seed % 3 == 1) backToHubAndIn();
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(StepUntil([&] { return gc()->canClick; }, 200));
            ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
            ASSERT_EQ(Game_Controller::gameState, State::GAME);

            bool down = false;
            Vector2 at(360, 640);
            int nextMove = Random::Range(5, 40), upAt = 0, games = 0, paused = 0;
            float sweep = 0, lastBallY = 0;
            int ballStill = 0;
            bool pauseBack = false, judged = false;
            // The careful player turns one way, a little at a time, until a gap comes; after a minute or
            // so (half a minute in the replays) it plays as carelessly as anyone.
            const float way = Random::value() < 0.5f ? -1.f : 1.f;
            int tiresAt = 60 * Random::Range(60, 90);
            auto letGo = [&] {
                if (down) Input::PointerUp(0, at);
                down = false;
                hand.Cancel();
            };
            for (int frame = 0; frame < kGamesPerRun * 60 * 240; ++frame) {
                const State state = Game_Controller::gameState;
                const bool inPlay = state == State::GAME;
                const long long seen = state == State::MENU    ? 0
                                       : inPlay                ? 1
                                       : state == State::PAUSE ? 2
                                       : state == State::SHOP  ? 4
                                                               : 3;
                // A swept tap after each slice passed and each screen shown: in play mid-screen, on a
                // screen beside its buttons.
                if (!down)
                    hand.Frame(seen + 8LL * Game_Controller::SCORE, seen,
                               inPlay ? Vector2(360, 640) : Vector2(40, 1240));
                if (hand.busy() && state != State::GAMEOVER) {
                    // the hand's gesture runs its course
                } else if (state == State::GAMEOVER || state == State::MENU) {
                    if (state == State::GAMEOVER && !judged) {
                        // Judged as the game over shows: the score and best shown are the ones stored.
                        judged = true;
                        const int score = Game_Controller::SCORE;
                        const int best = Store::GetInt("BESTSCORE");
                        EXPECT_GE(best, score);
                        EXPECT_EQ(LabelText(Path("[GAMEOVER]", "GameoverText")), std::to_string(score));
                        EXPECT_EQ(LabelText(Path("[GAMEOVER]", "BestScoreText1")), std::to_string(best));
                        EXPECT_EQ(Store::GetInt("COINS"), Game_Controller::COINS);
                        EXPECT_GE(Game_Controller::COINS, afterShop);
                    }
                    if (hand.busy()) {
                        Step();
                        continue;
                    }
                    letGo();
                    judged = false;
                    // A game over, or a random tap that paused the run and went to the menu: a game ended.
                    if (++games == kGamesPerRun) {
                        watch.Ended();
                        break;
                    }
                    if (state == State::GAMEOVER) {
                        Seconds(dice.Range(0.3f, 1.5f));
                        if (games == 1) {
                            ASSERT_TRUE(TapObject(Path("[GAMEOVER]", "B_Replay")));
                        } else {  // the back key leads to the menu too
                            Back();
                        }
                        Step(2);
                        ASSERT_EQ(SceneName(), "Main");
                        ASSERT_EQ(Game_Controller::gameState, State::MENU);
                    }
                    ASSERT_TRUE(StepUntil([&] { return gc()->canClick; }, 200));
                    Step();
                    if (Game_Controller::gameState != State::MENU) {
                        watch.Fail("a game over came up on the menu with no run under way");
                        return;
                    }
                    if (games == 2 && turn.seed % 2 == 0) backToHubAndIn();
                    if (testing::Test::HasFatalFailure()) return;
                    ASSERT_TRUE(StepUntil([&] { return gc()->canClick; }, 200));
                    ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
                    ASSERT_EQ(Game_Controller::gameState, State::GAME);
                    hand.Acted();
                    pauseBack = false;
                    nextMove = frame + Random::Range(5, 40);
                    tiresAt = frame + 60 * Random::Range(15, 30);  // the replays are played with less care
                    continue;
                } else if (state == State::PAUSE) {
                    if (gc()->canClick && ++paused > 30) {
                        // The pause screen read: the back key there changes nothing, then play resumes.
                        letGo();
                        paused = 0;
                        if (!pauseBack) {
                            pauseBack = true;
                            Back();
                            Step();
                            ASSERT_EQ(SceneName(), "Main");
                            ASSERT_EQ(Game_Controller::gameState, State::PAUSE);
                        }
                        EXPECT_TRUE(TapObject(Path("[PAUSE]", "SetGameFromPause")));
                        hand.Acted();
                        continue;
                    }
                } else if (!down && inPlay && frame >= nextMove && gc()->canClick && dice.Chance(0.02f)) {
                    // The pause button on purpose, mid-play; the pause screen is read, then play resumes.
                    EXPECT_TRUE(TapObject(Path("[GAME]", "SetPause")));
                    hand.Acted();
                    nextMove = frame + Random::Range(20, 60);
                    continue;
                } else if (!down && inPlay && frame >= nextMove && dice.Chance(0.005f)) {
                    // The back key mid-play: no route for it, the run goes on.
                    Back();
                    if (SceneName() != "Main" || Game_Controller::gameState != State::GAME)
                        watch.Fail("the back key left the play");
                    continue;
                } else if (!down && policy != Policy::Purposeful && frame >= nextMove && dice.Chance(0.3f) &&
                           hand.Untidy(Vector2(Random::Range(150.f, 570.f), 640))) {
                    nextMove = frame + 1;
                } else if (frame >= nextMove) {
                    if (!down) {
                        at = policy == Policy::Random ? Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f))
                                                      : Vector2(Random::Range(150.f, 570.f), 640);
                        Input::PointerDown(0, at);
                        down = true;
                        const bool careful = policy == Policy::Purposeful && frame < tiresAt;
                        sweep = careful                    ? way * Random::Range(6.f, 20.f)
                                : policy == Policy::Random ? Random::Range(-30.f, 30.f)
                                                           : Random::Range(-60.f, 60.f);
                        upAt = frame + Random::Range(careful ? 5 : 1, careful ? 25 : 60);
                    } else if (frame >= upAt) {
                        Input::PointerUp(0, at);
                        down = false;
                    } else {
                        at.x = std::clamp(at.x + sweep, 0.f, 720.f);
                        Input::PointerMove(0, at);
                    }
                    nextMove = frame + (down ? 1 : Random::Range(policy == Policy::Random ? 1 : 20, 90));
                }
                Step(1);
                // The ball bounces for as long as the run lasts: one standing still in play is a lock,
                // however the tower turns under it.
                const float ballY = ball()->transform()->position().y;
                ballStill =
                    inPlay && Game_Controller::gameState == State::GAME && ballY == lastBallY ? ballStill + 1 : 0;
                lastBallY = ballY;
                if (ballStill == 5 * 60) watch.Fail("the ball stood still in play for 5 s");
                Transform* tower = spawner()->transform();
                watch.Frame(inPlay && Game_Controller::gameState == State::GAME && !hand.idling(),
                            Game_Controller::SCORE * 100000LL + static_cast<long long>(tower->eulerAngles().y * 10));
            }
            letGo();
        });
}

}  // namespace cheese_tower::test
