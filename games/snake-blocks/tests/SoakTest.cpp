// A soak player: whole games from the start menu to the result over many seeds, steered carelessly, on
// purpose or at random (to both edges too), the revive paid with coins (short and enough) or a video,
// or declined, the back key pressed on the start menu, mid-play, on the offer and on the result, and
// two games more after the result (its retry, then through the hub). It asserts what a player relies
// on: in play the snake runs or scores, a revive taken gives real play, every game ends, the back key
// leads where its route says, and the stored best and coins are what the screens last showed.
#include <algorithm>
#include <cmath>
#include <limits>

#include "games/snake-blocks/IncreseBlock.h"
#include "games/snake-blocks/NormalBlock.h"
#include "games/snake-blocks/tests/SnakeFixture.h"
#include "platform/core/Random.h"
#include "platform/host/Bridge.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"
#include "shell/testing/Soak.h"

namespace snake_blocks::test {

using namespace platform;

namespace {

using Policy = shell::testing::SoakPolicy;

using Dice = shell::testing::SoakDice;

constexpr int kMaxFrames = 60 * 60 * 15;  // a quarter of an hour of play in one game
constexpr int kGamesPerRun = 3;  // the first game, then again twice: by the result's retry, then through the hub

}  // namespace

class SnakeSoakTest : public SnakeTest {
protected:
    // The world column the purposeful player heads for: in the nearest row ahead, a pickup if there is
    // one, else the block with the lowest count.
    static float Goal(float headX, float headZ) {
        float rowZ = std::numeric_limits<float>::max();
        const auto ahead = [&](Transform* t) { return t->position().z > headZ + 0.6f; };
        // Alongside a row's standing blocks, a sideways move would run into one's side: keep the column.
        for (NormalBlock* b : GameObject::FindObjectsOfType<NormalBlock>()) {
            auto* box = b->GetComponent<BoxCollider>();
            if (b->gameObject()->activeInHierarchy() && box && box->enabled() &&
                std::fabs(b->transform()->position().z - headZ) < 1.f)
                return headX;
        }
        for (NormalBlock* b : GameObject::FindObjectsOfType<NormalBlock>())
            if (b->gameObject()->activeInHierarchy() && ahead(b->transform()))
                rowZ = std::min(rowZ, b->transform()->position().z);
        float best = std::numeric_limits<float>::max(), x = headX;
        for (IncreseBlock* p : GameObject::FindObjectsOfType<IncreseBlock>()) {
            Transform* t = p->transform();
            if (!p->gameObject()->activeInHierarchy() || !ahead(t) || t->position().z > rowZ + 0.5f) continue;
            if (-p->_Count < best) best = -p->_Count, x = t->position().x;
        }
        for (NormalBlock* b : GameObject::FindObjectsOfType<NormalBlock>()) {
            Transform* t = b->transform();
            auto* box = b->GetComponent<BoxCollider>();
            if (!b->gameObject()->activeInHierarchy() || !ahead(t) || std::fabs(t->position().z - rowZ) > 0.5f)
                continue;
            const int count = box && box->enabled() ? b->_Count : 0;
            if (count < best) best = count, x = t->position().x;
        }
        return x;
    }

