// A soak player: whole games from the menu to the game-over screen and on through two more games (from
// the game-over screen's play button and its menu button) over many seeds, aimed carelessly, on purpose
// or at random (taps at any moment too), revives taken and declined, the shop visited with points short
// and enough, the pause button between volleys, and the back key once a run (in play, paused, on the
// offer or the game over) to the hub and in again. It asserts what a player relies on: a drag in play shoots, every
// volley ends, nothing stands still in play, a revive gives real play, every game ends, and the stored best and points
// are what the screens last showed.
#include <cmath>

#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/core/Random.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace ball_shooter::test {

namespace {

using Policy = shell::testing::SoakPolicy;

using Dice = shell::testing::SoakDice;

constexpr int kVolleyBoundFrames = 60 * 180;
constexpr int kMaxVolleys = 400;
constexpr int kMaxFrames = 60 * 60 * 30;  // half an hour of play
constexpr int kGamesPerRun = 3;

}  // namespace

class BallSoakTest : public BallTest {
protected:
    int longest = 0;  // frames of the longest volley played
    // Degrees left of vertical for the next volley.
    float ChooseAim(Policy p, Dice& dice) {
        if (p == Policy::Purposeful) {
            // At the lowest brick still standing, else straight up.
            const Vector3 from = pointer()->transform()->position();
            float bestY = 1e9f, aim = 0;
            for (Brick* b : GameObject::FindObjectsOfType<Brick>()) {
                const Vector3 at = b->transform()->position();
                if (!b->gameObject()->activeInHierarchy() || at.y >= bestY || at.y <= from.y) continue;
                bestY = at.y;
                aim = std::atan2(from.x - at.x, at.y - from.y) * 180.f / 3.14159265f;
            }
            return aim;
        }
        // The whole range: near-horizontal both ways, the top corners, straight, and anything between.
        static const float kPicks[] = {85, -85, 80, -80, 19, -19, 0, 66, -66};
        if (dice.Chance(0.4f)) return kPicks[dice.Next() % 9];
        return dice.Range(-85, 85);
    }
    static bool InFlightOrShooting() { return InFlight() > 0 || ShootHandler::instance->isShooting; }

    // Into the shop from the menu, a skin priced 5 chosen and the unlock pressed; back to the menu.
    void VisitShop(shell::testing::SoakWatch& watch) {
        if (!TapObject("GUIs/MainMenuGUI/OnShopButtonClick")) return watch.Fail("no shop button");
        Seconds(1);
        BShopItem* ruby = nullptr;
        for (const Ref<BShopItem>& i : BShopHandler::instance->shopItems)
            if (i && i->gameObject()->name() == "Ruby") ruby = i;
        if (!ruby) return watch.Fail("no skin \"Ruby\" in the shop");
        Transform* box = GameObject::Find("ShopRoot/ShopBallsContainer")->transform();
        box->setPosition(box->position() +
                         Vector3(BShopHandler::instance->centerScreen.x - ruby->transform()->position().x, 0, 0));
        Seconds(0.5f);
        const int before = Store::GetInt("SPECIALPOINTS", 0);
        if (!ruby->unlocked && Active("GUIs/ShopGUI/unlockButton")) {
            TapObject("GUIs/ShopGUI/unlockButton");
            Step(2);
            const int after = Store::GetInt("SPECIALPOINTS", 0);
            if (after != (before >= 5 ? before - 5 : before) || ruby->unlocked != (before >= 5))
                watch.Fail("the shop took " + std::to_string(before - after) + " of " + std::to_string(before));
        }
        if (Label("GUIs/ShopGUI/CoinText") != std::to_string(Store::GetInt("SPECIALPOINTS", 0)))
            watch.Fail("the shop shows " + Label("GUIs/ShopGUI/CoinText") + " points, the store holds " +
                       std::to_string(Store::GetInt("SPECIALPOINTS", 0)));
        if (Active("GUIs/ShopGUI/playButton")) TapObject("GUIs/ShopGUI/playButton");
        else TapObject("GUIs/ShopGUI/OnBackButtonClick");
        Seconds(1);
        if (!Active("GUIs/MainMenuGUI")) watch.Fail("the shop did not lead back to the menu");
    }

