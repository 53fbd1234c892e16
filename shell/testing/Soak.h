#pragma once
// A game's soak player: a headless player that plays whole games, carelessly, on purpose or at
// random, over many seeds, and as untidily as people (taps swept over the first frames after every
// state change, idle stretches, long holds, drags off the screen). The player drives the game; the
// watch judges what a player relies on: while in play something it can see moves (score, distance,
// turn, state) within a bound, a revive taken is followed by real play, and every game ends. Only
// tests include this header.
//
//   SoakOverSeeds("platform-jump", SoakSeeds(15), /*freezeSeconds=*/8.f, [&](SoakTurn& t) {
//       each frame: t.hand.Frame(stateSeen, stateKind, where);  // before the step
//                   t.watch.Frame(inPlay && !t.hand.idling(), progressValue);  // fixed 1/60 s frames
//       on a paid or watched revive: t.watch.ReviveTaken();
//       at the game over or a level's win: t.watch.Ended();
//   });
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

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
        if (reviving_ && !inPlay && afterRevive_ > 0.f) CloseRevive();
        if (!inPlay || !seen_ || progress != last_) {
            still_ = 0.f;
            last_ = progress;
            seen_ = inPlay;
            return;
        }
        still_ += dt_;
        if (still_ > freeze_ && !frozen_) {
            frozen_ = true;
            Fail("in play, nothing moved for " + std::to_string(freeze_) + " s (frame " + std::to_string(frames_) +
                 ", progress " + std::to_string(progress) + ")");
        }
    }
    void ReviveTaken() {
        // A revive still open (no frame out of play seen since) is judged now: each revive's play is its own.
        if (reviving_) CloseRevive();
        ++revivesTaken_;
        reviving_ = true;
        afterRevive_ = 0.f;
    }
    void Ended() {
        if (reviving_) CloseRevive();
        ended_ = true;
    }
    // A failure the player found that the watch cannot see (e.g. the stored best differs from the
    // number last shown); the first one is kept.
    void Fail(const std::string& why) {
        if (!why_.empty()) return;
        why_ = why;
        if (context_) why_ += " (" + context_() + ")";
    }
    // What the player was doing, added to the first failure when it is found (e.g. the hand's last taps).
    void SetContext(std::function<std::string()> context) { context_ = std::move(context); }

    bool frozen() const { return frozen_; }
    bool ended() const { return ended_; }
    bool ok() const { return why_.empty() && ended_; }
    int revivesTaken() const { return revivesTaken_; }
    int revivesPlayed() const { return revivesPlayed_; }
    int frames() const { return frames_; }
    std::string Why() const { return why_.empty() ? (ended_ ? "" : "the game never ended") : why_; }

    static constexpr float kRevivePlaySeconds = 2.f;

private:
    void CloseRevive() {
        if (afterRevive_ >= kRevivePlaySeconds) ++revivesPlayed_;
        else Fail("a revive gave only " + std::to_string(afterRevive_) + " s of play");
        reviving_ = false;
        afterRevive_ = 0.f;
    }
    float freeze_, dt_;
    float still_ = 0.f, afterRevive_ = 0.f;
    long long last_ = 0;
    bool seen_ = false, frozen_ = false, ended_ = false, reviving_ = false;
    int frames_ = 0, revivesTaken_ = 0, revivesPlayed_ = 0;
    std::string why_;
    std::function<std::string()> context_;
};

class SoakSweep;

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
    void Print(const std::string& what, const SoakSweep& sweep) const;
    void Print(const std::string& what) const;  // a player without the untidy hand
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

