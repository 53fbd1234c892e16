// The duel played whole from its title, as people play it: against the computer and two on one screen,
// carelessly, on purpose, at random and by mashing, on every stage choice, to the match's end. What is
// judged is what a player relies on: the fighters answer the buttons, every match ends, and the stars,
// the coins and the stored values agree with what the screen last showed.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/ui/UI.h"
#include "shell/testing/Soak.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

enum class Policy { Careless, Purposeful, Random, Mashing };
const char* Name(Policy p) {
    switch (p) {
        case Policy::Careless: return "careless";
        case Policy::Purposeful: return "purposeful";
        case Policy::Random: return "random";
        case Policy::Mashing: return "mashing";
    }
    return "?";
}

FighterController* Fighter(bool one) {
    GameObject* go = GameObject::Find(one ? "PlayerOne" : "PlayerTwo");
    if (!go) return nullptr;
    return one ? static_cast<FighterController*>(go->GetComponent<KVPlayerController>())
               : go->GetComponent<PlayerTwoController>();
}

class SoakTest : public DuelTest {
protected:
    // Presses (down this frame, up the next) on the buttons of the sides that press.
    void Press(bool one, bool two) {
        Vector2 at[2];
        bool down[2] = {false, false};
        const char* const paths[2] = {"Canvas/Push", "Canvas/ButtonPlayerTwo"};
        for (int i = 0; i < 2; ++i) {
            if (!(i == 0 ? one : two)) continue;
            GameObject* button = Active(paths[i]);
            std::string error;
            if (button && headless::ui::ScreenCenter(button, at[i], error)) {
                Input::PointerDown(i, at[i]);
                down[i] = true;
            }
        }
        Step();
        for (int i = 0; i < 2; ++i)
            if (down[i]) Input::PointerUp(i, at[i]);
    }

    // Whether a side presses this frame under its policy.
    bool Wants(Policy p, bool one, int frame, std::mt19937& rng) {
        FighterController* me = Fighter(one);
        FighterController* him = Fighter(!one);
        switch (p) {
            case Policy::Careless: return rng() % 90 == 0;  // now and then, at any moment
            case Policy::Random: return frame % 6 == 0 && rng() % 6 == 0;
            case Policy::Mashing: return frame % 2 == 0;
            case Policy::Purposeful: {
                if (!me || !him || !me->InContact || frame % 6 != 0) return false;
                float gap =
                    std::fabs(me->transform()->GetChild(0)->position().x - him->transform()->GetChild(0)->position().x);
                return gap < 1.6f;  // in reach
            }
        }
        return false;
    }

    // What moves on the stage: the scores, the rounds played and the fighters' feet (in centimetres).
    long long Progress(int rounds) {
        long long p = Int("PlayerOneScore") * 1000003LL + Int("PlayerTwoScore") * 10007LL + rounds * 101LL;
        for (bool one : {true, false})
            if (FighterController* f = Fighter(one)) {
                Vector3 at = f->transform()->GetChild(2)->position();
                p = p * 31 + static_cast<long long>(std::lround(at.x * 100)) * 7 +
                    static_cast<long long>(std::lround(at.y * 100));
            }
        return p;
    }

    // Stars showing a side's colour.
    int Stars(const std::string& prefix, const std::string& sprite) {
        int n = 0;
        for (int i = 1; i <= 5; ++i) {
            GameObject* star = GameObject::Find("Canvas/" + prefix + std::to_string(i));
            if (star && star->GetComponent<Image>()->sprite == sprite) ++n;
        }
        return n;
    }

