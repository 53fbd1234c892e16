// The duel played whole from its title, as people play it: against the computer and two on one screen,
// carelessly, on purpose and at random (the second player also by mashing), on every stage choice, three
// matches a run (the first, then on from its end twice), with the untidy hand: a tap swept over the
// first frames after every round's start and end and the match's end, half a minute without touching,
// long holds, drags off the screen, and the back key in play, on the menus and at the match's end. What
// is judged is what a player relies on: the fighters answer the buttons, every match ends, the back key
// goes where the menus say and nowhere from a stage, and the stars, the coins and the stored values agree
// with what the screen last showed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "games/ragdoll-duel/GameBGM.h"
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

using shell::testing::SoakPolicy;
// The second player's habits: the shared three, and mashing.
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
Policy Of(SoakPolicy p) {
    return p == SoakPolicy::Careless     ? Policy::Careless
           : p == SoakPolicy::Purposeful ? Policy::Purposeful
                                         : Policy::Random;
}

// What the player sees, as the untidy hand tells states apart.
enum Seen { kPlaying, kRoundOver, kMatchOver };
long long Change(Seen from, Seen to) { return from * 4 + to; }
std::string ChangeName(long long change) {
    const Seen to = static_cast<Seen>(change % 4);
    return to == kPlaying ? "round start" : to == kRoundOver ? "round end" : "match end";
}
constexpr int kMatchesPerRun = 3;  // the first match, then on from its end twice
const Vector2 kBesidePanels(60, 60);

class SoakTest : public DuelTest {
protected:
    struct Untidy {
        int idles = 0, holds = 0, drags = 0, backs = 0;
    } untidy_;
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

    Vector2 CenterOf(const std::string& path, Vector2 otherwise) {
        Vector2 at = otherwise;
        std::string error;
        if (GameObject* go = Active(path)) headless::ui::ScreenCenter(go, at, error);
        return at;
    }

    // From the title into a match on the stage choice, through the mode menu.
    bool Enter(int mode, int choice, bool backOnMenu) {
        if (!TapObject(mode == 1 ? "Canvas/OnePlayerMode" : "Canvas/TwoPlayerMode")) return false;
        Step(2);
        if (backOnMenu) {  // the back key on a mode menu leads to the title; the player comes back in
            Back();
            Step(2);
            EXPECT_EQ(Scene(), "PombleMainMenu");
            if (!TapObject(mode == 1 ? "Canvas/OnePlayerMode" : "Canvas/TwoPlayerMode")) return false;
            Step(2);
        }
        EXPECT_EQ(Scene(), mode == 1 ? "1PlayerModeMenu" : "2PlayerModeMenu");
        // The stage choice by its arrows, from wherever the last match left it.
        for (int i = 0; i < 3 && Int("CurrentScene", 1) != choice; ++i) {
            if (!TapObject("Canvas/NextScene")) return false;
            Step();
        }
        EXPECT_EQ(Int("CurrentScene", 1), choice) << "the stage arrows did not reach the choice";
        if (!TapObject("Canvas/StartGameButton")) return false;
        Step(2);
        return Scene().rfind("S", 0) == 0;
    }

