// Integer steps that saturate instead of overflowing.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/IntMath.h"

// The fourth case mixes both limits and still fits, giving -1, so it must not saturate. The last
// two pass a second operand that is itself outside int, so it cannot be narrowed before adding.
TEST(IntMath, AddSaturatedStopsAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int a;
        long long b;
        int sum;
    } cases[] = {{1, 2, 3},        {kMax, 1, kMax},      {kMin, -1, kMin},
                 {kMax, kMin, -1}, {0, 1LL << 40, kMax}, {5, -(1LL << 40), kMin}};
    for (const Case& c : cases) EXPECT_EQ(platform::AddSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The case kMin times -1 is the odd one: the exact result is one more than kMax, so it stops at
// kMax.
TEST(IntMath, MulSaturatedStopsAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b, product;
    } cases[] = {{3, 100, 300}, {kMax, 100, kMax}, {kMin, 100, kMin}, {kMin, -1, kMax}, {-7, 100, -700}};
    for (const Case& c : cases) EXPECT_EQ(platform::MulSaturated(c.a, c.b), c.product) << c.a << " * " << c.b;
}
