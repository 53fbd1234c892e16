// Ink, the HUD, lines that stop at a contact, and what starts the level.
#include "games/water-glass/DynamicParticle.h"
#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/physics2d/BoxCollider2D.h"

namespace water_glass::testing {

TEST_F(WaterGlassTest, InkPercentAndHudStarsFollowTheLengthDrawn) {
    RegisterField();
    struct Case {
        float length;
        const char* text;
        bool star3, star2, star1;
    } cases[] = {
        {12, "52 %", false, true, true},    // one 12-unit segment
        {6.25f, "75 %", true, true, true},  // 75 still shows three
        {6.5f, "74 %", false, true, true},  // 74 hides the third
        {19, "24 %", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Load("wg-field"));
        Step();
        Draw({{-c.length / 2, 0}, {c.length / 2, 0}}, 100);  // one move: one segment
        EXPECT_TRUE(HasText(c.text));
        EXPECT_EQ(Active("Canvas/Star3") != nullptr, c.star3);
        EXPECT_EQ(Active("Canvas/Star2") != nullptr, c.star2);
        EXPECT_EQ(Active("Canvas/Star1") != nullptr, c.star1);
        ASSERT_EQ(gm()->listLine.size(), 1u);
    }
}

TEST_F(WaterGlassTest, HoldingStillAddsNoPointAndSpendsNoInk) {
    RegisterField();
    ASSERT_TRUE(Load("wg-field"));
    Step();
    runner().Press(ScreenOf({0, 0}));
    Step();
    runner().Move(ScreenOf({2, 0}));
    Step();
    float ink = gm()->Ink();
    size_t points = gm()->listPoint.size();
    Step(30);
    EXPECT_FLOAT_EQ(gm()->Ink(), ink);
    EXPECT_EQ(gm()->listPoint.size(), points);
}

TEST_F(WaterGlassTest, ALineStoppedByABoxEndsBeforeItAndBecomesAHeavyBody) {
    RegisterField([] {
        content::Block({.name = "Box", .pos = {3, 0}, .size = {1, 4}});
        content::Block({.name = "Floor", .pos = {0, -3}, .size = {12, 1}});
    });
    ASSERT_TRUE(Load("wg-field"));
    Step();
    runner().Press(ScreenOf({-3, 0}));
    Step();
    for (float x = -2.5f; x <= 4.01f; x += 0.5f) {
        runner().Move(ScreenOf({x, 0}));
        Step();
    }
    GameObject* line = GameObject::Find("Line");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(gm()->listLine.size(), 1u);
    EXPECT_TRUE(gm()->stopHolding);
    // The point that would reach the box is gone; the renderer holds the same points.
    auto* lr = line->GetComponent<LineRenderer>();
    ASSERT_EQ(lr->positionCount(), static_cast<int>(gm()->listPoint.size()));
    EXPECT_LT(gm()->listPoint.back().x, 2.5f);
    // Every segment collides, and the body weighs 500 times its colliders' own mass.
    float area = 0;
    int segments = 0;
    for (Transform* ch : line->transform()->children()) {
        auto* box = ch->gameObject()->GetComponent<BoxCollider2D>();
        if (!box || ch->gameObject()->isPendingDestroy()) continue;
        ++segments;
        EXPECT_TRUE(box->enabled());
        area += box->size().x * box->size().y;
    }
    EXPECT_EQ(segments, static_cast<int>(gm()->listPoint.size()) - 1);
    auto* rb = line->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_NEAR(rb->mass(), 500 * area, 500 * area * 1e-3f);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    EXPECT_EQ(gm()->clickCont, 1);
    // It falls onto the floor and stays there.
    Step(120);
    Vector3 p = line->transform()->position();
    EXPECT_LT(p.y, -1.0f);
    EXPECT_GT(p.y, -2.7f);
    // Lifting the finger afterwards does nothing more.
    runner().Release();
    Step();
    EXPECT_EQ(gm()->listLine.size(), 1u);
}

// Drops stop a line like any other collider that is not the line's own.
TEST_F(WaterGlassTest, ALineStopsAtAWaterDropAndAtAGasDrop) {
    RegisterField();
    for (auto state : {DynamicParticle::WATER, DynamicParticle::GAS}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(Load("wg-field"));
        Step();
        DynamicParticle* drop = DynamicParticle::Spawn({1, 0}, {0, 0}, 3, state, nullptr);
        ASSERT_NE(drop, nullptr);
        drop->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);  // it waits in the way
        Draw({{-2, 0}, {3, 0}}, 0.2f);
        EXPECT_TRUE(gm()->stopHolding);
        ASSERT_EQ(gm()->listLine.size(), 1u);
        EXPECT_LT(gm()->listPoint.back().x, 1.0f);
    }
}

