// Whole games played headless over many seeds by careless, purposeful and random players, from the
// start screen through three games (a retry from the game over, then one through the start screen),
// with the back key on every screen and a visit to the hub. The watch judges what a player relies on;
// each game over's numbers are checked against what the game showed and the store.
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

constexpr int kGamesPerRun = 3;  // the first game, a retry, then a game through the start screen
// What the player sees, as the untidy hand tells states apart.
enum Seen { kStart, kPlay, kFallen, kOver };
std::string SeenName(long long kind) {
    static const char* names[] = {"start screen shown", "play", "miss", "game over shown"};
    return kind >= 0 && kind < 4 ? names[kind] : "kind " + std::to_string(kind);
}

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
    static std::string SceneName() { return SceneManager::GetActiveScene().name; }
    Seen Looks() {
        // A fresh scene's game-over canvas is still on in its first frame, before it closes itself.
        if (player()->dead) return screenActive("GameOverGui") ? kOver : kFallen;
        return player()->GameEnabled ? kPlay : kStart;
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        const int coins = seed % 2 ? 0 : 250;
        int best = seed % 3 ? 5 : 0;
        Store::SetInt("Coin", coins);
        Store::SetInt("HIGHSCORE", best);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        hand.NameKinds(SeenName);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        ASSERT_TRUE(Load("Game5"));
        Step(2);
        int drops = 0, games = 0, awarded = 0, startWait = 20 + static_cast<int>(rng() % 60);
        bool hubVisited = false, overJudged = false;
        std::string lastShown = "0";
        for (int frame = 0; frame < kGamesPerRun * 60 * 240; ++frame) {
            if (SceneName() == "MainMenu") {
                // A tap found the start screen's way back to the hub: the hub's entry brings the game back.
                hand.Cancel();
                ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game5Btn"));
                Step(2);
                ASSERT_EQ(SceneName(), "Game5");
                hand.Forget();
                startWait = 10 + static_cast<int>(rng() % 60);
                continue;
            }
            const Seen seen = Looks();
            watch.Frame(seen == kPlay && !hand.idling(), Progress());
            if (seen == kPlay && screenActive("InGameGui")) lastShown = LabelText("GUI/InGameGui/ScoreText");
            // A swept tap after each block placed and its points shown, the miss and each screen shown;
            // on the game over beside its buttons.
            hand.Frame(seen + 4LL * std::atoi(lastShown.c_str()), seen,
                       seen == kOver ? Vector2(40, 1240) : Vector2(360, 500));
            if (hand.busy()) {
                Step();
                continue;
            }
            if (seen == kStart) {
                if (--startWait > 0) {
                    Step();
                    continue;
                }
                if (!hubVisited && (seed + games) % 2 == 0) {
                    // The back key on the start screen leaves for the hub; its entry brings the game back.
                    hubVisited = true;
                    Back();
                    Step(2);
                    ASSERT_EQ(SceneName(), "MainMenu");
                    ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game5Btn"));
                    Step(2);
                    ASSERT_EQ(SceneName(), "Game5");
                    ASSERT_TRUE(screenActive("MainMenuGui"));
                    hand.Forget();
                    startWait = 10 + static_cast<int>(rng() % 60);
                    continue;
                }
                ASSERT_TRUE(TapObject("GUI/MainMenuGui/TapToStart"));
                hand.Acted();
                continue;
            }
            if (seen == kFallen) {
                Step();
                continue;
            }
            if (seen == kOver) {
                if (!overJudged) {
                    overJudged = true;
                    Seconds(1.f);  // the screen's entrance
                    const int score = scores()->score;
                    if (LabelText("GUI/GameOverGui/RankScore") != std::to_string(score))
                        watch.Fail("game over shows " + LabelText("GUI/GameOverGui/RankScore") + " for " +
                                   std::to_string(score));
                    if (std::atoi(lastShown.c_str()) != score)
                        watch.Fail("the run showed " + lastShown + ", the score is " + std::to_string(score));
                    if (LabelText("GUI/GameOverGui/TotalRankScore") != "历史最高得分: " + std::to_string(best))
                        watch.Fail("best shown as \"" + LabelText("GUI/GameOverGui/TotalRankScore") + "\" over " +
                                   std::to_string(best));
                    best = std::max(best, score);
                    awarded += score;
                    if (Store::GetInt("HIGHSCORE") != best) watch.Fail("stored best differs");
                    if (LabelText("GUI/GameOverGui/AwardText") != "获得" + std::to_string(score) + "金币")
                        watch.Fail("award shown as \"" + LabelText("GUI/GameOverGui/AwardText") + "\"");
                    if (Store::GetInt("Coin") != coins + awarded)
                        watch.Fail("coins " + std::to_string(Store::GetInt("Coin")) + " after awards of " +
                                   std::to_string(awarded));
                    if (++games == kGamesPerRun) {
                        watch.Ended();
                        return;
                    }
                    // The back key on the game over changes nothing.
                    Back();
                    Step(2);
                    ASSERT_EQ(SceneName(), "Game5");
                    ASSERT_TRUE(screenActive("GameOverGui"));
                    hand.Acted();
                    continue;
                }
                overJudged = false;
                lastShown = "0";
                drops = 0;
                startWait = 20 + static_cast<int>(rng() % 60);
                if (games == 1) {
                    ASSERT_TRUE(TapObject("GUI/GameOverGui/RetryBtn"));
                    Step(2);
                    ASSERT_EQ(SceneName(), "Game5");
                    ASSERT_TRUE(
                        StepUntil([&] { return !screenActive("GameOverGui") && screenActive("MainMenuGui"); }, 120));
                    hand.Forget();
                } else {  // through the start screen this time
                    ASSERT_TRUE(TapObject("GUI/GameOverGui/BackBtn"));
                    hand.Acted();
                    ASSERT_TRUE(StepUntil([&] { return screenActive("MainMenuGui"); }, 120));
                }
                continue;
            }
            // In play.
            if (policy != Policy::Purposeful && chance(300) && hand.Untidy(Vector2(360, 500))) {
                Step();
                continue;
            }
            if (chance(900)) {
                // The back key mid-play: the game has no route for it and plays on; only while the start
                // screen still fades out does it leave for the hub, as from the start screen.
                const bool leaves = screenActive("MainMenuGui");
                if (leaves) best = std::max(best, scores()->score);  // stored as the running score passed it
                Back();
                Step();
                if (SceneName() != (leaves ? "MainMenu" : "Game5") || (!leaves && !screenActive("InGameGui")))
                    watch.Fail(leaves ? "the back key on the fading start screen stayed"
                                      : "the back key left the play");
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
    }
};

// Every game ends, the block keeps sliding while in play, each game over agrees with the store, and
// the back key leaves only from the start screen.
TEST_F(StackingSoak, WholeGamesOverManySeeds) {
    shell::testing::SoakOverSeeds("stacking", shell::testing::SoakSeeds(30), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace stacking::test
