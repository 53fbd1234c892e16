// Whole climbs played headless over many seeds by careless, purposeful and random players, from the
// start sign (pressed or not) to the result screen and on twice (a retry, then through the toss menu),
// with the video offer taken, refused or left, and the back key before the sign, mid-climb and on the
// result (the last two leave for the toss menu, and once on to the hub and back). The
// watch judges what a player relies on; the result's numbers are checked against the store.
#include <random>

#include "games/toss-climb/TwoDecimals.h"
#include "games/toss-climb/tests/TossFixture.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace toss_climb::test {
namespace {

using namespace platform;
using ragdoll_duel::Global;

using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // the first climb, a retry, then one through the toss menu

class TossSoak : public TossTest {
protected:
    std::string Label(const std::string& path) {
        GameObject* go = Active(path);
        auto* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // True while the character is a little under a shooter, inside its window.
    bool UnderAShooter() {
        MoveShootedCharacter* c = character();
        const float y = height();
        for (GameObject* s : GameObject::FindGameObjectsWithTag("Shooter")) {
            const float sy = s->transform()->position().y;
            if (y < sy - 0.3f && y > sy - 1.2f * c->distanceDeTir) return true;
        }
        return false;
    }

    static std::string SceneName() { return SceneManager::GetActiveScene().name; }
    // From the toss menu into a climb by its play button (a fade, then the play scene).
    void PlayFromMenu(shell::testing::SoakHand& hand) {
        hand.Cancel();
        ASSERT_EQ(SceneName(), "KWMainMenu");
        Step(5);
        ASSERT_TRUE(TapObject("PlayButton"));
        ASSERT_TRUE(StepUntil([] { return SceneName() == "pombletoss"; }, 120));
        Step(2);
        hand.Forget();
    }
    // The back key on the toss menu leaves for the hub; its entries lead back to the menu.
    void MenuToHubAndBack(shell::testing::SoakHand& hand) {
        hand.Cancel();
        Back();
        Step(2);
        ASSERT_EQ(SceneName(), "Mainmenu");
        Step(3);
        ASSERT_TRUE(TapObject("Canvas/toMore"));
        Step();
        ASSERT_TRUE(TapObject("Canvas/game4/Game12"));
        Step(2);
        ASSERT_EQ(SceneName(), "KWMainMenu");
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        const int video = seed % 2;
        shell::GlobalValue::SetVideoAppear(video);
        shell::GlobalValue::SetCoin(100);
        int coins = 100;
        Store::SetFloat("BestScore", seed % 3 == 0 ? 0.f : 300.f);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        ASSERT_TRUE(Load("pombletoss"));
        Step(2);
        if (seed % 3 == 1) {
            // The back key before the sign is pressed leads to the toss menu, once via the hub.
            Back();
            Step(2);
            ASSERT_EQ(SceneName(), "KWMainMenu");
            if (seed % 2 == 1) MenuToHubAndBack(hand);
            if (testing::Test::HasFatalFailure()) return;
            PlayFromMenu(hand);
            if (testing::Test::HasFatalFailure()) return;
        }
        bool pressSign = !chance(4), backInPlay = false;
        int throws = 0, games = 0, signAt = 20;
        for (int frame = 0; frame < kGamesPerRun * 60 * 180; ++frame) {
            if (Global::GameOver) {
                // A swept tap on the result as it comes up, beside its buttons; then the finger off
                // before the result's buttons.
                for (int i = 0; i < 45; ++i) {
                    hand.Frame(-1, 4, Vector2(20, 700));
                    Step();
                }
                hand.Cancel();
                Seconds(0.75f);
                // The result shows this run's height and the stored best, as stored.
                const std::string last = TwoDecimals(MoveShootedCharacter::currentHighDistance) + "m";
                if (Label("Canvas/Result/LastScore") != last)
                    watch.Fail("result shows \"" + Label("Canvas/Result/LastScore") + "\" for " + last);
                const float best = Store::GetFloat("BestScore", 0);
                if (best > 0 && Label("Canvas/Result/HighScore") != "最高分: " + TwoDecimals(best) + "m")
                    watch.Fail("best shows \"" + Label("Canvas/Result/HighScore") + "\", stored " + TwoDecimals(best));
                if (best < MoveShootedCharacter::currentHighDistance)
                    watch.Fail("the run's height beat the stored best");
                if (video == 1) {
                    if (!Active("Canvas/VideoBtn")) {
                        watch.Fail("no video offer with the switch on");
                    } else if (!chance(3)) {
                        const bool watched = !chance(3);
                        TapObject("Canvas/VideoBtn");
                        Step();
                        HostAnswer("GetVideoCallback", watched ? "true" : "false");
                        Step(2);
                        if (watched) coins += 500;
                        if (shell::GlobalValue::Coin() != coins)
                            watch.Fail("coins " + std::to_string(shell::GlobalValue::Coin()) + " after the video");
                    }
                } else if (Active("Canvas/VideoBtn")) {
                    watch.Fail("a video offer with the switch off");
                }
                if (++games == kGamesPerRun) {
                    watch.Ended();
                    return;
                }
                if (games == 1) {
                    ASSERT_TRUE(TapObject("Retry(Clone)"));
                    ASSERT_TRUE(StepUntil([] { return SceneName() == "pombletoss" && !Global::GameOver; }, 10));
                    Step(2);
                    hand.Forget();
                } else {
                    // To the toss menu by the back key or the result's menu button, then play again.
                    if (seed % 2 == 0) {
                        Back();
                    } else {
                        ASSERT_TRUE(TapObject("MainMenu(Clone)"));
                    }
                    Step(2);
                    ASSERT_EQ(SceneName(), "KWMainMenu");
                    PlayFromMenu(hand);
                    if (testing::Test::HasFatalFailure()) return;
                }
                pressSign = !chance(4);
                throws = 0;
                signAt = frame + 20;
                continue;
            }
            // In play once the climb has begun: from then on the character is always moving.
            watch.Frame(MoveShootedCharacter::speed != 0 && !hand.idling(),
                        static_cast<long long>(height() * 1000) * 1000 + static_cast<long long>(Global::Score));
            if (pressSign && frame == signAt && Active("TapTostart")) TapObject("TapTostart");
            // A swept tap after each change the player sees: the climb starting, a fall turning into a
            // rise (a throw caught), points scored.
            const long long seen =
                (MoveShootedCharacter::speed != 0 ? 1 : 0) + (MoveShootedCharacter::speed > 0 ? 2 : 0);
            hand.Frame(seen + 4LL * static_cast<long long>(Global::Score), seen, Vector2(20, 700));
            if (hand.busy() || (policy != Policy::Purposeful && chance(300) && hand.Untidy(Vector2(20, 700)))) {
                Step();
                continue;
            }
            if (!backInPlay && MoveShootedCharacter::speed != 0 && chance(600)) {
                // The back key mid-climb: with the live score showing it does nothing; before the sign
                // was pressed it leaves for the toss menu, and the player climbs again from there.
                backInPlay = true;
                const bool leaves = !TapTostart::affichscore;
                Back();
                Step(2);
                if (!leaves) {
                    if (SceneName() != "pombletoss" || Global::GameOver) watch.Fail("the back key left the climb");
                    continue;
                }
                ASSERT_EQ(SceneName(), "KWMainMenu");
                PlayFromMenu(hand);
                if (testing::Test::HasFatalFailure()) return;
                throws = 0;
                signAt = frame + 20;
                continue;
            }
            bool tap = false;
            switch (policy) {
                case Policy::Careless: tap = chance(40); break;
                case Policy::Purposeful:
                    // Throws while falling just under a shooter; tires after eight throws.
                    tap = throws < 8 && (MoveShootedCharacter::speed <= 0) && UnderAShooter() && chance(3);
                    break;
                case Policy::Random: tap = chance(12); break;
            }
            if (tap) {
                ++throws;
                if (policy == Policy::Random)
                    Tap(std::uniform_real_distribution<float>(10, 710)(rng),
                        std::uniform_real_distribution<float>(10, 1270)(rng));
                else TapSky();
            } else {
                Step();
            }
        }
    }
};

// Every climb ends, the character keeps moving while it is in play, and the result agrees with the store.
TEST_F(TossSoak, WholeClimbsOverManySeeds) {
    shell::testing::SoakOverSeeds("toss-climb", shell::testing::SoakSeeds(30), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace toss_climb::test