// The tap timings an untidy hand sweeps: every offset 0-8 frames after a state change the player
// sees (a landing, a revive, input coming back, a panel shown or closed), each with every length
// 1-4 frames. Each kind of state keeps its own cursor, so a rare change (a revive) walks the whole
// table over a game's runs as a common one (a landing) does. Lengths turn fastest: the first few
// revives already try long and short taps at the early offsets.
class SoakSweep {
public:
    static constexpr int kOffsets = 9, kLengths = 4;
    struct Tap {
        int offset, length;
    };
    Tap Next(long long kind) {
        int& at = cursor_[kind];
        const int i = at++ % (kOffsets * kLengths);
        const Tap t{i / kLengths, 1 + i % kLengths};
        ++byOffset_[t.offset];
        ++byLength_[t.length - 1];
        ++taps_;
        return t;
    }
    int taps() const { return taps_; }
    // "offsets tried 0-8, lengths 1-4, 312 swept taps": the ranges actually tried.
    std::string Summary() const {
        return "offsets tried " + Ranges(byOffset_.data(), kOffsets, 0) + ", lengths " +
               Ranges(byLength_.data(), kLengths, 1) + ", " + std::to_string(taps_) + " swept taps";
    }

private:
    static std::string Ranges(const int* n, int size, int first) {
        std::string out;
        for (int i = 0; i < size;) {
            if (n[i] == 0) {
                ++i;
                continue;
            }
            int j = i;
            while (j + 1 < size && n[j + 1] > 0) ++j;
            if (!out.empty()) out += ",";
            out += std::to_string(first + i);
            if (j > i) {
                out += '-';
                out += std::to_string(first + j);
            }
            i = j + 1;
        }
        return out.empty() ? "none" : out;
    }
    std::map<long long, int> cursor_;
    std::array<int, kOffsets> byOffset_{};
    std::array<int, kLengths> byLength_{};
    int taps_ = 0;
};

// An untidy hand on pointer 0: after every state change it taps with the sweep's next offset and
// length, and on request it idles, holds long or drags off the screen. The game's player calls
// Frame() once before each frame's step and leaves the pointer alone while busy().
class SoakHand {
public:
    explicit SoakHand(SoakSweep& sweep, uint64_t seed = 1) : sweep_(sweep), dice_{seed * 0x9E3779B97F4A7C15ULL + 1} {}

    // `state`: what the player sees, any number that changes when the state does; `kind`: which kind
    // of change it is (its sweep cursor); `tapAt`: where a swept tap lands. A change while the hand is
    // busy is passed over, and so is one within 1.5 s of a swept tap's release, which is that tap's
    // own doing (a hop landing): tapping again would chain hops, not follow the game. True when a swept
    // tap starts on this frame's change.
    bool Frame(long long state, long long kind, platform::Vector2 tapAt) {
        ++frame_;
        bool swept = false;
        ++sinceSwept_;
        if (seen_ && state != state_ && !busy() && sinceSwept_ > kSettleFrames) {
            swept = true;
            const SoakSweep::Tap t = sweep_.Next(kind);
            sinceSwept_ = -(t.offset + t.length);  // counted from the release
            if (recent_.size() == 3) recent_.erase(recent_.begin());
            recent_.push_back({frame_, kind, t});
            Press(t.offset, tapAt);
            Release(t.offset + t.length, tapAt);
        }
        seen_ = true;
        state_ = state;
        Apply();
        return swept;
    }
    // Frames with no state-change tap: a scripted gesture or an idle stretch is under way.
    bool busy() const { return !steps_.empty() || idleLeft_ > 0; }
    // The player does nothing at all: no tap, no gesture; the watch should not expect progress.
    bool idling() const { return idleLeft_ > 0; }
    void Idle(int frames) {
        Acted();
        idleLeft_ = std::max(idleLeft_, frames);
    }
    void Hold(platform::Vector2 at, int frames) {
        Acted();
        Press(0, at);
        Release(std::max(1, frames), at);
    }
    // Pressed at `from`, moved in even steps to `to` (off the screen when it lies outside) and let go there.
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames) {
        frames = std::max(1, frames);
        Acted();
        Press(0, from);
        for (int f = 1; f < frames; ++f) Move(f, from + (to - from) * (static_cast<float>(f) / frames));
        Release(frames, to);
    }
    // Now and then, in place of the player's own move: half a minute without touching, a hold of
    // 3-5 s, or a drag from `at` over an edge of the 720x1280 screen. True when one started.
    bool Untidy(platform::Vector2 at) {
        const float r = dice_.Range(0, 1);
        if (r < 0.01f) {
            Idle(30 * 60);
        } else if (r < 0.04f) {
            Hold(at, static_cast<int>(dice_.Range(3.f, 5.f) * 60));
        } else if (r < 0.07f) {
            const platform::Vector2 edges[] = {{-80, at.y}, {800, at.y}, {at.x, -80}, {at.x, 1360}};
            Drag(at, edges[dice_.Next() % 4], static_cast<int>(dice_.Range(10, 90)));
        } else {
            return false;
        }
        return true;
    }
    // The player did something of its own (a button tapped, the back key): the change that follows is
    // its doing, not a swept tap's, and is swept.
    void Acted() { sinceSwept_ = kSettleFrames + 1; }
    // Lets go of anything under way (before the player taps a button itself).
    void Cancel() {
        if (platform::Input::pointerHeld(0)) platform::Input::PointerUp(0);
        steps_.clear();
        idleLeft_ = 0;
    }
    // Forget the state seen: the next Frame() starts a fresh comparison (a new scene or run).
    void Forget() { seen_ = false; }
    // Names the kinds in messages ("revive taken" for kind 26).
    void NameKinds(std::function<std::string(long long)> name) { kindName_ = std::move(name); }
    // The last swept taps, for a failure's message: "revive taken: offset 1, length 4, 47 frames ago; ...".
    std::string Recent() const {
        std::string out;
        for (const Swept& r : recent_) {
            if (!out.empty()) out += "; ";
            out += (kindName_ ? kindName_(r.kind) : "kind " + std::to_string(r.kind)) + ": offset " +
                   std::to_string(r.tap.offset) + ", length " + std::to_string(r.tap.length) + ", " +
                   std::to_string(frame_ - r.frame) + " frames ago";
        }
        return out.empty() ? "no swept tap" : out;
    }

