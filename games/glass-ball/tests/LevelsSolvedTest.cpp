// Every authored level is won by its solution, in every phase of the physics step against the
// frames, and stays whole when nobody plays.
#include "games/glass-ball/tests/GlassBallFixture.h"

namespace glass_ball::testing {

TEST_F(GlassBallTest, EveryLevelIsWonByItsSolutionInEveryFramePhase) {
    const auto& rows = content::Levels();
    ASSERT_EQ(rows.size(), 99u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int level = static_cast<int>(i + 1);
        const auto& row = rows[i];
        EXPECT_LE(row.balls, 4) << level;
        EXPECT_GE(row.balls, static_cast<int>(row.solution.size())) << level;
        for (int phase = 0; phase < kFramePhases; ++phase) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " phase " << phase);
            ToFramePhase(phase);
            EXPECT_TRUE(PlayReleases(level, row.solution));
            EXPECT_EQ(Store::GetInt(ButtonCanvas::LevelKey(1000 + level), 0), 1);
            Store::DeleteKey(ButtonCanvas::LevelKey(1000 + level));
        }
    }
}

TEST_F(GlassBallTest, NoLevelBreaksItsGlassesByItself) {
    const auto& rows = content::Levels();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(Open(static_cast<int>(i + 1)));
        Seconds(6);
        EXPECT_EQ(GlassesLeft(), static_cast<int>(rows[i].glasses.size()));
    }
}

}  // namespace glass_ball::testing
