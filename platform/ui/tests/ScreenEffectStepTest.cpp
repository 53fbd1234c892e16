// The per-frame steps shared by the screen-transition kits: the fade and the two-phase slide.
#include <gtest/gtest.h>

#include "platform/ui/ScreenEffectMath.h"

namespace platform {
namespace {

TEST(ScreenEffectStep, FadeLandsExactlyOnItsTarget) {
    float a = 0;
    EXPECT_FALSE(ScreenEffect::FadeStep(a, 0.8f, 0.3f));
    EXPECT_FLOAT_EQ(a, 0.3f);
    EXPECT_FALSE(ScreenEffect::FadeStep(a, 0.8f, 0.3f));
    EXPECT_TRUE(ScreenEffect::FadeStep(a, 0.8f, 0.3f));
    EXPECT_EQ(a, 0.8f);
    EXPECT_TRUE(ScreenEffect::FadeStep(a, 0.8f, 0.3f));  // stays
    float b = 1;
    EXPECT_TRUE(ScreenEffect::FadeStep(b, 0, 5));
    EXPECT_EQ(b, 0.0f);
}

TEST(ScreenEffectStep, SlidePassesThePeakThenSettles) {
    Vector2 p(-500, 0);
    bool peak = false;
    int calls = 0;
    bool landed = false;
    while (!landed && calls < 100) {
        landed = ScreenEffect::SlideStep(p, Vector2(30, 0), Vector2(0, 0), 100, 10, peak);
        ++calls;
        if (!peak) {
            EXPECT_LE(p.x, 30.0f);
        }
    }
    EXPECT_TRUE(landed);
    EXPECT_TRUE(peak);
    EXPECT_EQ(p, Vector2(0, 0));
    EXPECT_EQ(calls, 6 + 3);  // 530 at 100 a call, then 30 at 10
    // No overshoot: the peak is the rest, reached, then one call to land.
    Vector2 q(0, -50);
    bool reached = false;
    EXPECT_FALSE(ScreenEffect::SlideStep(q, Vector2(0, 0), Vector2(0, 0), 100, 10, reached));
    EXPECT_TRUE(reached);
    EXPECT_TRUE(ScreenEffect::SlideStep(q, Vector2(0, 0), Vector2(0, 0), 100, 10, reached));
}

}  // namespace
}  // namespace platform