private:
    enum class Op { Down, Move, Up };
    struct Step {
        int in;  // frames from now
        Op op;
        platform::Vector2 at;
    };
    void Press(int in, platform::Vector2 at) { steps_.push_back({in, Op::Down, at}); }
    void Move(int in, platform::Vector2 at) { steps_.push_back({in, Op::Move, at}); }
    void Release(int in, platform::Vector2 at) { steps_.push_back({in, Op::Up, at}); }
    void Apply() {
        if (idleLeft_ > 0) --idleLeft_;
        for (auto it = steps_.begin(); it != steps_.end();) {
            if (it->in-- > 0) {
                ++it;
                continue;
            }
            if (it->op == Op::Down) platform::Input::PointerDown(0, it->at);
            else if (it->op == Op::Move) platform::Input::PointerMove(0, it->at);
            else platform::Input::PointerUp(0, it->at);
            it = steps_.erase(it);
        }
    }
    SoakSweep& sweep_;
    SoakDice dice_;
    std::vector<Step> steps_;
    long long state_ = 0;
    bool seen_ = false;
    static constexpr int kSettleFrames = 90;
    int idleLeft_ = 0, frame_ = 0, sinceSwept_ = kSettleFrames + 1;
    struct Swept {
        int frame;
        long long kind;
        SoakSweep::Tap tap;
    };
    std::vector<Swept> recent_;
    std::function<std::string(long long)> kindName_;
};

inline void SoakReport::Print(const std::string& what, const SoakSweep& sweep) const {
    std::printf("soak %s: runs %d, ended %d, frozen %d, failed %d, revives taken %d, played %d, %s\n", what.c_str(),
                runs, ended, frozen, failed, revivesTaken, revivesPlayed, sweep.Summary().c_str());
}

inline void SoakReport::Print(const std::string& what) const { Print(what, SoakSweep{}); }

// One run of a soak player: its policy, round (0, 1, ...), a seed distinct over the game's runs
// (round * 3 + policy + 1), a fresh watch, and the untidy hand, whose sweep carries on over the runs.
struct SoakTurn {
    SoakPolicy policy;
    int round;
    uint32_t seed;
    SoakWatch& watch;
    SoakHand& hand;
};

// Plays every policy over `rounds` rounds, each run on a fresh watch: play(turn). Each run must be
// ok; prints the tally and the sweep's offsets tried, and returns the tally.
template <class Play>
SoakReport SoakOverSeeds(const std::string& game, int rounds, float freezeSeconds, Play&& play) {
    SoakReport report;
    SoakSweep sweep;
    for (int round = 0; round < rounds; ++round)
        for (SoakPolicy p : kSoakPolicies) {
            const uint32_t seed = static_cast<uint32_t>(round * 3 + static_cast<int>(p) + 1);
            SCOPED_TRACE(::testing::Message()
                         << game << ", " << SoakPolicyName(p) << ", round " << round << ", seed " << seed);
            SoakWatch watch(freezeSeconds);
            SoakHand hand(sweep, seed);
            watch.SetContext([&hand] { return "last swept taps: " + hand.Recent(); });
            SoakTurn turn{p, round, seed, watch, hand};
            play(turn);
            hand.Cancel();
            EXPECT_TRUE(watch.ok()) << watch.Why();
            report.Add(watch);
        }
    report.Print(game, sweep);
    EXPECT_EQ(report.failed, 0);
    return report;
}

}  // namespace shell::testing
