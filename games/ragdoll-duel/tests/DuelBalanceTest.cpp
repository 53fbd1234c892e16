// How rounds end over seeded matches: draws, match lengths and who wins, for players of several habits
// against the computer, and for two players pressing on the same frames. Each case prints its figures
// and asserts the goals (about 10 s for the longest). DUEL_BALANCE_FULL=1 widens the sweeps for runs by
// hand: seeds 1-100, and twice the mirrored starts.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

bool Kicking(FighterController* f) { return f && f->UpperLegJoint && f->UpperLegJoint->limits().min != 0; }
bool Full() {
    const char* v = std::getenv("DUEL_BALANCE_FULL");
    return v && *v && *v != '0';
}

// What a player does in a frame of the match (frame counted from the match's first stage).
using Player = std::function<void(int frame)>;

struct Tally {
    int matches = 0, won = 0, unfinished = 0;
    int rounds = 0, draws = 0;
    float longest = 0;
    void Add(const Tally& t) {
        matches += t.matches;
        won += t.won;
        unfinished += t.unfinished;
        rounds += t.rounds;
        draws += t.draws;
        longest = std::max(longest, t.longest);
    }
};

class BalanceTest : public DuelTest {
protected:
    // A one-player match on the stage choice under `seed`, played by `player` until it ends or 90 s
    // of real time have passed. It starts at normal time, with no fixed-step time left over and on a
    // fresh clock, whatever the last match left, so that a match's figures depend on its seed alone.
    Tally Match(int choice, uint64_t seed, const Player& player) {
        Tally t;
        SetInt("CurrentScene", choice);
        SetInt("GameCourse", 5);
        Open("1PlayerModeMenu");
        FixedStepsFromZero();
        headless::ProcessValues{}.Restore();
        Time::ResetForTests();
        Random::InitState(seed);
        global()->StartGameButton();
        Step();
        // A round end is a draw when the next round starts with the score it ended at.
        bool playing = Global::GameStart, deciding = false;
        int one = 0, two = 0;
        int frame = 0;
        for (; frame < kCapFrames && Int("PlayerOneScore") < 5 && Int("PlayerTwoScore") < 5; ++frame) {
            player(frame);
            if (!deciding) {
                one = Int("PlayerOneScore");
                two = Int("PlayerTwoScore");
            }
            Step();
            if (playing && !Global::GameStart) {
                ++t.rounds;
                deciding = true;
            }
            if (deciding && (Int("PlayerOneScore") != one || Int("PlayerTwoScore") != two)) deciding = false;
            if (deciding && !playing && Global::GameStart) {
                ++t.draws;
                deciding = false;
            }
            playing = Global::GameStart;
        }
        t.matches = 1;
        t.won = Int("PlayerOneScore") >= 5;
        t.unfinished = Int("PlayerOneScore") < 5 && Int("PlayerTwoScore") < 5;
        t.longest = static_cast<float>(frame) / 60.0f;
        return t;
    }
    // The engine carries the fixed steps' leftover time across scene loads, so what ran before would
    // move the steps against the frames. A frame too far behind drops that backlog: a step this short
    // (twenty of them on the menu, then the rest dropped) leaves none.
    static constexpr int kCapFrames = 90 * 60;
};

struct Habit {
    std::string kind;  // the player the goals speak of: the answering bands are one player
    std::string name;
    // The player for one match under a seed.
    std::function<Player(uint64_t seed)> make;
};

Player Pressing(std::function<bool(int frame)> when) {
    return [when](int frame) {
        if (when(frame))
            if (FighterController* f = Fighter(true)) f->Push();
    };
}

// Presses `lo`..`hi` seconds (frames) after each kick of the computer's starts.
Habit Answering(int lo, int hi) {
    char name[32];
    std::snprintf(name, sizeof name, "answering %.1f-%.1f s", lo / 60.0, hi / 60.0);
    return {"answering", name, [lo, hi](uint64_t seed) -> Player {
                auto rng = std::make_shared<std::mt19937>(static_cast<unsigned>(seed));
                auto kicking = std::make_shared<bool>(false);
                auto due = std::make_shared<int>(-1);
                return [=](int frame) {
                    bool now = Kicking(Fighter(false));
                    if (now && !*kicking) *due = frame + lo + static_cast<int>((*rng)() % (hi - lo + 1));
                    *kicking = now;
                    if (frame == *due)
                        if (FighterController* f = Fighter(true)) f->Push();
                };
            }};
}

