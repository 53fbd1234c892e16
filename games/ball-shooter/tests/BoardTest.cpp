// Rows: the spawn table, the geometry of a row, the turn loop and the best turn score.
#include <algorithm>
#include <cmath>
#include <vector>

#include "games/ball-shooter/tests/BallFixture.h"

namespace ball_shooter::test {

using RT = RowsGenerator::RowObjectType;

TEST_F(BallTest, SpawnTableThresholds) {
    LoadBall();
    const RowsGenerator* gen = RowsGenerator::instance;
    struct Case {
        int draw;
        RT type;
    };
    for (Case c : std::vector<Case>{{0, RT::empty},
                                    {35, RT::empty},
                                    {36, RT::brick},
                                    {65, RT::brick},
                                    {66, RT::halfBrick},
                                    {79, RT::halfBrick},
                                    {80, RT::plusBonus},
                                    {88, RT::horizontalBouns},
                                    {93, RT::verticalBonus},
                                    {95, RT::bounceBonus},
                                    {97, RT::bounceBonus},
                                    {98, RT::coinBonus},
                                    {99, RT::coinBonus}})
        EXPECT_EQ(gen->TypeForDraw(c.draw), c.type) << "draw " << c.draw;
}

TEST_F(BallTest, RowCellsSitInSevenColumnsAtTheTop) {
    LoadBall();
    RowsGenerator* gen = RowsGenerator::instance;
    const float side = gen->brickSideSize();
    EXPECT_NEAR(side, (8.0f - 8 * 0.05f) / 7, 1e-4f);
    EXPECT_NEAR(gen->calculatedBrickScale.x, side, 1e-4f);  // the brick sprite is one unit wide
    Random::InitState(5);
    Row* row = AddRow();
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->transform()->position().y, 5.6f - side / 2 - 0.05f, 1e-4f);
    for (const Ref<RowObject>& o : row->rowObjects) {
        float i = (o->transform()->position().x - (-4.0f + side / 2 + 0.05f)) / (side + 0.05f);
        EXPECT_NEAR(i, std::round(i), 1e-3f);
        EXPECT_NEAR(o->transform()->localScale().x, side, 1e-4f);
    }
}

TEST_F(BallTest, TurnLoopOneRowPerVolley) {
    Store::SetInt("HIGHSCORE", 15);
    StartPlaying();
    // The first row comes with the state, without a shot, and scores 1.
    EXPECT_EQ(scores()->score, 1);
    EXPECT_EQ(Store::GetInt("LIFETIMESCORE"), 1);
    Seconds(2);
    EXPECT_EQ(rows()->rows.size(), 1u);
    // From here on each finished volley adds a row and the best is stored as it is passed.
    scores()->score = 15;
    for (int turn = 16; turn <= 18; ++turn) {
        Shoot();
        ASSERT_TRUE(StepUntil([] { return InFlight() > 0; }, 30));
        EXPECT_EQ(scores()->score, turn - 1);  // no row while balls fly
        ASSERT_TRUE(WaitVolleyOver());
        Step(3);
        EXPECT_EQ(scores()->score, turn);
        EXPECT_EQ(Store::GetInt("HIGHSCORE"), turn);
        Seconds(1);
    }
}

TEST_F(BallTest, RowEmptiness) {
    StartPlaying();
    auto filledRow = [this] {
        Row* r = AddRow();
        while (r->rowObjects.empty()) r = AddRow();
        return Ref<Row>(r);
    };
    // A row that never held anything stays.
    Ref<Row> never = Instantiate(Templates::Get("ball-shooter/Row"))->GetComponent<Row>();
    // A still row is removed once its last object is gone.
    Ref<Row> still = filledRow();
    // A moving row is removed only after its move-down ends.
    Ref<Row> moving = filledRow();
    moving->isScrollingDown = true;
    Step(2);  // their watch has seen them filled
    for (Row* r : {still.get(), moving.get()})
        for (const Ref<RowObject>& o : std::vector<Ref<RowObject>>(r->rowObjects)) o->DestroySelf();
    Step(3);
    EXPECT_TRUE(never);
    EXPECT_FALSE(still);
    ASSERT_TRUE(moving);
    moving->isScrollingDown = false;
    Step(3);
    EXPECT_FALSE(moving);
    EXPECT_TRUE(std::none_of(rows()->rows.begin(), rows()->rows.end(), [](const Ref<Row>& r) { return !r; }));
}

TEST_F(BallTest, ResetDuringMoveDownClearsTheBoard) {
    StartPlaying();
    Ref<Row> old = AddRow();
    Ref<Row> first = rows()->rows.front();
    old->isScrollingDown = true;
    gm()->ResetGame();
    Step(2);
    EXPECT_FALSE(old);
    EXPECT_FALSE(first);
    // Still in play: the restarted loop lays a fresh first row at once.
    ASSERT_EQ(rows()->rows.size(), 1u);
    EXPECT_EQ(scores()->score, 1);
}

}  // namespace ball_shooter::test
