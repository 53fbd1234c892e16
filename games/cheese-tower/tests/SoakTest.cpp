#include <algorithm>
#include <string>

#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/input/Input.h"
#include "shell/testing/Soak.h"

namespace cheese_tower::test {

using namespace platform;

namespace {
using Policy = shell::testing::SoakPolicy;
}  // namespace

// Whole runs from the menu's play button to the game over, as people play them: the shop tried first
// with diamonds short of a skin or enough, then sweeping drags, short careful turns, or taps and drags
// anywhere at any moment.
TEST_F(CheeseTest, SoakPlayersReachTheGameOverAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "cheese-tower", shell::testing::SoakSeeds(6), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 49979687u + static_cast<uint64_t>(policy));
            const int diamonds = seed % 2 ? 10 : 40;  // the first skin costs 25
            Store::SetInt("COINS", diamonds);
            Store::SetInt("BESTSCORE", seed % 3 == 0 ? 5 : 0);
            LoadMain();
            // The shop: a lock tapped, then back to the menu.
            ASSERT_TRUE(TapObject(Path("[MENU]", "SetShop")));
            ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::SHOP && gc()->canClick; }, 200));
            Step();
            ASSERT_TRUE(TapObject(Path("[SHOP]", "Shop/CharacterButton1/LockButton")));
            Step(2);
            const int afterShop = diamonds >= 25 ? diamonds - 25 : diamonds;
            EXPECT_EQ(Store::GetInt("COINS"), afterShop);
            EXPECT_EQ(LabelText(Path("[SHOP]", "CoinsShop")), std::to_string(afterShop));
            ASSERT_TRUE(TapObject(Path("[SHOP]", "SetMenuFromShop")));
            ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::MENU && gc()->canClick; }, 200));
            Step();
            ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
            ASSERT_EQ(Game_Controller::gameState, State::GAME);

            Transform* tower = spawner()->transform();
            bool down = false;
            Vector2 at(360, 640);
            int nextMove = Random::Range(5, 40), upAt = 0;
            float sweep = 0;
            bool left = false;
            int paused = 0;
            shell::testing::SoakDice dice{turn.seed * 2654435761ULL};
            // The careful player turns one way, a little at a time, until a gap comes; after a minute or
            // so it plays as carelessly as anyone.
            const float way = Random::value() < 0.5f ? -1.f : 1.f;
            const int tiresAt = 60 * Random::Range(60, 90);
            for (int frame = 0; frame < 60 * 240; ++frame) {
                if (Game_Controller::gameState == State::GAMEOVER) {
                    watch.Ended();
                    break;
                }
                if (Game_Controller::gameState == State::MENU) {
                    left = true;  // a random tap paused the run and then went to the menu
                    watch.Ended();
                    break;
                }
                if (Game_Controller::gameState == State::PAUSE && gc()->canClick && !turn.hand.busy() &&
                    ++paused > 30) {
                    // A random tap found the pause button: the player reads the pause screen, then resumes.
                    if (down) Input::PointerUp(0, at);
                    down = false;
                    paused = 0;
                    EXPECT_TRUE(TapObject(Path("[PAUSE]", "SetGameFromPause")));
                    continue;
                }
                const bool inPlay = Game_Controller::gameState == State::GAME;
                shell::testing::SoakHand& hand = turn.hand;
                // A swept tap after each slice passed, the pause shown and play coming back.
                const long long seen = (inPlay ? 1 : 0) + (Game_Controller::gameState == State::PAUSE ? 2 : 0);
                if (!down) hand.Frame(seen + 4LL * Game_Controller::SCORE, seen, Vector2(360, inPlay ? 640 : 1230));
                if (hand.busy()) {
                    // the hand's gesture runs its course
                } else if (!down && inPlay && frame >= nextMove && gc()->canClick && dice.Chance(0.02f)) {
                    // The pause button on purpose, mid-play; the pause screen is read, then play resumes.
                    EXPECT_TRUE(TapObject(Path("[GAME]", "SetPause")));
                    hand.Acted();
                    nextMove = frame + Random::Range(20, 60);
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
                watch.Frame(inPlay && !hand.idling(),
                            Game_Controller::SCORE * 100000LL + static_cast<long long>(tower->eulerAngles().y * 10));
            }
            if (down) Input::PointerUp(0, at);
            if (watch.ended() && !left) {
                Step(2);
                const int score = Game_Controller::SCORE;
                const int best = Store::GetInt("BESTSCORE");
                EXPECT_GE(best, score);
                EXPECT_EQ(LabelText(Path("[GAMEOVER]", "GameoverText")), std::to_string(score));
                EXPECT_EQ(LabelText(Path("[GAMEOVER]", "BestScoreText1")), std::to_string(best));
                EXPECT_EQ(Store::GetInt("COINS"), Game_Controller::COINS);
                EXPECT_GE(Game_Controller::COINS, afterShop);
            }
        });
}

}  // namespace cheese_tower::test
