#include <gtest/gtest.h>

#include "platform/ui/ScreenEffectMath.h"

using namespace platform;
using namespace platform::ScreenEffect;

TEST(ScreenEffectMath, OffScreenPointsSitJustOutsideEachSideAndKeepTheOtherCoordinate) {
    const Vector2 parent{720, 1280}, own{200, 100}, keep{30, -40};
    struct Case {
        Side side;
        Vector2 want;
    };
    const Case cases[] = {
        {Side::Top, {30, 690}}, {Side::Bottom, {30, -690}}, {Side::Left, {-460, -40}}, {Side::Right, {460, -40}}};
    for (const Case& c : cases) {
        EXPECT_EQ(OffScreenPoint(c.side, parent, own, keep), c.want) << static_cast<int>(c.side);
        // The overshoot lies past the target, away from the side the element enters from.
        Vector2 over = Overshoot(c.side, keep, 25);
        EXPECT_NEAR(Vec::Distance(over, keep), 25, 1e-4f);
        EXPECT_LT(Vec::Distance(over, c.want), Vec::Distance(keep, c.want) + 25.0f + 1e-3f);
        EXPECT_GT(Vec::Distance(over, c.want), Vec::Distance(keep, c.want));
    }
}

TEST(ScreenEffectMath, DilateGrowsPastTheSizeAndLandsExactlyBackOnIt) {
    Vector2 scale{0, 0};
    bool peak = false;
    int steps = 0;
    bool settled = false;
    while (!settled && steps < 100) {
        settled = Dilate(scale, {1, 1}, 0.2f, 0.1f, peak);
        ++steps;
        if (!peak) {
            EXPECT_LE(scale.x, 1.2f);
        }
    }
    EXPECT_TRUE(settled);
    EXPECT_TRUE(peak);
    EXPECT_EQ(scale, Vector2(1, 1));
    // The step is a distance in the xy plane: 1.2 * sqrt(2) up in 17 steps, 0.2 * sqrt(2) down in 3.
    EXPECT_EQ(steps, 17 + 3);
}