// Past the pen's 25 units the line grows no more, the ink stays at 0 and release still finishes the line.
TEST_F(WaterGlassTest, DrawingPastTheInkStopsTheLineAndLeavesTheInkAtZero) {
    RegisterField();
    ASSERT_TRUE(Load("wg-field"));
    Step();
    // A zigzag of 30 units across the open field, a step of 0.5 a frame.
    std::vector<Vector2> path;
    for (int i = 0; i <= 6; ++i) path.push_back({i % 2 ? 2.5f : -2.5f, 6.0f - 2.0f * i});
    runner().Press(ScreenOf(path[0]));
    Step(2);
    float drawn = 0;
    size_t pointsAtEmpty = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        Vector2 a = path[i - 1], b = path[i];
        int n = static_cast<int>(glm::length(b - a) / 0.5f);
        for (int k = 1; k <= n; ++k) {
            runner().Move(ScreenOf(a + (b - a) * (float(k) / n)));
            Step();
            drawn += glm::length(b - a) / n;
            if (pointsAtEmpty == 0 && gm()->Ink() <= 0) pointsAtEmpty = gm()->listPoint.size();
        }
    }
    ASSERT_GT(drawn, 26.0f);
    ASSERT_GT(pointsAtEmpty, 0u);
    EXPECT_EQ(gm()->listPoint.size(), pointsAtEmpty);  // nothing added once the ink ran out
    EXPECT_FLOAT_EQ(gm()->Ink(), 0.0f);
    EXPECT_EQ(gm()->PenPercent->text, "0 %");
    float length = 0;
    for (size_t i = 1; i < gm()->listPoint.size(); ++i)
        length += glm::length(gm()->listPoint[i] - gm()->listPoint[i - 1]);
    EXPECT_LE(length, GameManager2::kInkLength + 0.5f);  // at most the step that emptied the pen
    EXPECT_FALSE(Active("Canvas/Star1"));
    runner().Release();
    Step();
    ASSERT_EQ(gm()->listLine.size(), 1u);
    EXPECT_FLOAT_EQ(gm()->Ink(), 0.0f);
    EXPECT_EQ(gm()->PenPercent->text, "0 %");
    // A new press draws nothing more.
    Draw({{-2, -5}, {2, -5}}, 0.5f);
    EXPECT_EQ(gm()->listLine.size(), 1u);
}

TEST_F(WaterGlassTest, ALineStoppedAtItsFirstSegmentIsRemovedButStartsTheLevel) {
    RegisterField([] { content::Block({.name = "Box", .pos = {3, 0}, .size = {1, 4}}); });
    ASSERT_TRUE(Load("wg-field"));
    Step();
    runner().Press(ScreenOf({1.8f, 0}));
    Step(2);
    runner().Move(ScreenOf({2.6f, 0}));
    Step();
    Step();
    EXPECT_EQ(GameObject::Find("Line"), nullptr);
    EXPECT_TRUE(gm()->listLine.empty());
    EXPECT_EQ(gm()->clickCont, 1);
    runner().Release();
    Step();
    EXPECT_TRUE(gm()->listLine.empty());
}

TEST_F(WaterGlassTest, ATapWithoutMovingOpensTheTaps) {
    ASSERT_TRUE(Load("4"));
    Step(2);
    auto* tap = GameObject::FindWithTag("Interactive")->GetComponent<ParticleGenerator>();
    EXPECT_FALSE(tap->enabled());
    Tap(360, 900);
    EXPECT_EQ(gm()->clickCont, 1);
    EXPECT_TRUE(tap->enabled());
    EXPECT_EQ(GameObject::Find("Line"), nullptr);
    Step(30);
    EXPECT_GT(Drops(), 20);
}

TEST_F(WaterGlassTest, APressOnAButtonDrawsNothing) {
    ASSERT_TRUE(Load("4"));
    Step(2);
    GameObject* bar = Active("Canvas/PenCapacity");
    ASSERT_NE(bar, nullptr);
    Vector2 at = static_cast<RectTransform*>(bar->transform())->ScreenCenter();
    runner().Press(at);
    Step();
    for (int i = 1; i <= 20; ++i) {
        runner().Move(at + Vector2(0, -30.0f * i));
        Step();
    }
    runner().Release();
    Step();
    EXPECT_TRUE(gm()->listLine.empty());
    EXPECT_EQ(gm()->clickCont, 0);
    EXPECT_FLOAT_EQ(gm()->Ink(), 1.0f);
}

}  // namespace water_glass::testing
