// Every level is won by drawing its own hint.
#include "games/water-glass/tests/WaterGlassFixture.h"

namespace water_glass::testing {

class LevelsWin : public WaterGlassTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelsWin, EachLevelOfTheBlockIsWonByItsHint) {
    int from = GetParam();
    std::vector<int> failed;
    for (int level = from; level < from + 10; ++level) {
        if (!WinByHint(level)) failed.push_back(level);
        else EXPECT_EQ(Store::GetInt("Star" + std::to_string(level), -1), -1);  // stored 2 s after the win
    }
    EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
}

INSTANTIATE_TEST_SUITE_P(Blocks, LevelsWin, ::testing::Range(1, 151, 10));

}  // namespace water_glass::testing
