// A stage plays the same, step for step, whatever scenes ran before it in the process: two players
// pressing on the same frames see the same fighters' motion on the first visit and on a later one.
#include <algorithm>
#include <vector>

#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

class ReplayTest : public DuelTest {
protected:
    // The stage as a match's first (entered from the mode menu, which restarts the stages' build
    // order), on a fresh clock, both players pressing every `period` frames: every part's position and
    // angle, frame by frame.
    std::vector<float> Play(const char* stage, int frames, int period) {
        Open("2PlayerModeMenu");
        SetInt("mode", 2);
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        FixedStepsFromZero();
        headless::ProcessValues{}.Restore();
        Time::ResetForTests();
        Random::InitState(7);
        Open(stage);
        std::vector<float> trace;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % period == 0)
                for (bool one : {true, false})
                    if (FighterController* f = Fighter(one)) f->Push();
            Step();
            for (bool one : {true, false}) {
                FighterController* f = Fighter(one);
                if (!f) continue;
                for (int i = 0; i < f->transform()->childCount() && i < 3; ++i) {
                    Transform* part = f->transform()->GetChild(i);
                    trace.push_back(part->position().x);
                    trace.push_back(part->position().y);
                    trace.push_back(part->eulerAngles().z);
                }
            }
        }
        return trace;
    }
    // The engine carries the fixed steps' leftover time across scene loads, so what ran before moves
    // the steps against the frames. A frame too far behind drops that backlog: a step this short
    // (twenty of them on the menu, then the rest dropped) starts the stage on none.
};

// The first frame at which two traces differ, or -1.
int FirstDifference(const std::vector<float>& a, const std::vector<float>& b, int perFrame) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return static_cast<int>(i) / perFrame;
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size())) / perFrame;
}

}  // namespace

TEST_F(ReplayTest, AStagePlayedAfterOtherScenesMovesExactlyAsOnItsFirstVisit) {
    constexpr int kFrames = 600, kPerFrame = 18;
    for (const char* stage : {"S1-2", "S2-2"}) {
        const std::vector<float> first = Play(stage, kFrames, 18);
        ASSERT_EQ(first.size(), static_cast<size_t>(kFrames * kPerFrame)) << stage;
        // Other stages and the menus in between, with contacts, ignored pairs and joints of their own.
        Play("S3-3", 300, 30);
        Open("1PlayerModeMenu");
        Play("S2-1", 200, 60);
        Open("PombleMainMenu");
        const std::vector<float> again = Play(stage, kFrames, 18);
        const int at = FirstDifference(first, again, kPerFrame);
        EXPECT_EQ(at, -1) << stage << " moved otherwise from frame " << at;
    }
}

}  // namespace ragdoll_duel::test
