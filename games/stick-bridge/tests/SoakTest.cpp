// Whole games played headless over many seeds by careless, purposeful and random players, three game
// overs a run, with relives taken by video or coins (coins short and enough) and declined, retries from
// the home panel, and the back key (which leaves for the hub from anywhere) then the way back in. The watch judges what
// a player relies on; the game over's numbers are checked against the store.
#include <random>

#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/core/Random.h"
#include "shell/RateLock.h"
#include "shell/testing/Soak.h"

namespace stick_bridge::test {
namespace {

using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // three game overs: a relive or a retry from home, then one through the hub

struct SoakRun {
    Policy policy;
    int video;        // the stored video switch
    int coins;        // coins at the start (a relive by coins costs 200)
    bool takeRelive;  // at the first game over, go home and relive
};

}  // namespace

class StickBridgeSoak : public StickBridgeTest {
protected:
    // Something the player sees move: the score, the stick, the hero and the course.
    long long Progress() {
        Movement* m = movement();
        GameObject* h = hero();
        GameObject* c = GameObject::Find("Course");
        long long v = DataManager::score();
        if (m && m->stick) v = v * 1000 + static_cast<long long>(m->stick->transform()->localScale().y * 100);
        if (h) v = v * 10000 + static_cast<long long>(h->transform()->position().x * 100);
        if (h) v = v * 10000 + static_cast<long long>(h->transform()->position().y * 100);
        if (c) v = v * 10000 + static_cast<long long>(c->transform()->position().x * 100);
        return v;
    }
    // The stick length that reaches the middle of the stand ahead.
    float Needed() {
        Movement* m = movement();
        const float foot = m->stick->transform()->position().x;
        float best = 1e9f;
        for (auto& p : gm()->pillars) {
            if (!p) continue;
            const float x = p->transform()->position().x;
            if (x > foot + 0.5f && x - foot < best) best = x - foot;
        }
        return best < 1e8f ? best : 5.f;
    }

    static std::string SceneName() { return SceneManager::GetActiveScene().name; }
    // Back in the hub after the back key: its entry brings the home panel back. While the hub's rating
    // lock is on, its entry asks for a rating instead, and the player opens the game's scene itself.
    void EnterFromHub(shell::testing::SoakHand& hand) {
        hand.Cancel();
        ASSERT_EQ(SceneName(), "MainMenu");
        const bool locked = shell::RateLock::Locked();
        ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game3Btn"));
        Step(2);
        if (locked) {
            ASSERT_EQ(SceneName(), "MainMenu");
            ASSERT_TRUE(Load("TGame3"));
            Step(2);
        }
        ASSERT_EQ(SceneName(), "TGame3");
        ASSERT_TRUE(Active("Canvas/HomePanel"));
        hand.Forget();
    }
    // The back key, which leaves for the hub from every panel and from play.
    void BackToHub(shell::testing::SoakHand& hand) {
        hand.Cancel();
        Back();
        Step(2);
        EnterFromHub(hand);
    }

