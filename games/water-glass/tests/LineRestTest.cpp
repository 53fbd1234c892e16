// A drawn line resting on the level's posts stays on them under the pour: a seeded drawing whose
// line used to sink into its posts and then leap off them in one step.
#include <cmath>

#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace water_glass::testing {

TEST_F(WaterGlassTest, HintLineOnItsPostsStaysPutUnderThePour) {
    Random::InitState(7919);
    ASSERT_TRUE(Load("43"));
    Step(3);
    Draw(content::Layout(43).hint, 0.07f);
    ASSERT_EQ(gm()->listLine.size(), 1u);
    GameObject* line = gm()->listLine[0].get();
    ASSERT_NE(line, nullptr);
    auto* rb = line->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    Step(10);  // the line settles on its posts
    Vector2 p0 = rb->position();
    float r0 = rb->rotation();
    float worstMove = 0, worstTurn = 0;
    Vector2 prev = p0;
    for (int f = 0; f < 140; ++f) {
        Step();
        Vector2 p = rb->position();
        worstMove = std::max(worstMove, glm::length(p - prev));
        worstTurn = std::max(worstTurn, std::fabs(rb->rotation() - r0));
        prev = p;
    }
    EXPECT_LT(glm::length(prev - p0), 0.05f);
    EXPECT_LT(worstMove, 0.05f);
    EXPECT_LT(worstTurn, 1.0f);
}

}  // namespace water_glass::testing
