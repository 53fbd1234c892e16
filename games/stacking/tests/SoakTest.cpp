// Whole games played headless over many seeds by careless, purposeful and random players, from the
// start screen to the game over. The watch judges what a player relies on; the game over's numbers are
// checked against what the game showed and the store.
#include <random>

#include "games/stacking/tests/StackingFixture.h"
#include "platform/core/Random.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/testing/Soak.h"

namespace stacking::test {
namespace {

using namespace platform;

using Policy = shell::testing::SoakPolicy;

class StackingSoak : public StackingTest {
protected:
    long long Progress() {
        PileContainer* p = pile();
        Block* b = p ? p->currentBlockAI : nullptr;
        long long v = scores() ? scores()->score : 0;
        if (b) {
            const Vector3 at = b->transform()->position();
            v = (v * 100003 + static_cast<long long>(at.x * 1000)) * 100003 + static_cast<long long>(at.z * 1000);
        }
        return v;
    }
    // How far the sliding block stands off the top of the pile along its own axis.
    float Offset() {
        Block* cur = pile()->currentBlockAI;
        Block* last = pile()->lastBlockAI;
        if (!cur || !last) return 99;
        const Vector3 c = cur->transform()->position(), l = last->transform()->position();
        return cur->direction == Block::Direction::left ? c.x - l.x : c.z - l.z;
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        const int coins = seed % 2 ? 0 : 250, best = seed % 3 ? 5 : 0;
        Store::SetInt("Coin", coins);
        Store::SetInt("HIGHSCORE", best);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        ASSERT_TRUE(Load("Game5"));
        Step(2);
        ASSERT_TRUE(TapObject("GUI/MainMenuGui/TapToStart"));
        int drops = 0;
        std::string lastShown = "0";
        for (int frame = 0; frame < 60 * 240 && !player()->dead; ++frame) {
            watch.Frame(player()->GameEnabled && !player()->dead && !hand.idling(), Progress());
            if (screenActive("InGameGui")) lastShown = LabelText("GUI/InGameGui/ScoreText");
            // A swept tap after each block placed and its points shown.
            hand.Frame((player()->GameEnabled ? 1 : 0) + 2LL * std::atoi(lastShown.c_str()),
                       player()->GameEnabled ? 1 : 0, Vector2(360, 500));
            if (hand.busy() || (policy != Policy::Purposeful && chance(300) && hand.Untidy(Vector2(360, 500)))) {
                Step();
                continue;
            }
            bool tap = false;
            switch (policy) {
                case Policy::Careless: tap = chance(45); break;
                case Policy::Purposeful:
                    // Drops when the block stands over the pile; tires after thirty drops.
                    tap = drops < 30 ? std::abs(Offset()) < 0.06f : chance(30);
                    break;
                case Policy::Random: tap = chance(15); break;
            }
            if (tap) {
                ++drops;
                if (policy == Policy::Random)
                    Tap(std::uniform_real_distribution<float>(10, 710)(rng),
                        std::uniform_real_distribution<float>(150, 1000)(rng));
                else Tap(360, 500);
            } else {
                Step();
            }
        }
        if (!player()->dead) return;  // never ended: the watch says so
        Seconds(1.5f);
        const int score = scores()->score;
        if (!screenActive("GameOverGui")) watch.Fail("no game over screen");
        if (LabelText("GUI/GameOverGui/RankScore") != std::to_string(score))
            watch.Fail("game over shows " + LabelText("GUI/GameOverGui/RankScore") + " for " + std::to_string(score));
        if (std::atoi(lastShown.c_str()) != score)
            watch.Fail("the run showed " + lastShown + ", the score is " + std::to_string(score));
        if (LabelText("GUI/GameOverGui/TotalRankScore") != "历史最高得分: " + std::to_string(best))
            watch.Fail("best shown as \"" + LabelText("GUI/GameOverGui/TotalRankScore") + "\"");
        if (Store::GetInt("HIGHSCORE") != std::max(best, score)) watch.Fail("stored best differs");
        if (LabelText("GUI/GameOverGui/AwardText") != "获得" + std::to_string(score) + "金币")
            watch.Fail("award shown as \"" + LabelText("GUI/GameOverGui/AwardText") + "\"");
        if (Store::GetInt("Coin") != coins + score)
            watch.Fail("coins " + std::to_string(Store::GetInt("Coin")) + " after an award of " +
                       std::to_string(score));
        watch.Ended();
    }
};

// Every game ends, the block keeps sliding while in play, and the game over agrees with the store.
TEST_F(StackingSoak, WholeGamesOverManySeeds) {
    shell::testing::SoakOverSeeds("stacking", shell::testing::SoakSeeds(30), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace stacking::test
