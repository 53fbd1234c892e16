// The soak watch and the untidy hand on their own: what they call a freeze, a short revive and a
// swept tap, with scripted frames in place of a game.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/TestSupport.h"
#include "shell/testing/Soak.h"

namespace shell::testing {
namespace {

constexpr float kFreeze = 1.f;  // one second: 60 frames

struct Stretch {
    int frames;
    bool inPlay;
    long long progress;
};
void Play(SoakWatch& w, const std::vector<Stretch>& stretches) {
    for (const Stretch& s : stretches)
        for (int i = 0; i < s.frames; ++i) w.Frame(s.inPlay, s.progress);
}

TEST(SoakWatchTest, ANumberStandingStillInPlayPastTheBoundIsAFreezeWhateverItsValue) {
    struct Row {
        const char* what;
        std::vector<Stretch> frames;
        bool frozen;
    } rows[] = {
        {"stuck at 0 from the start", {{90, true, 0}}, true},
        {"moves, then sticks at a non-zero value", {{10, true, 0}, {10, true, 3}, {90, true, 5}}, true},
        {"sticks at a negative value", {{10, true, 2}, {90, true, -7}}, true},
        {"moves every half second", {{30, true, 1}, {30, true, 2}, {30, true, 3}, {30, true, 4}}, false},
        {"stands still only out of play", {{10, true, 4}, {200, false, 4}, {30, true, 4}}, false},
        {"still just under the bound, twice, split by a panel", {{55, true, 6}, {5, false, 6}, {55, true, 6}}, false},
        {"still past the bound after a panel", {{30, true, 6}, {5, false, 6}, {70, true, 6}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SoakWatch w(kFreeze);
        Play(w, r.frames);
        w.Ended();
        EXPECT_EQ(w.frozen(), r.frozen) << w.Why();
        EXPECT_EQ(w.ok(), !r.frozen) << w.Why();
        if (r.frozen) {
            EXPECT_NE(w.Why().find("nothing moved"), std::string::npos) << w.Why();
        }
    }
}

TEST(SoakWatchTest, EachReviveIsJudgedByThePlayThatFollowsItAlone) {
    struct Row {
        const char* what;
        int firstPlay, secondPlay;  // frames in play after each revive (2 s needed: 120)
        bool panelBetween;          // a frame out of play between the revives
        int played;
        const char* why;  // "" when the run is fine
    } rows[] = {
        {"two full revives", 180, 180, true, 2, ""},
        {"a long first revive, a second with almost no play", 180, 12, true, 1, "a revive gave only 0.2"},
        {"a short first revive", 30, 180, true, 1, "a revive gave only 0.5"},
        {"a second revive taken before the first left play", 30, 180, false, 1, "a revive gave only 0.5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SoakWatch w(30.f);
        Play(w, {{60, true, 1}, {20, false, 1}});
        w.ReviveTaken();
        Play(w, {{5, false, 1}, {r.firstPlay, true, 2}});
        if (r.panelBetween) Play(w, {{20, false, 2}});
        w.ReviveTaken();
        Play(w, {{5, false, 2}, {r.secondPlay, true, 3}, {20, false, 3}});
        w.Ended();
        EXPECT_EQ(w.revivesTaken(), 2);
        EXPECT_EQ(w.revivesPlayed(), r.played);
        EXPECT_EQ(w.ok(), std::string(r.why).empty()) << w.Why();
        EXPECT_EQ(w.Why().rfind(r.why, 0), 0u) << w.Why();
    }
}

// The hand taps once per state change, at the sweep's offset and for its length, and over 36 changes
// of one kind tries every offset 0-8 with every length 1-4. A change soon after its own tap (a hop
// landing) gets none.
class SoakHandTest : public platform::headless::EngineTest {
protected:
    // Steps `frames` frames showing `state`; the frames (from the first) at which the pointer went down and up.
    std::pair<int, int> Show(SoakHand& hand, long long state, int frames) {
        int downAt = -1, upAt = -1;
        for (int frame = 0; frame < frames; ++frame) {
            hand.Frame(state, 7, platform::Vector2(360, 640));
            const bool held = platform::Input::pointerHeld(0);
            if (held && downAt < 0) downAt = frame;
            if (!held && downAt >= 0 && upAt < 0) upAt = frame;
            Step(1);
        }
        return {downAt, upAt};
    }
};

TEST_F(SoakHandTest, EveryStateChangeGetsTheNextSweptTap) {
    SoakSweep sweep;
    SoakHand hand(sweep);
    Show(hand, 0, 1);
    std::vector<std::pair<int, int>> seen;  // (offset, length) measured on the pointer
    for (long long state = 1; state <= 36; ++state) {
        const auto [downAt, upAt] = Show(hand, state, 110);
        ASSERT_GE(downAt, 0) << "change " << state;
        ASSERT_GT(upAt, downAt) << "change " << state;
        seen.emplace_back(downAt, upAt - downAt);
        EXPECT_FALSE(hand.busy());
    }
    for (int offset = 0; offset < SoakSweep::kOffsets; ++offset)
        for (int length = 1; length <= SoakSweep::kLengths; ++length) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(offset, length)), seen.end())
                << "offset " << offset << ", length " << length;
        }
    EXPECT_EQ(sweep.Summary(), "offsets tried 0-8, lengths 1-4, 36 swept taps");

    // A change 20 frames after the tap's release: no tap; one after the settle: the next tap.
    Show(hand, 100, 30);
    EXPECT_EQ(Show(hand, 101, 110).first, -1);
    EXPECT_EQ(Show(hand, 102, 20).first, 0);
}

}  // namespace
}  // namespace shell::testing
