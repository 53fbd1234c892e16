// The stick, the landing judgement, the walk, the flip and the fall.
#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/headless/ScriptUi.h"

namespace stick_bridge::test {

namespace {
// The stand ahead at the start: centre 7.8, width 3 (edges 6.3 and 9.3); its centre marker spans
// 7.65..7.95, the markers beside it 7.35..7.65 and 7.95..8.25.
struct Landing {
    float tipX;
    bool hit;
    int score;
    const char* popup;  // "" for a miss
};
const Landing kLandings[] = {
    {7.80f, true, 4, "perfect"}, {7.50f, true, 2, "great"}, {8.10f, true, 2, "great"},
    {6.70f, true, 1, "good"},    {9.00f, true, 1, "good"},  {5.50f, false, 0, ""},
    {10.50f, false, 0, ""},      {-2.64f, false, 0, ""},  // a stick of no length
};
}  // namespace

TEST_F(StickBridgeTest, LandingTableGivesTagScorePopupAndWalkTarget) {
    for (const Landing& row : kLandings) {
        SCOPED_TRACE(row.tipX);
        StartPlay();
        Movement* m = movement();
        const float standTarget = stand(0)->playerPosition->transform()->position().x - 0.8f;
        LayStick(row.tipX - kFootX);
        ASSERT_TRUE(TipDone());
        EXPECT_EQ(DataManager::score(), row.score);
        EXPECT_EQ(gm()->isGameOver, !row.hit);
        for (const char* popup : {"good", "great", "perfect"})
            EXPECT_EQ(Active(std::string("Canvas/InGamePanel/") + popup) != nullptr, std::string(popup) == row.popup)
                << popup;
        // The popup reads on the sky.
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        if (row.hit) {
            EXPECT_NEAR(m->targetPosition.x, standTarget, 1e-3);
            EXPECT_TRUE(HasText(std::to_string(row.score)));
            // He walks over, the course slides him back to his start and the next stick may grow.
            ASSERT_TRUE(StepUntil([&] { return m->canPlay; }, 300));
            Step(20);
            EXPECT_NEAR(hero()->transform()->position().x, m->playerOriginPosition.x, 0.05f);
        } else {
            EXPECT_NEAR(m->targetPosition.x, m->stickEndPosition->transform()->position().x, 1e-3);
        }
    }
}

TEST_F(StickBridgeTest, MissDropsTheHeroStoresScoreAndEndsAfterHalfASecond) {
    StartPlay();
    LayStick(kPerfectTip - kFootX);  // a perfect first crossing: 4 points
    ASSERT_TRUE(TipDone());
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 300));
    shell::GlobalValue::SetRecordSlot(3, 1);
    host().Clear();
    LayStick(0.5f);  // far too short for any next stand
    ASSERT_TRUE(TipDone());
    ASSERT_TRUE(gm()->isGameOver);
    ASSERT_TRUE(StepUntil([&] { return !movement()->canMovePlayer; }, 120));
    auto* body = hero()->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(movement()->playerCollider->enabled());
    EXPECT_EQ(Store::GetInt("lastSavedScore", -1), 4);
    Step(25);  // under 0.5 s
    EXPECT_EQ(Active("Canvas/GameOverPanel"), nullptr);
    EXPECT_FALSE(host().HasCall("show_Inter_Ad"));
    Step(10);
    EXPECT_NE(Active("Canvas/GameOverPanel"), nullptr);
    EXPECT_EQ(Active("Canvas/InGamePanel"), nullptr);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    shell::GlobalValue::ReloadRecord();
    EXPECT_EQ(shell::GlobalValue::RecordSlot(3), 0);
    // The hero falls, and no further input starts a stick.
    const float y = hero()->transform()->position().y;
    runner().Hold(Vector2(360, 300), 0.5f);
    EXPECT_LT(hero()->transform()->position().y, y - 0.5f);
    EXPECT_FALSE(movement()->canPlay);
}

TEST_F(StickBridgeTest, FlipIsRefusedAboveAStandAndAFlippedArrivalFalls) {
    StartPlay();
    Movement* m = movement();
    LayStick(kGoodTip - kFootX);
    ASSERT_TRUE(TipDone());
    ASSERT_FALSE(gm()->isGameOver);
    // Still above the start stand: the tap does not flip him.
    Tap(360, 300);
    Step();
    EXPECT_TRUE(m->canRotate);
    // Over the gap: the tap flips him under the stick.
    ASSERT_TRUE(StepUntil([&] { return hero()->transform()->position().x > -2.0f; }, 120));
    Tap(360, 300);
    Step();
    EXPECT_FALSE(m->canRotate);
    Step(2);
    EXPECT_NEAR(hero()->transform()->position().y, Movement::kFlippedY, 1e-3);
    // Flipped into the next stand's side: he stops where he is and falls.
    ASSERT_TRUE(StepUntil([&] { return gm()->stopMovement; }, 120));
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_LT(hero()->transform()->position().x, m->targetPosition.x - 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 120));
}

TEST_F(StickBridgeTest, FlippingTwiceArrivesUpright) {
    StartPlay();
    Movement* m = movement();
    LayStick(kPerfectTip - kFootX);
    ASSERT_TRUE(TipDone());
    ASSERT_TRUE(StepUntil([&] { return hero()->transform()->position().x > -2.2f; }, 120));
    Tap(360, 300);
    Step(3);
    Tap(360, 300);
    Step();
    EXPECT_TRUE(m->canRotate);
    ASSERT_TRUE(StepUntil([&] { return m->canPlay; }, 300));
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_EQ(DataManager::score(), 4);
}

}  // namespace stick_bridge::test