    // Back into the game the way a player does: from the hub, through its entry, to the game's menu.
    void ComeBack(shell::testing::SoakHand& hand) {
        hand.Cancel();
        Step(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
        EXPECT_EQ(Time::timeScale(), 1.f);
        ASSERT_TRUE(TapObject("Canvas/game1/BallSpring"));
        Step(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Ball");
        Seconds(1);
        ASSERT_TRUE(Active("GUIs/MainMenuGUI"));
        hand.Forget();
    }

    // Where the player presses the back key once a run (the key leaves for the hub from every screen).
    enum class BackAt { Play, Pause, Offer, GameOver, Never };

    void PlayOne(int seed, Policy policy, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Dice dice{static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(policy)};
        Random::InitState(seed);
        shell::GlobalValue::SetVideoAppear(seed % 2);
        Store::SetInt("SPECIALPOINTS", seed % 3 == 0 ? 3 : 40);  // short of the price, or enough
        Store::SetInt("TUTORIALSHOWN", seed % 4 == 0 ? 0 : 1);
        LoadBall();
        Seconds(1);
        if (seed % 3 != 2) VisitShop(watch);
        const bool takeRevive = policy == Policy::Purposeful || (policy == Policy::Random && dice.Chance(0.5f));
        BackAt backAt = static_cast<BackAt>((seed + static_cast<int>(policy)) % 5);
        int volleys = 0;
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                // A swept tap after each change the player sees: the balls home (aiming back), the
                // offer, the pause, the game over, points scored.
                const bool offer = Active("GUIs/OneMoreChanceGUI"), over = Active("GUIs/GameOverGUI"),
                           paused = Active("GUIs/PauseGUI"), flying = InFlightOrShooting();
                const long long seen = (gm()->gameState == State::game ? 1 : 0) + (offer ? 2 : 0) + (over ? 4 : 0) +
                                       (paused ? 8 : 0) + (flying ? 16 : 0);
                hand.Frame(seen + 32LL * scores()->score, seen,
                           offer || over || paused ? Vector2(360, 1230) : Vector2(360, 800));
                Step();
                const bool inPlay = gm()->gameState == State::game && !offer && !over && !paused && !hand.idling();
                // Volleys shot, turns, brick hits, balls home: what the player sees move.
                watch.Frame(inPlay, volleys * 1000000000LL + scores()->score * 1000000LL +
                                        BGameOverGUI::ScoreIndex * 100LL + InFlight());
            }
        };
        // The back key, once a run: the hub, and in again.
        const auto leave = [&] {
            backAt = BackAt::Never;
            hand.Cancel();
            Back();
            ComeBack(hand);
        };
        for (int games = 0; games < kGamesPerRun;) {
            if (!TapObject("GUIs/MainMenuGUI/OnPlayButtonClick")) return watch.Fail("no play button");
            Step(2);
            if (Active("GUIs/TutorialGUI")) {
                Seconds(0.5f);
                TapObject("GUIs/TutorialGUI/OnCloseButtonClick");
            }
            hand.Acted();
            volleys = 0;
            const int pauseAt = static_cast<int>(dice.Range(1, 6));  // the volley before which the player pauses
            bool left = false;
            while (!left && volleys < kMaxVolleys && watch.frames() < kMaxFrames * kGamesPerRun) {
                if (Active("GUIs/GameOverGUI")) break;
                if (Active("GUIs/OneMoreChanceGUI")) {
                    step(30);  // its buttons grow in
                    hand.Acted();
                    if (backAt == BackAt::Offer) {
                        ASSERT_NO_FATAL_FAILURE(leave());
                        left = true;
                    } else if (takeRevive) {
                        if (shell::GlobalValue::VideoAppear() == 1) {
                            TapObject("GUIs/OneMoreChanceGUI/VideoRelife");
                            step(1);
                            HostAnswer("GetVideoCallback", "true");
                        } else {
                            TapObject("GUIs/OneMoreChanceGUI/CoinRelife");
                        }
                        watch.ReviveTaken();
                    } else {
                        TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick");
                    }
                    if (!left) step(2);
                    continue;
                }
                if (gm()->gameState != State::game) {
                    step(1);
                    continue;
                }
                if (InFlightOrShooting()) {
                    step(1);
                    continue;
                }
                step(static_cast<int>(dice.Range(30, 90)));  // a moment to aim, as a player takes
                if (gm()->gameState != State::game || InFlightOrShooting()) continue;
                if (hand.busy() ||
                    (policy != Policy::Purposeful && dice.Chance(0.1f) && hand.Untidy(Vector2(360, 800)))) {
                    while (hand.busy()) step(1);
                    continue;
                }
                if (volleys == pauseAt) {
                    // The pause button between volleys: time stands still until the panel closes.
                    hand.Cancel();
                    ASSERT_TRUE(TapObject("GUIs/InGameGUI/OnPauseButtonClick"));
                    hand.Acted();
                    ASSERT_TRUE(Active("GUIs/PauseGUI"));
                    EXPECT_EQ(Time::timeScale(), 0.f);
                    step(static_cast<int>(dice.Range(20, 120)));
                    if (backAt == BackAt::Pause) {
                        ASSERT_NO_FATAL_FAILURE(leave());
                        left = true;
                        continue;
                    }
                    ASSERT_TRUE(TapObject("GUIs/PauseGUI/OnCloseButtonClick"));
                    hand.Acted();
                    EXPECT_FALSE(Active("GUIs/PauseGUI"));
                    EXPECT_EQ(Time::timeScale(), 1.f);
                    ++volleys;  // counts as a change the watch sees; the next drag aims again
                    continue;
                }
                if (backAt == BackAt::Play && volleys > pauseAt + 1) {
                    ASSERT_NO_FATAL_FAILURE(leave());
                    left = true;
                    continue;
                }
                const float aim = ChooseAim(policy, dice);
                const float endY = policy == Policy::Careless ? dice.Range(640, 760) : 500;  // shallow drags too
                runner().Drag(Vector2(360, 800), Vector2(360 - aim / pointer()->rotationSensibility, endY), 0.3f);
                ++volleys;
                if (!InFlightOrShooting() && gm()->gameState == State::game)
                    return watch.Fail("a drag in play shot nothing (volley " + std::to_string(volleys) + ")");
                int frames = 0;
                while (InFlightOrShooting() && frames < kVolleyBoundFrames) {
                    if (policy == Policy::Random && dice.Chance(0.02f))
                        Tap(dice.Range(40, 680), dice.Range(260, 1040));  // taps at any moment
                    if (SceneManager::GetActiveScene().name != "Ball") break;
                    step(1);
                    ++frames;
                }
                if (SceneManager::GetActiveScene().name != "Ball") {
                    // A random tap found the in-game bar's back button: the hub, and in again.
                    ASSERT_NO_FATAL_FAILURE(ComeBack(hand));
                    left = true;
                    continue;
                }
                longest = std::max(longest, frames);
                if (frames >= kVolleyBoundFrames)
                    return watch.Fail("volley " + std::to_string(volleys) + " never ended (aim " + std::to_string(aim) +
                                      ")");
            }
            if (left) continue;  // a new game from the menu
            if (!Active("GUIs/GameOverGUI"))
                return watch.Fail("no game over after " + std::to_string(volleys) + " volleys");
            hand.Cancel();
            step(30);
            // What the screen last showed is what was stored.
            if (Label("GUIs/GameOverGUI/scoreText") != std::to_string(Store::GetInt("ScoreIndex", 0)) ||
                Label("GUIs/GameOverGUI/highScoreText") != std::to_string(Store::GetInt("HighScoreIndex", 0)))
                return watch.Fail("the game-over screen shows " + Label("GUIs/GameOverGUI/scoreText") + " / " +
                                  Label("GUIs/GameOverGUI/highScoreText") + ", the store holds " +
                                  std::to_string(Store::GetInt("ScoreIndex", 0)) + " / " +
                                  std::to_string(Store::GetInt("HighScoreIndex", 0)));
            if (++games == kGamesPerRun) break;
            if (backAt == BackAt::GameOver) {
                ASSERT_NO_FATAL_FAILURE(leave());
            } else if (games == 1) {  // play again through the game's menu
                ASSERT_TRUE(TapObject("GUIs/GameOverGUI/OnPlayButtonClick"));
                Step(2);
                ASSERT_TRUE(Active("GUIs/MainMenuGUI"));
                Seconds(1);
            } else {  // the menu button, which opens the scene afresh
                ASSERT_TRUE(TapObject("GUIs/GameOverGUI/OnReturnMenuGui"));
                Step(2);
                ASSERT_EQ(SceneManager::GetActiveScene().name, "Ball");
                Seconds(1);
                ASSERT_TRUE(Active("GUIs/MainMenuGUI"));
                hand.Forget();
            }
        }
        if (!Active("GUIs/GameOverGUI")) return;  // the watch has the failure
        watch.Ended();
        TapObject("GUIs/GameOverGUI/OnPlayButtonClick");
        Seconds(1);
        if (Label("GUIs/InGameGUI/HighScoreText") != std::to_string(Store::GetInt("HighScoreIndex", 0)) ||
            Label("GUIs/InGameGUI/CoinText") != std::to_string(Store::GetInt("SPECIALPOINTS", 0)))
            watch.Fail("the menu shows best " + Label("GUIs/InGameGUI/HighScoreText") + " and points " +
                       Label("GUIs/InGameGUI/CoinText") + ", unlike the store");
    }
};

TEST_F(BallSoakTest, WholeGamesPlayedEveryWay) {
    const shell::testing::SoakReport report = shell::testing::SoakOverSeeds(
        "ball-shooter", shell::testing::SoakSeeds(16), 30.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            TearDown();
            SetUp();
            PlayOne(seed, policy, watch, turn.hand);
        });
    std::printf("soak ball-shooter: longest volley %.1f s\n", longest / 60.0);
    EXPECT_EQ(report.revivesPlayed, report.revivesTaken);
}

}  // namespace ball_shooter::test