std::vector<Habit> Habits() {
    std::vector<Habit> h;
    h.push_back({"idle", "idle", [](uint64_t) -> Player { return [](int) {}; }});
    h.push_back({"random gaps", "random gaps", [](uint64_t seed) -> Player {
                     auto rng = std::make_shared<std::mt19937>(static_cast<unsigned>(seed));
                     auto next = std::make_shared<int>(0);
                     return Pressing([=](int frame) {
                         if (frame < *next) return false;
                         *next = frame + 6 + static_cast<int>((*rng)() % 85);  // 0.1 .. 1.5 s
                         return true;
                     });
                 }});
    for (int lo = 6; lo < 60; lo += 6) h.push_back(Answering(lo, lo + 6));  // 0.1-0.2 s .. 0.9-1.0 s
    h.push_back({"mashing every frame", "mashing every frame",
                 [](uint64_t) -> Player { return Pressing([](int) { return true; }); }});
    h.push_back({"mashing every 0.1 s", "mashing every 0.1 s",
                 [](uint64_t) -> Player { return Pressing([](int f) { return f % 6 == 0; }); }});
    return h;
}

}  // namespace

// One case per player, so that the players run side by side.
class PlayerBalanceTest : public BalanceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerBalanceTest, RoundsAgainstTheComputerEndInADecisionAndMatchesWithinNinetySeconds) {
    // Over seeds 40-70 (1-100 in the full sweep) and the three stage choices: every match ends within
    // 90 s, at most 5 % of the player's round ends are draws (and of each answering band's), and a masher pressing
    // every 0.1 s wins under a third of the matches on every stage choice.
    const std::string kind = GetParam();
    const int first = Full() ? 1 : 40, last = Full() ? 100 : 70;
    Tally all;
    for (const Habit& habit : Habits()) {
        if (habit.kind != kind) continue;
        Tally h;
        for (int choice = 1; choice <= 3; ++choice) {
            Tally c;
            for (int seed = first; seed <= last; ++seed)
                c.Add(Match(choice, static_cast<uint64_t>(seed), habit.make(seed)));
            std::printf("%-22s stage choice %d: won %2d/%d, %3d round ends, %2d draws (%.1f %%), longest %.1f s\n",
                        habit.name.c_str(), choice, c.won, c.matches, c.rounds, c.draws,
                        c.rounds ? 100.0 * c.draws / c.rounds : 0.0, c.longest);
            EXPECT_EQ(c.unfinished, 0) << habit.name << ", stage choice " << choice;
            if (kind == "mashing every 0.1 s") {
                EXPECT_LT(c.won * 3, c.matches) << "stage choice " << choice;
            }
            h.Add(c);
        }
        std::printf("%-22s all choices: %d/%d round ends drawn (%.1f %%)\n", habit.name.c_str(), h.draws, h.rounds,
                    h.rounds ? 100.0 * h.draws / h.rounds : 0.0);
        EXPECT_LE(h.draws * 20, h.rounds) << habit.name;
        all.Add(h);
    }
    std::printf("%s: %d matches, %d/%d round ends drawn (%.1f %%), longest match %.1f s\n", kind.c_str(), all.matches,
                all.draws, all.rounds, 100.0 * all.draws / std::max(all.rounds, 1), all.longest);
    EXPECT_GT(all.matches, 0);
    EXPECT_LE(all.draws * 20, all.rounds);
}

INSTANTIATE_TEST_SUITE_P(EveryPlayer, PlayerBalanceTest,
                         ::testing::Values("idle", "random gaps", "answering", "mashing every frame",
                                           "mashing every 0.1 s"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(BalanceTest, MirroredPressesFavourNeitherSide) {
    // Two players pressing on the same frames every 0.3, 0.5 or 1 s, from the stage's first frame or a
    // few frames on, each rhythm and start on two rounds in a row (the stage built in either order): each
    // side takes 40-60 % of the decided rounds (nobody scoring is as fair).
    const int offsets = Full() ? 240 : 120;
    for (const char* stage : {"S1-1", "S1-2", "S2-1", "S2-2", "S3-1", "S3-2", "S3-3"}) {
        int rounds = 0, blue = 0, red = 0, open = 0;
        for (int period : {18, 30, 60})
            for (int run = 0; run < 2 * offsets; ++run) {
                const int start = run / 2;
                SetInt("mode", 2);
                SetInt("PlayerOneScore", 0);
                SetInt("PlayerTwoScore", 0);
                FixedStepsFromZero();
                headless::ProcessValues{}.Restore();
                Open(stage);
                Step(start);
                int frame = 0;
                for (; Global::GameStart && frame < 30 * 60; ++frame) {
                    if (frame % period == 0) {
                        Fighter(true)->Push();
                        Fighter(false)->Push();
                    }
                    Step();
                }
                Seconds(0.2f);  // the round is scored
                ++rounds;
                if (Global::GameStart) ++open;
                blue += Int("PlayerOneScore");
                red += Int("PlayerTwoScore");
            }
        const int decided = blue + red;
        std::printf("mirrored presses on %s: %d rounds, blue won %d, red won %d, drawn %d, still standing %d\n", stage,
                    rounds, blue, red, rounds - decided - open, open);
        EXPECT_GE(rounds, 200);
        if (decided > 0) {
            EXPECT_GE(blue * 5, decided * 2) << stage;
            EXPECT_GE(red * 5, decided * 2) << stage;
        }
    }
}

}  // namespace ragdoll_duel::test