    // One match from the title to its end and back to the title.
    void PlayMatch(shell::testing::SoakWatch& watch, int mode, int choice, Policy one, Policy two, uint64_t seed) {
        std::mt19937 rng(static_cast<unsigned>(seed));
        Random::InitState(seed);
        auto fail = [&watch, &mode, &choice, &one, &two, &seed](const std::string& why) {
            watch.Fail(std::string(mode == 1 ? "1p " : "2p ") + "choice " + std::to_string(choice) + " " + Name(one) +
                       "/" + Name(two) + " seed " + std::to_string(seed) + ": " + why);
        };
        Open("PombleMainMenu");
        if (!TapObject(mode == 1 ? "Canvas/OnePlayerMode" : "Canvas/TwoPlayerMode")) return;
        Step(2);
        // The stage choice by its arrows, from wherever the last match left it.
        for (int i = 0; i < 3 && Int("CurrentScene", 1) != choice; ++i) {
            if (!TapObject("Canvas/NextScene")) return;
            Step();
        }
        if (Int("CurrentScene", 1) != choice) return fail("the stage arrows did not reach the choice");
        const int coinsBefore = Int("Coin");
        if (!TapObject("Canvas/StartGameButton")) return;
        Step(2);
        int rounds = 0;
        std::string stage = Scene();
        const int cap = 240 * 60;
        int frame = 0;
        for (; frame < cap && !Active("Canvas/ContinueButton"); ++frame) {
            bool playing = Global::GameStart && Scene().rfind("S", 0) == 0;
            bool p1 = playing && Wants(one, true, frame, rng);
            bool p2 = playing && mode == 2 && Wants(two, false, frame, rng);
            if (p1 || p2) {
                Press(p1, p2);
                ++frame;
            }
            Step();
            if (Scene() != stage) {
                stage = Scene();
                ++rounds;
            }
            watch.Frame(playing, Progress(rounds));
            // The stars shown are the stored score (stars grow in as a stage starts).
            if (frame % 60 == 30 && Global::GameStart &&
                (Stars("BlueStar", "ragdoll-duel/star-blue") != Int("PlayerOneScore") ||
                 Stars("RedStar", "ragdoll-duel/star-red") != Int("PlayerTwoScore")))
                return fail("the stars show another score than the stored " + std::to_string(Int("PlayerOneScore")) +
                            ":" + std::to_string(Int("PlayerTwoScore")));
        }
        if (!Active("Canvas/ContinueButton")) return;  // the watch reports the match that never ended
        watch.Ended();
        const int p1 = Int("PlayerOneScore"), p2 = Int("PlayerTwoScore");
        if (std::max(p1, p2) != 5 || std::min(p1, p2) > 4)
            return fail("the match ended at " + std::to_string(p1) + ":" + std::to_string(p2));
        const bool won = p1 == 5;
        if (!HasText(won ? "蓝方获胜" : "红方获胜")) return fail("no winner's banner on screen");
        const int paid = mode == 1 && won ? 100 : 0;
        if (Int("Coin") != AddSaturated(coinsBefore, paid))
            return fail("coins " + std::to_string(coinsBefore) + " -> " + std::to_string(Int("Coin")));
        Seconds(4);  // the reward counter settles
        if (paid && LabelText("Canvas/CoinSystemOnParty/CoinCount") != std::to_string(Int("Coin")))
            return fail("the counter shows " + LabelText("Canvas/CoinSystemOnParty/CoinCount") + ", the store " +
                        std::to_string(Int("Coin")));
        if (!TapObject("Canvas/ContinueButton")) return;
        Step(2);
        if (Scene() != "PombleMainMenu") return fail("continue led to " + Scene());
        // The next visit to the menu shows the balance the store holds.
        if (!TapObject("Canvas/OnePlayerMode")) return;
        Step(2);
        if (LabelText("Canvas/CoinNumber") != std::to_string(Int("Coin")))
            return fail("the menu shows " + LabelText("Canvas/CoinNumber") + " coins, the store " +
                        std::to_string(Int("Coin")));
    }
};

}  // namespace

TEST_F(SoakTest, EveryMatchPlaysToItsEndWhateverThePlayersDo) {
    shell::testing::SoakReport report;
    const int seeds = shell::testing::SoakSeeds(4);
    const Policy policies[] = {Policy::Careless, Policy::Purposeful, Policy::Random, Policy::Mashing};
    int matches = 0;
    for (int seed = 1; seed <= seeds; ++seed)
        for (int mode : {1, 2})
            for (int choice = 1; choice <= 3; ++choice)
                for (Policy one : policies) {
                    // Two players: each side under another policy (alike, they play each other's mirror
                    // image, every round a draw), the pairs turning with the seed.
                    Policy two = policies[(static_cast<int>(one) + 1 + (seed + choice) % 3) % 4];
                    SetInt("Coin", (seed * 37 + choice) % 3 == 0 ? 2147483600 : 20 * seed);
                    shell::testing::SoakWatch watch(20.f);
                    PlayMatch(watch, mode, choice, one, two, static_cast<uint64_t>(1000 * seed + 10 * choice + mode));
                    ++matches;
                    EXPECT_TRUE(watch.ok()) << (mode == 1 ? "1p" : "2p") << " choice " << choice << " " << Name(one)
                                            << "/" << Name(two) << " seed " << seed << ": " << watch.Why() << " at "
                                            << Int("PlayerOneScore") << ":" << Int("PlayerTwoScore");
                    report.Add(watch);
                }
    report.Print("ragdoll-duel");
    EXPECT_EQ(report.ended, matches);
}

}  // namespace ragdoll_duel::test