    // One run: three matches from the title, each judged at its end, on from the end by continuing.
    void Run(shell::testing::SoakTurn& turn) {
        shell::testing::SoakWatch& watch = turn.watch;
        shell::testing::SoakHand& hand = turn.hand;
        hand.NameKinds(ChangeName);
        const int mode = 1 + turn.round % 2, choice = 1 + (turn.round + static_cast<int>(turn.policy)) % 3;
        const Policy one = Of(turn.policy);
        const Policy two = static_cast<Policy>((static_cast<int>(one) + 1 + turn.round % 3) % 4);
        SCOPED_TRACE(testing::Message() << (mode == 1 ? "1p" : "2p") << " choice " << choice << " " << Name(one) << "/"
                                        << Name(two));
        std::mt19937 rng(turn.seed);
        shell::testing::SoakDice dice{turn.seed * 2654435761ULL + 17};
        Random::InitState(turn.seed * 15485863ULL + 3);
        SetInt("Coin", turn.seed % 4 == 0 ? 2147483600 : 20 * static_cast<int>(turn.seed));
        Open("PombleMainMenu");
        if (turn.round % 3 == 2) {  // the back key on the title leaves for the hub, its music with it
            Back();
            Step(2);
            EXPECT_EQ(Scene(), "Mainmenu");
            EXPECT_FALSE(GameBGM::instance);
            ASSERT_TRUE(TapObject("Canvas/toMore"));
            Step();
            ASSERT_TRUE(TapObject("Canvas/game5/Game13"));
            Step(2);
            ASSERT_EQ(Scene(), "PombleMainMenu");
        }
        for (int match = 0; match < kMatchesPerRun; ++match) {
            SCOPED_TRACE(testing::Message() << "match " << match + 1);
            const int coinsBefore = Int("Coin");
            ASSERT_TRUE(Enter(mode, choice, match == 0 && dice.Chance(0.5f)));
            hand.Forget();
            Seen prevSeen = kPlaying;
            int rounds = 0, frame = 0, backAt = match == 0 ? static_cast<int>(dice.Range(30, 900)) : -1;
            std::string stage = Scene();
            bool twoDown = false;
            for (; frame < 240 * 60 && !Active("Canvas/ContinueButton"); ++frame) {
                const bool playing = Global::GameStart && Scene().rfind("S", 0) == 0;
                const Seen seen = playing ? kPlaying : kRoundOver;
                if (twoDown) {
                    Input::PointerUp(1);
                    twoDown = false;
                }
                const Vector2 push = CenterOf("Canvas/Push", Vector2(180, 1100));
                hand.Frame(seen + 4LL * rounds, Change(prevSeen, seen), push);
                prevSeen = seen;
                if (playing && !hand.busy() && Wants(one, true, frame, rng)) {
                    // Now and then, in place of a press: half a minute idle, a hold of 3-5 s or a drag
                    // from the button off an edge of the screen.
                    const float r = one == Policy::Purposeful ? 1.f : dice.Range(0, 1);
                    if (r < 0.004f) {
                        hand.Idle(30 * 60);
                        ++untidy_.idles;
                    } else if (r < 0.03f) {
                        hand.Hold(push, static_cast<int>(dice.Range(3.f, 5.f) * 60));
                        ++untidy_.holds;
                    } else if (r < 0.06f) {
                        const Vector2 edges[] = {{-80, push.y}, {800, push.y}, {push.x, -80}, {push.x, 1360}};
                        hand.Drag(push, edges[dice.Next() % 4], static_cast<int>(dice.Range(10, 90)));
                        ++untidy_.drags;
                    } else {
                        hand.Hold(push, 1);
                    }
                }
                if (playing && mode == 2 && Wants(two, false, frame, rng)) {
                    Input::PointerDown(1, CenterOf("Canvas/ButtonPlayerTwo", Vector2(540, 1100)));
                    twoDown = true;
                }
                if (frame == backAt && !playing) ++backAt;
                if (frame == backAt) {  // no route from a stage: the round plays on
                    ++untidy_.backs;
                    Back();
                    Step();
                    EXPECT_EQ(Scene(), stage);
                    EXPECT_TRUE(Active("Canvas/Push"));
                }
                Step();
                if (Scene() != stage) {
                    stage = Scene();
                    ++rounds;
                }
                watch.Frame(playing && !hand.idling(), Progress(rounds));
                // The stars shown are the stored score (stars grow in as a stage starts).
                if (frame % 60 == 30 && Global::GameStart &&
                    (Stars("BlueStar", "ragdoll-duel/star-blue") != Int("PlayerOneScore") ||
                     Stars("RedStar", "ragdoll-duel/star-red") != Int("PlayerTwoScore"))) {
                    return watch.Fail("the stars show another score than the stored " +
                                      std::to_string(Int("PlayerOneScore")) + ":" +
                                      std::to_string(Int("PlayerTwoScore")));
                }
            }
            if (twoDown) Input::PointerUp(1);
            if (!Active("Canvas/ContinueButton")) return;  // the watch reports the match that never ended
            const int p1 = Int("PlayerOneScore"), p2 = Int("PlayerTwoScore");
            if (std::max(p1, p2) != 5 || std::min(p1, p2) > 4) {
                return watch.Fail("the match ended at " + std::to_string(p1) + ":" + std::to_string(p2));
            }
            const bool won = p1 == 5;
            if (!HasText(won ? "蓝方获胜" : "红方获胜")) return watch.Fail("no winner's banner on screen");
            const int paid = mode == 1 && won ? 100 : 0;
            if (Int("Coin") != AddSaturated(coinsBefore, paid)) {
                return watch.Fail("coins " + std::to_string(coinsBefore) + " -> " + std::to_string(Int("Coin")));
            }
            // Taps swept over the end's first frames, beside its buttons; then the back key, which has
            // no route from a stage at the end either (the end flag the router reads is the toss game's).
            for (int f = 0; f < 60; ++f) {
                hand.Frame(kMatchOver + 4LL * rounds, Change(prevSeen, kMatchOver), kBesidePanels);
                prevSeen = kMatchOver;
                Step();
            }
            hand.Cancel();
            EXPECT_FALSE(Global::GameOver);
            Back();
            Step(2);
            EXPECT_EQ(Scene(), stage);
            EXPECT_TRUE(Active("Canvas/ContinueButton"));
            EXPECT_EQ(Int("PlayerOneScore"), p1);
            EXPECT_EQ(Int("PlayerTwoScore"), p2);
            Seconds(3);  // the reward counter settles
            if (paid && LabelText("Canvas/CoinSystemOnParty/CoinCount") != std::to_string(Int("Coin"))) {
                return watch.Fail("the counter shows " + LabelText("Canvas/CoinSystemOnParty/CoinCount") +
                                  ", the store " + std::to_string(Int("Coin")));
            }
            ASSERT_TRUE(TapObject("Canvas/ContinueButton"));
            hand.Acted();
            Step(2);
            ASSERT_EQ(Scene(), "PombleMainMenu") << "continue led elsewhere";
        }
        watch.Ended();
        // The next visit to the menu shows the balance the store holds.
        ASSERT_TRUE(TapObject("Canvas/OnePlayerMode"));
        Step(2);
        EXPECT_EQ(LabelText("Canvas/CoinNumber"), std::to_string(Int("Coin")));
    }
};

}  // namespace

TEST_F(SoakTest, EveryMatchPlaysToItsEndWhateverThePlayersDo) {
    shell::testing::SoakOverSeeds("ragdoll-duel", shell::testing::SoakSeeds(18), 20.f,
                                  [&](shell::testing::SoakTurn& turn) { Run(turn); });
    std::printf(
        "soak ragdoll-duel: %d idle half-minutes, %d holds of 3-5 s, %d drags off the screen, %d backs in play\n",
        untidy_.idles, untidy_.holds, untidy_.drags, untidy_.backs);
}

}  // namespace ragdoll_duel::test
