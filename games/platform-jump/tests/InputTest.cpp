// The finger right after the game hands input back: a revive, a landing, a hop back onto the stage.
#include <algorithm>
#include <tuple>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace platform_jump::test {

using namespace platform;

namespace {
const Vector2 kFinger(360, 640);
}  // namespace

// From the menu, as a player comes in: the figure on the first stage, ready to charge.
class FingerTest : public JumpTest {
protected:
    void StartFromTheMenu(int seed) {
        Random::InitState(static_cast<uint64_t>(seed));
        ASSERT_TRUE(Load("StartJump"));
        Step();
        ASSERT_TRUE(TapObject("Canvas/StartGame"));
        Seconds(1);
        ASSERT_TRUE(player() && player()->_enableInput);
    }
    // The finger down for some frames, then up; the frame of the release is stepped.
    void PressFor(int frames) {
        Input::PointerDown(0, kFinger);
        Step(frames);
        Input::PointerUp(0, kFinger);
        Step();
    }
};

// A paid revive, then a press one or two frames after it (input still off) released a few frames
// later: nothing jumps, so the figure stays on the stage it was put back on, the result does not come,
// and the run plays on from there.
class TapAfterReviveTest : public FingerTest, public ::testing::WithParamInterface<std::tuple<int, bool, int, int>> {};

TEST_P(TapAfterReviveTest, PlaysOnFromTheStageItWasPutBackOn) {
    const auto [seed, video, pressAfter, holdFrames] = GetParam();
    Store::SetInt("Coin", 5000);
    UseVideo(video);
    StartFromTheMenu(seed);
    Player* p = player();
    PressFor(200);  // far past the target: a fall
    Seconds(3);
    ASSERT_TRUE(PanelActive("RelifePanel"));
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    if (video) {
        EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "15"));
        HostAnswer("GetVideoCallback", "true");
        Step();
    }
    ASSERT_FALSE(PanelActive("RelifePanel"));
    Step(pressAfter);
    PressFor(holdFrames);
    Seconds(4);
    EXPECT_FALSE(PanelActive("RankPanel"));
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_TRUE(StandsOn(p, p->Stage.get()));
    EXPECT_EQ(TextAt("TotalScoreText"), "0");
    EXPECT_EQ(Store::GetInt("Coin"), video ? 5000 : 4800);
    // What was paid for: play goes on, and an aimed charge scores.
    Jump(HoldFor(p));
    EXPECT_EQ(TextAt("TotalScoreText"), std::to_string(p->_lastReward));
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_FALSE(PanelActive("RankPanel"));
}

INSTANTIATE_TEST_SUITE_P(SeedsWaysAndTimings, TapAfterReviveTest,
                         ::testing::Combine(::testing::Values(7, 41, 47, 52, 55, 60), ::testing::Bool(),
                                            ::testing::Values(1, 2), ::testing::Values(3, 4)));

// Seed 7: a first hold of 82 frames lands on the next stage's centre; a one-frame tap some frames after
// its release hops the figure back onto that stage. At every delay the figure answers the finger after
// each landing, also once it has stood still for seconds.
class QuickHopTest : public FingerTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuickHopTest, InputComesBackAfterEveryLanding) {
    StartFromTheMenu(7);
    Step(2);
    Player* p = player();
    PressFor(82);
    Step(GetParam() - 1);
    ASSERT_EQ(TextAt("TotalScoreText"), "2");
    GameObject* stage = p->_currentStage.get();
    runner().Tap(kFinger);
    float top = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            top = std::max(top, p->transform()->position().y);
            return p->_enableInput || p->gameOver;
        },
        300));
    EXPECT_GT(top, 0.5f) << "the tap did not hop";
    EXPECT_EQ(p->_currentStage.get(), stage);
    for (int landing = 1; landing <= 3; ++landing) {
        SCOPED_TRACE(landing);
        Seconds(3);
        EXPECT_TRUE(StandsOn(p, p->_currentStage.get()));
        const std::string before = TextAt("TotalScoreText");
        Jump(HoldFor(p));
        EXPECT_NE(TextAt("TotalScoreText"), before) << "the charge did not reach the next stage";
        EXPECT_FALSE(PanelActive("RelifePanel"));
    }
}

INSTANTIATE_TEST_SUITE_P(TapDelays, QuickHopTest, ::testing::Values(54, 55, 56, 90, 110));

}  // namespace platform_jump::test
