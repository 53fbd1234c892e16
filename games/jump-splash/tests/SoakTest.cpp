// Whole runs played headless over many seeds by careless, purposeful and random players, from the first
// tap to the fall and on through two retries (one by way of the hub), with the back key on the start
// screen, in play and on the result. The watch judges what a player relies on; the game over's numbers are checked
// against what the run showed and the store.
#include <cstdlib>
#include <random>

#include "games/jump-splash/tests/JumpSplashFixture.h"
#include "platform/core/Random.h"
#include "platform/physics3d/Rigidbody.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace jump_splash::test {
namespace {

using namespace platform;

constexpr int kGamesPerRun = 3;  // the first game, then a retry from the result twice

using Policy = shell::testing::SoakPolicy;

class JumpSplashSoak : public JumpSplashTest {
protected:
    std::string Label(const std::string& path) {
        GameObject* go = Active(path);
        auto* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static long long Progress() {
        playerScript* p = Player();
        if (!p) return 0;
        const Vector3 at = p->transform()->position();
        return ((static_cast<long long>(at.x * 100) * 10007 + static_cast<long long>(at.y * 100)) * 10007 +
                static_cast<long long>(at.z * 100)) *
                   1000 +
               p->scoreInt;
    }

    // While the ball may slam: true when a slam now lands on the next paint tile's centre.
    static bool AimedAtTheNextTile() {
        playerScript* p = Player();
        GameObject* target = p && p->playerState ? NextPaintTile() : nullptr;
        if (!target) return false;
        const Vector3 land = SlamLanding(), t = target->transform()->position();
        return (t.x - land.x) * p->xForce + (t.z - land.z) * p->zForce <= 0.05f;
    }

    // Back into the game the way a player does: from the hub, through its entry, to the start screen.
    void ComeBack() {
        Step(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
        ASSERT_TRUE(TapObject("Canvas/game1/BallSplash"));
        Step(3);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "game2");
        ASSERT_TRUE(Active("Canvas/mainMenu"));
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        shell::GlobalValue::SetVideoAppear(seed % 2);
        shell::GlobalValue::SetCommentAppear(seed % 2);
        int storedBest = seed % 3 == 0 ? 0 : 6;
        Store::SetInt("highScore", storedBest);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        LoadGame();
        if (seed % 3 == 1) {  // the back key on the start screen leaves for the hub
            Back();
            ASSERT_NO_FATAL_FAILURE(ComeBack());
        }
        for (int games = 0;;) {
            TapField();
            std::string lastShown = "0";
            int slams = 0;
            bool playBack = false;
            for (int frame = 0; frame < 60 * 240 && !Active("Canvas/gameOverMenu"); ++frame) {
                playerScript* p = Player();
                watch.Frame(p && p->enabled() && !hand.idling(), Progress());
                if (Active("Canvas/gameMenu")) lastShown = Label("Canvas/gameMenu/score");
                if (!playBack && p && p->enabled() && !hand.busy() && std::atoi(lastShown.c_str()) >= 3) {
                    // The back key in play: no route, the run goes on.
                    playBack = true;
                    Back();
                    Step();
                    ASSERT_EQ(SceneManager::GetActiveScene().name, "game2");
                    ASSERT_FALSE(Active("Canvas/mainMenu"));
                    ASSERT_EQ(Player(), p);
                    continue;
                }
                // A swept tap after each tile the ball lands on and points show.
                hand.Frame((p && p->enabled() ? 1 : 0) + 2LL * std::atoi(lastShown.c_str()), p && p->enabled() ? 1 : 0,
                           Vector2(360, 640));
                if (!p || hand.busy() ||
                    (policy != Policy::Purposeful && chance(200) && hand.Untidy(Vector2(360, 640)))) {
                    Step();
                    continue;
                }
                switch (policy) {
                    case Policy::Careless:
                        if (chance(30)) TapField();
                        else Step();
                        break;
                    case Policy::Purposeful:
                        // Slams when the slam would bring the ball down on the next tile's centre; tires
                        // after forty slams.
                        if (slams < 40 && AimedAtTheNextTile()) {
                            ++slams;
                            TapField();
                        } else {
                            Step();
                        }
                        break;
                    case Policy::Random:
                        if (chance(10))
                            Tap(std::uniform_real_distribution<float>(10, 710)(rng),
                                std::uniform_real_distribution<float>(200, 1100)(rng));
                        else Step();
                        break;
                }
            }
            if (!Active("Canvas/gameOverMenu")) return;  // never ended: the watch says so
            hand.Cancel();
            Step(2);
            const std::string k = "Canvas/gameOverMenu/Card/";
            const int score = Store::GetInt("score", -1), best = Store::GetInt("highScore", -1);
            // A paint tile grazed on the way down scores in the frame the run ends: the count only grows.
            if (std::atoi(Label(k + "score").c_str()) < std::atoi(lastShown.c_str()))
                watch.Fail("game over shows " + Label(k + "score") + ", the run showed " + lastShown);
            if (Label(k + "score") != std::to_string(score)) watch.Fail("game over score differs from the store");
            if (Label(k + "Hscore") != std::to_string(best)) watch.Fail("game over best differs from the store");
            if (best != std::max(storedBest, score))
                watch.Fail("stored best " + std::to_string(best) + " for a run of " + std::to_string(score));
            storedBest = best;
            if (++games == kGamesPerRun) break;
            Step(std::uniform_int_distribution<int>(20, 120)(rng));
            // Again from the result: its retry button, or the back key, which does the same.
            if (games == 1 && seed % 2) Back();
            else ASSERT_TRUE(TapObject("Canvas/gameOverMenu/retry"));
            Step();
            ASSERT_EQ(SceneManager::GetActiveScene().name, "game2");
            ASSERT_TRUE(Active("Canvas/mainMenu"));
            ASSERT_FALSE(Active("Canvas/gameOverMenu"));
            if (games == 2) {  // through the hub this time: the start screen's back button, then its entry
                ASSERT_TRUE(TapObject("Canvas/backgame"));
                ASSERT_NO_FATAL_FAILURE(ComeBack());
            }
            hand.Forget();
        }
        watch.Ended();
    }
};

// Every run ends, the ball keeps moving while it is in play, and the game over agrees with the store.
TEST_F(JumpSplashSoak, WholeRunsOverManySeeds) {
    shell::testing::SoakOverSeeds("jump-splash", shell::testing::SoakSeeds(40), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace jump_splash::test