    void Play(const SoakRun& r, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        shell::GlobalValue::SetVideoAppear(r.video);
        shell::GlobalValue::SetCommentAppear(r.video);
        shell::GlobalValue::SetCoin(r.coins);
        HomePanelView::isReliveClicked = HomePanelView::isRestartClicked = false;
        Random::InitState(seed);
        std::mt19937 rng(seed);
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        if (seed % 2 == 0) BackToHub(hand);  // the back key on the home panel first
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
        // A player who just paid for a relive lays the next stick with care, whatever his habit.
        bool relived = false, holding = false, careful = false, backInPlay = false;
        int holdFor = 0, held = 0, lastShownScore = 0, sticks = 0, games = 0;
        auto letGo = [&] {
            if (holding) runner().Release();
            holding = careful = false;
        };
        for (int frame = 0; frame < kGamesPerRun * 60 * 240; ++frame) {
            GameManager* g = gm();
            Movement* m = movement();
            const bool over = Active("Canvas/GameOverPanel") != nullptr;
            const bool inPlay = g && m && !g->isGameOver && !over && Active("Canvas/InGamePanel");
            watch.Frame(inPlay && !hand.idling(), Progress());
            // A swept tap after each change the player sees: input coming back, a walk ending on the
            // next platform, the game over. Not while the player holds a stick of his own, nor while
            // he lays the first stick after a relive with care (any tap there lays a stick).
            const long long seen = (inPlay ? 1 : 0) + (over ? 2 : 0) + (m && m->canPlay ? 4 : 0);
            if (!holding && !careful) {
                hand.Frame(seen + 8LL * DataManager::score(), seen, over ? Vector2(30, 1250) : Vector2(360, 300));
            }
            if (InGameView* v = InGameView::instance.get())
                if (v->score && Active("Canvas/InGamePanel")) lastShownScore = std::atoi(v->score->text.c_str());
            if (over && hand.busy()) {  // the swept tap on the game over first
                Step();
                continue;
            }
            if (over) {
                letGo();
                Step(2);
                const int shownScore = std::atoi(LabelAt("Canvas/GameOverPanel/score").c_str());
                const int shownBest = std::atoi(LabelAt("Canvas/GameOverPanel/highScore").c_str());
                if (shownScore != lastShownScore)
                    watch.Fail("game over shows " + std::to_string(shownScore) + ", the run showed " +
                               std::to_string(lastShownScore));
                if (Store::GetInt("HighScore", -1) != std::max(shownBest, shownScore))
                    watch.Fail("stored best " + std::to_string(Store::GetInt("HighScore", -1)) + " after showing " +
                               std::to_string(shownScore) + " over " + std::to_string(shownBest));
                if (++games == kGamesPerRun) {
                    watch.Ended();
                    return;
                }
                lastShownScore = 0;
                if (r.takeRelive && !relived) {
                    // Home, then the relive: by video (answered), or by coins if there are enough.
                    relived = true;
                    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/OnBack"));
                    Step(2);
                    const int coins = shell::GlobalValue::Coin();
                    host().Clear();
                    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
                    Step();
                    if (r.video == 1) {
                        // Some players close the first video early: no relive, the home panel stays, and
                        // the second video brings the run back.
                        if (seed % 4 == 1) {
                            HostAnswer("GetVideoCallback", "false");
                            Step(3);
                            if (!Active("Canvas/HomePanel") || Active("Canvas/InGamePanel"))
                                watch.Fail("a closed video relived the run");
                            ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
                            Step();
                        }
                        HostAnswer("GetVideoCallback", "true");
                    } else if (coins < 200) {
                        if (!host().HasCall("showToast", "金币不足"))
                            watch.Fail("a relive short of coins said nothing");
                        // No relive: a fresh game from the home panel instead.
                        ASSERT_TRUE(Active("Canvas/HomePanel"));
                        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
                        hand.Acted();
                        continue;
                    }
                    Step(3);
                    if (!Active("Canvas/InGamePanel")) {
                        watch.Fail("the relive did not bring the run back");
                        return;
                    }
                    if (r.video == 0 && shell::GlobalValue::Coin() != coins - 200)
                        watch.Fail("the coin relive cost wrong");
                    watch.ReviveTaken();
                    careful = true;
                    hand.Forget();
                    continue;
                }
                if (!Active("Canvas/HomePanel") && games % 2 == 1) {
                    // Retry: the game over's back button, then the home panel's restart.
                    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/OnBack"));
                    Step(2);
                    ASSERT_TRUE(Active("Canvas/HomePanel"));
                    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRestart"));
                    Step(2);
                    ASSERT_TRUE(Active("Canvas/InGamePanel"));
                } else {
                    // The back key on the game over: the hub, and in again from its entry.
                    BackToHub(hand);
                    if (testing::Test::HasFatalFailure()) return;
                    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
                }
                hand.Forget();
                continue;
            }
            if (inPlay && !backInPlay && !hand.busy() && !careful &&
                std::uniform_int_distribution<int>(0, 1200)(rng) == 0) {
                // The back key mid-play leaves the run for the hub; the player comes back and plays anew.
                backInPlay = true;
                letGo();
                BackToHub(hand);
                if (testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
                lastShownScore = 0;
                continue;
            }
            if (hand.busy() ||
                (!holding && !careful && r.policy != Policy::Purposeful && inPlay &&
                 std::uniform_int_distribution<int>(0, 30)(rng) == 0 && hand.Untidy(Vector2(360, 300)))) {
                Step();
                continue;
            }
            switch (careful ? Policy::Purposeful : r.policy) {
                case Policy::Careless:
                case Policy::Purposeful:
                    if (m && m->canPlay && !holding && !m->canMovePlayer && m->canRotate &&
                        m->stick->transform()->localScale().y < 0.05f) {
                        if (std::uniform_int_distribution<int>(0, 20)(rng) == 0) {
                            holding = true;
                            held = 0;
                            // A purposeful player tires after 25 sticks a game, so that his game ends too.
                            const bool aim =
                                careful || (r.policy == Policy::Purposeful && ++sticks <= 25 * (games + 1));
                            const float want = aim ? Needed() : 0;
                            // Growth: scalingSpeed scale units a second, one unit kStickUnit long.
                            holdFor = aim ? std::max(1, static_cast<int>(want / kStickUnit / m->scalingSpeed * 60))
                                          : std::uniform_int_distribution<int>(1, 120)(rng);
                            runner().Press(Vector2(360, 300));
                        }
                    } else if (holding && ++held >= holdFor) {
                        runner().Release();
                        holding = careful = false;
                    }
                    break;
                case Policy::Random:
                    if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
                        if (holding) runner().Release();
                        else
                            runner().Press(Vector2(std::uniform_real_distribution<float>(20, 700)(rng),
                                                   std::uniform_real_distribution<float>(20, 900)(rng)));
                        holding = !holding;
                    }
                    break;
            }
            Step();
        }
        letGo();
    }
};

// Every run reaches its game over, the game answers while in play, a relive gives real play, and the
// game over's score and best agree with the store.
TEST_F(StickBridgeSoak, WholeGamesOverManySeeds) {
    shell::testing::SoakOverSeeds("stick-bridge", shell::testing::SoakSeeds(40), 8.f, [&](shell::testing::SoakTurn& t) {
        const Policy p = t.policy;
        const int s = t.round;
        const uint32_t seed = t.seed;
        shell::testing::SoakWatch& watch = t.watch;
        const SoakRun r{p, s % 2, s % 4 < 2 ? 150 : 400, s % 3 != 2};
        SCOPED_TRACE(::testing::Message() << "video " << r.video << " coins " << r.coins << " relive " << r.takeRelive);
        Play(r, seed, watch, t.hand);
    });
}

}  // namespace stick_bridge::test
