// Every level is won by a steering plan at the pen's own values: keep a lane beside the track's centre
// line on the side its blocks leave free, steering as a player does, by dragging from the press point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/tests/PenFixture.h"

namespace pen_levels::test {
namespace {

using namespace platform;

struct RunResult {
    bool won = false, dead = false;
    int stars = 0;
    float z = 0;
};

// The plan: press in the middle of the lower screen, then each frame hold the finger off the press point
// by as much as the pen is off its lane a little ahead (the pen follows a held drag sideways).
class LevelsWin : public PenTest, public ::testing::WithParamInterface<int> {
protected:
    RunResult Play(int level, float lane) {
        RunResult r;
        LoadLive("PX" + std::to_string(level));
        Pen* pen = ThePen();
        // The pen's own values: a drag at depth 500, 5 ink a second (a full pen lasts 20 s).
        EXPECT_EQ(pen->apparentSwipeSpeed, 500);
        EXPECT_EQ(pen->decreaseFactor, 5);
        auto* spline = GameObject::Find("Path")->GetComponent<BezierSpline>();
        const float side = static_cast<float>(-BlockSide());
        const Vector2 pressAt(360, 300);
        runner().Press(pressAt);
        Step();
        for (int frame = 0; frame < 60 * 30 && !pen->dead && !pen->win; ++frame) {
            const Vector3 p = pen->transform()->position();
            const float ahead = p.z + pen->forwardSpeed * 0.1f;
            const float want = TrackX(*spline, ahead) + side * lane;
            const float drag = std::clamp((want - p.x) * 60.0f, -340.0f, 340.0f);
            runner().Move(Vector2(pressAt.x + drag, pressAt.y));
            Step();
        }
        runner().Release();
        r.won = pen->win;
        r.dead = pen->dead;
        r.z = pen->transform()->position().z;
        Seconds(1);
        r.stars = Store::GetInt("PX" + std::to_string(level) + "stars", 0);
        return r;
    }
};

TEST_P(LevelsWin, TheLevelIsWonWithThreeStarsByKeepingItsFreeLane) {
    const int level = GetParam();
    const RunResult r = Play(level, 1.3f);
    EXPECT_TRUE(r.won) << "PX" << level << (r.dead ? " dead" : " not at the finish") << " at z " << r.z;
    EXPECT_EQ(r.stars, 3) << "PX" << level;
    EXPECT_EQ(Store::GetInt("PX" + std::to_string(level), 0), r.won ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelsWin, ::testing::Range(1, 31));

}  // namespace
}  // namespace pen_levels::test