    void PlayOne(int seed, Policy policy, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Dice dice{static_cast<uint64_t>(seed) * 104729u + static_cast<uint64_t>(policy)};
        Random::InitState(seed);
        shell::GlobalValue::SetVideoAppear(seed % 2);
        const int startCoins = seed % 3 == 0 ? 50 : 400;  // short of the revive's 200, or enough
        Store::SetInt("Coin", startCoins);
        Store::SetInt("_HighScore", seed % 4 == 0 ? 0 : 30);
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        const bool takeRevive = policy == Policy::Purposeful || (policy == Policy::Random && dice.Chance(0.5f));
        bool pressed = false;
        int quietFrames = 0;
        Vector2 finger(360, 300);
        float goalX = 0;
        int holdFrames = 0;
        const auto frame = [&] {
            // A swept tap after each change the player sees (play starting or stopping, the revive
            // offer, points scored), while the player's own finger is up.
            const bool offer = ActiveSelf("Relife"), over = ActiveSelf("GameOver");
            const long long seen = (pm()->_isPlay ? 1 : 0) + (offer ? 2 : 0) + (over ? 4 : 0);
            if (!pressed)
                hand.Frame(seen + 8LL * pm()->_Score, seen, offer || over ? Vector2(360, 1230) : Vector2(360, 300));
            Step();
            const bool inPlay = pm()->_isPlay && !ActiveSelf("Relife") && !ActiveSelf("GameOver") && !hand.idling();
            const float z = pm()->head() ? pm()->head()->position().z : 0.f;
            // The run forward and the points: what the player sees move.
            watch.Frame(inPlay, pm()->_Score * 1000000LL + static_cast<long long>(std::floor(z * 10)));
        };
        // The back key, as the player presses it; the scene it leaves the player in.
        const auto back = [&] {
            hand.Cancel();
            host::BackKey();
            hand.Acted();
            for (int i = 0; i < 3; ++i) Step();
            return SceneManager::GetActiveScene().name;
        };
        // From the hub the back key or a button landed on, into the game again by its entry.
        const auto fromHub = [&](const char* how) {
            if (SceneManager::GetActiveScene().name != "Mainmenu") {
                watch.Fail(std::string(how) + " opened " + SceneManager::GetActiveScene().name + ", not the hub");
                return false;
            }
            Step(2);
            if (!TapObject("Canvas/game1/BallRotate")) return false;
            Step(3);
            return SceneManager::GetActiveScene().name == "Snake" && ActiveSelf("MainMenu");
        };
        for (int game = 0; game < kGamesPerRun; ++game) {
            hand.Forget();
            // The start menu: now and then the back key first (to the hub), then back in.
            if ((seed + game) % 3 == 0) {
                back();
                if (!fromHub("the back key on the start menu")) return watch.Fail("no way back into the game");
            }
            if (!TapObject("Canvas/MainMenu/_StartGame")) return watch.Fail("no start button");
            hand.Acted();
            Step(1);
            Camera* cam = Camera::main();
            const float unitsPerPixel = cam->orthographicSize * 2 / 1280.0f;
            const int storedBest = Store::GetInt("_HighScore");
            const int gameStart = watch.frames(), backAt = static_cast<int>(dice.Range(60, 60 * 20));
            bool offerBack = false, midBack = false;
            while (watch.frames() - gameStart < kMaxFrames) {
                if (ActiveSelf("GameOver")) break;
                if (ActiveSelf("Relife")) {
                    if (pressed) {
                        runner().Release();
                        pressed = false;
                    }
                    for (int i = 0; i < 20 || hand.busy(); ++i) frame();  // what the hand does runs its course
                    if (!offerBack && dice.Chance(0.5f) && ActiveSelf("Relife")) {
                        // The back key on the offer has no route: the offer stays, counting down.
                        offerBack = true;
                        if (back() != "Snake" || !ActiveSelf("Relife") || ActiveSelf("MainMenu"))
                            watch.Fail("the back key on the revive offer changed the screen");
                    }
                    if (takeRevive && ActiveSelf("Relife")) {
                        const int coins = Store::GetInt("Coin");
                        TapObject("Canvas/Relife/RelifeBtn");
                        hand.Acted();
                        frame();
                        if (shell::GlobalValue::VideoAppear() == 1) {
                            HostAnswer("GetVideoCallback", "true");
                            frame();
                        } else if (coins < PlayerMovment::kRevivePrice) {
                            if (Store::GetInt("Coin") != coins || pm()->_isPlay)
                                watch.Fail("a revive short of coins changed the game");
                        } else if (Store::GetInt("Coin") != coins - PlayerMovment::kRevivePrice) {
                            watch.Fail("the coin revive took " + std::to_string(coins - Store::GetInt("Coin")));
                        } else if (!HasText("金币 : " + std::to_string(Store::GetInt("Coin")))) {
                            watch.Fail("after the coin revive the screen does not show the " +
                                       std::to_string(Store::GetInt("Coin")) + " coins left");
                        }
                        if (pm()->_isPlay) {
                            watch.ReviveTaken();
                            quietFrames = 150;  // a moment to take in the board again, the finger off
                        }
                    }
                    // Declined, or short of coins: the countdown runs out.
                    for (int i = 0; i < 60 * 7 && ActiveSelf("Relife"); ++i) frame();
                    continue;
                }
                // Steering: the drag is relative, so the finger moves by the head's way to the goal.
                Transform* head = pm()->head();
                if (!pm()->_isPlay || !head) {
                    frame();
                    continue;
                }
                if (!midBack && watch.frames() - gameStart >= backAt && !hand.busy()) {
                    midBack = true;
                    // The back key mid-play has no route here: the run goes on.
                    if (pressed) {
                        runner().Release();
                        pressed = false;
                    }
                    if (back() != "Snake" || ActiveSelf("MainMenu"))
                        watch.Fail("the back key mid-play left the run for " + SceneManager::GetActiveScene().name);
                    continue;
                }
                if (hand.busy() ||
                    (!pressed && policy != Policy::Purposeful && quietFrames == 0 && dice.Chance(0.01f) &&
                     hand.Untidy(Vector2(dice.Range(200, 520), dice.Range(220, 420))))) {
                    frame();
                    continue;
                }
                if (quietFrames > 0) {
                    --quietFrames;
                    if (pressed) {
                        runner().Release();
                        pressed = false;
                    }
                    frame();
                    continue;
                }
                if (--holdFrames <= 0) {
                    holdFrames = static_cast<int>(dice.Range(20, 90));
                    if (policy == Policy::Purposeful) {
                        goalX = Goal(head->position().x, head->position().z);
                    } else if (dice.Chance(0.35f)) {
                        goalX = dice.Chance(0.5f) ? -10.f : 10.f;  // hard against an edge
                    } else {
                        goalX = dice.Range(-3.f, 3.f);
                    }
                    if (pressed && (policy == Policy::Random || dice.Chance(0.3f))) {
                        runner().Release();
                        pressed = false;
                    }
                }
                if (!pressed && (policy != Policy::Careless || dice.Chance(0.05f))) {
                    finger = Vector2(dice.Range(200, 520), dice.Range(220, 420));
                    runner().Press(finger);
                    pressed = true;
                } else if (pressed) {
                    const float dx = std::clamp((goalX - head->position().x) / unitsPerPixel, -40.f, 40.f);
                    finger.x = std::clamp(finger.x + dx, 0.f, 720.f);
                    runner().Move(finger);
                }
                frame();
            }
            if (pressed) runner().Release();
            pressed = false;
            if (!ActiveSelf("GameOver"))
                return watch.Fail("no result after " + std::to_string(watch.frames() - gameStart) + " frames");
            for (int i = 0; i < 30; ++i) frame();
            hand.Cancel();
            // What the result shows is what was stored.
            const int score = pm()->_Score;
            if (LabelText("Canvas/GameOver/_ScoreTextOnOver") != std::to_string(score))
                watch.Fail("the result shows " + LabelText("Canvas/GameOver/_ScoreTextOnOver") + ", the score is " +
                           std::to_string(score));
            if (Store::GetInt("_HighScore") != std::max(storedBest, score))
                watch.Fail("best " + std::to_string(Store::GetInt("_HighScore")) + " stored after " +
                           std::to_string(score));
            if (LabelText("Canvas/GameOver/CoinText") != "金币 : " + std::to_string(Store::GetInt("Coin")))
                watch.Fail("the result shows " + LabelText("Canvas/GameOver/CoinText") + ", the store holds " +
                           std::to_string(Store::GetInt("Coin")));
            if (game == kGamesPerRun - 1) break;
            if (game == 0) {
                // Again: the result's retry button, or the back key, which reloads the scene the same way.
                if (seed % 2 == 0) {
                    if (back() != "Snake") watch.Fail("the back key on the result left the game");
                } else {
                    TapObject("Canvas/GameOver/BackToMap");
                    for (int i = 0; i < 3; ++i) Step();
                }
            } else {  // through the hub this time
                TapObject("Canvas/GameOver/Back");
                hand.Acted();
                for (int i = 0; i < 3; ++i) Step();
                if (!fromHub("the result's back button")) return watch.Fail("no way back into the game");
            }
            // The start menu again, with the balance the result showed.
            if (!ActiveSelf("MainMenu") || ActiveSelf("GameOver")) return watch.Fail("after the result, no start menu");
            if (!HasText("金币 : " + std::to_string(Store::GetInt("Coin"))))
                watch.Fail("the start menu does not show the stored " + std::to_string(Store::GetInt("Coin")) +
                           " coins");
        }
        watch.Ended();
    }
};

TEST_F(SnakeSoakTest, WholeGamesPlayedEveryWay) {
    const shell::testing::SoakReport report = shell::testing::SoakOverSeeds(
        "snake-blocks", shell::testing::SoakSeeds(12), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            TearDown();
            SetUp();
            PlayOne(seed, policy, watch, turn.hand);
        });
    EXPECT_EQ(report.revivesPlayed, report.revivesTaken);
}

}  // namespace snake_blocks::test
