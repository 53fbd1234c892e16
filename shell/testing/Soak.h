#pragma once
// Bookkeeping for a game's soak player: a headless player that plays whole games, carelessly or on
// purpose, over many seeds. The player drives the game; the watch judges what a player relies on:
// while in play something it can see moves (score, distance, turn, state) within a bound, a revive
// taken is followed by real play, and every game ends. Only tests include this header.
//
//   shell::testing::SoakWatch watch(/*freezeSeconds=*/8.f);
//   for each frame: watch.Frame(inPlay, progressValue);   // fixed 1/60 s frames
//   on a paid or watched revive: watch.ReviveTaken();
//   at the game over or a level's win: watch.Ended();
//   EXPECT_FALSE(watch.frozen()) << watch.Why();
//   report.Add(watch); ... report.Print("ball-shooter");
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace shell::testing {

class SoakWatch {
public:
    explicit SoakWatch(float freezeSeconds, float frameSeconds = 1.f / 60.f)
        : freeze_(freezeSeconds), dt_(frameSeconds) {}

    // One frame. inPlay: the game is in play and takes input (not paused, no panel). progress: any
    // number the player sees move while the game goes on; a change of it counts as progress.
    void Frame(bool inPlay, long long progress) {
        ++frames_;
        if (reviving_ && inPlay) afterRevive_ += dt_;
        if (reviving_ && !inPlay && afterRevive_ > 0.f) {
            if (afterRevive_ >= kRevivePlaySeconds) ++revivesPlayed_;
            else if (why_.empty()) why_ = "a revive gave only " + std::to_string(afterRevive_) + " s of play";
            reviving_ = false;
        }
        if (!inPlay || !seen_ || progress != last_) {
            still_ = 0.f;
            last_ = progress;
            seen_ = inPlay;
            return;
        }
        still_ += dt_;
        if (still_ > freeze_ && !frozen_) {
            frozen_ = true;
            if (why_.empty())
                why_ = "in play, nothing moved for " + std::to_string(freeze_) + " s (frame " +
                       std::to_string(frames_) + ", progress " + std::to_string(progress) + ")";
        }
    }
    void ReviveTaken() {
        ++revivesTaken_;
        reviving_ = true;
        afterRevive_ = 0.f;
    }
    void Ended() {
        if (reviving_) {
            if (afterRevive_ >= kRevivePlaySeconds) ++revivesPlayed_;
            else if (why_.empty()) why_ = "a revive gave only " + std::to_string(afterRevive_) + " s of play";
            reviving_ = false;
        }
        ended_ = true;
    }
    // A failure the player found that the watch cannot see (e.g. the stored best differs from the
    // number last shown); the first one is kept.
    void Fail(const std::string& why) {
        if (why_.empty()) why_ = why;
    }

    bool frozen() const { return frozen_; }
    bool ended() const { return ended_; }
    bool ok() const { return why_.empty() && ended_; }
    int revivesTaken() const { return revivesTaken_; }
    int revivesPlayed() const { return revivesPlayed_; }
    int frames() const { return frames_; }
    std::string Why() const { return why_.empty() ? (ended_ ? "" : "the game never ended") : why_; }

    static constexpr float kRevivePlaySeconds = 2.f;

private:
    float freeze_, dt_;
    float still_ = 0.f, afterRevive_ = 0.f;
    long long last_ = 0;
    bool seen_ = false, frozen_ = false, ended_ = false, reviving_ = false;
    int frames_ = 0, revivesTaken_ = 0, revivesPlayed_ = 0;
    std::string why_;
};

// The per-game tally the soak players print: runs, ended, frozen, revives taken and played.
struct SoakReport {
    int runs = 0, ended = 0, frozen = 0, failed = 0, revivesTaken = 0, revivesPlayed = 0;
    void Add(const SoakWatch& w) {
        ++runs;
        ended += w.ended() ? 1 : 0;
        frozen += w.frozen() ? 1 : 0;
        failed += w.ok() ? 0 : 1;
        revivesTaken += w.revivesTaken();
        revivesPlayed += w.revivesPlayed();
    }
    void Print(const std::string& what) const {
        std::printf("soak %s: runs %d, ended %d, frozen %d, failed %d, revives taken %d, played %d\n", what.c_str(),
                    runs, ended, frozen, failed, revivesTaken, revivesPlayed);
    }
};

// How many seeds a soak test plays: its own default (a quarter of it, at least two, in the sanitizer
// build, which runs many times slower), or CG_SOAK_SEEDS for a longer run by hand.
inline int SoakSeeds(int byDefault) {
    if (const char* s = std::getenv("CG_SOAK_SEEDS")) {
        int n = std::atoi(s);
        if (n > 0) return n;
    }
#if defined(__SANITIZE_ADDRESS__)
    return byDefault / 4 > 2 ? byDefault / 4 : 2;
#else
    return byDefault;
#endif
}

// The ways most soak players play: wildly, with care, or at random moments and places.
enum class SoakPolicy { Careless, Purposeful, Random };
inline constexpr SoakPolicy kSoakPolicies[] = {SoakPolicy::Careless, SoakPolicy::Purposeful, SoakPolicy::Random};
inline const char* SoakPolicyName(SoakPolicy p) {
    return p == SoakPolicy::Careless ? "careless" : p == SoakPolicy::Purposeful ? "purposeful" : "random";
}

// The player's own dice, apart from the game's random numbers, so a policy's choices do not move the
// game's draws.
struct SoakDice {
    uint64_t s;
    uint32_t Next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 10001) / 10000.f; }
    bool Chance(float p) { return Range(0, 1) < p; }
};

// Plays every policy over `rounds` rounds, each run on a fresh watch with its own seed (1, 2, 3, ...):
// play(policy, round, seed, watch). Each run must be ok; prints the tally and returns it.
template <class Play>
SoakReport SoakOverSeeds(const std::string& game, int rounds, float freezeSeconds, Play&& play) {
    SoakReport report;
    for (int round = 0; round < rounds; ++round)
        for (SoakPolicy p : kSoakPolicies) {
            const uint32_t seed = static_cast<uint32_t>(round * 3 + static_cast<int>(p) + 1);
            SCOPED_TRACE(::testing::Message() << game << ", " << SoakPolicyName(p) << ", seed " << seed);
            SoakWatch watch(freezeSeconds);
            play(p, round, seed, watch);
            EXPECT_TRUE(watch.ok()) << watch.Why();
            report.Add(watch);
        }
    report.Print(game);
    EXPECT_EQ(report.failed, 0);
    return report;
}

// Plays each policy in turn over seeds 1..seeds, each run on a fresh watch: play(policy, seed, watch),
// which seeds the game from the two. Each run must be ok; prints the tally and returns it.
template <class Play>
SoakReport SoakPoliciesInTurn(const std::string& game, int seeds, float freezeSeconds, Play&& play) {
    SoakReport report;
    for (SoakPolicy p : kSoakPolicies)
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << game << ", " << SoakPolicyName(p) << ", seed " << seed);
            SoakWatch watch(freezeSeconds);
            play(p, seed, watch);
            EXPECT_TRUE(watch.ok()) << watch.Why();
            report.Add(watch);
        }
    report.Print(game);
    return report;
}

}  // namespace shell::testing
