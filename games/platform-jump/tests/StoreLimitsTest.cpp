#include <algorithm>
#include <climits>
#include <string>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/store/Store.h"

namespace platform_jump::test {

using namespace platform;

// Stored coins and the best are outside input: the revive's price and the result's award saturate at
// the int limits, on the panels and in the store; a balance below the price revives nothing.
TEST_F(JumpTest, CoinsAndTheBestAtTheIntLimitsNeitherWrapOnScreenNorInTheStore) {
    struct Case {
        int coins;
        int best;
        bool revive;  // take the paid revive, else the result at once
    };
    const Case cases[] = {
        {INT_MAX, INT_MAX, true}, {INT_MIN, INT_MIN, true}, {INT_MAX - 1, INT_MAX, false}, {INT_MIN, INT_MIN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << (c.revive ? " revive" : " result"));
        Store::DeleteAll();
        UseVideo(false);
        shell::GlobalValue::SetRecordSlot(1, c.revive ? 0 : 1);
        Store::SetInt("Coin", c.coins);
        Store::SetInt("TheBestScore", c.best);
        StartRun();
        ASSERT_TRUE(JumpToTarget());
        const int score = player()->_score;
        Fall();
        Seconds(2.1f);
        long long coins = c.coins;
        if (c.revive) {
            ASSERT_TRUE(PanelActive("RelifePanel"));
            EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), std::to_string(c.coins));
            ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
            Step();
            const bool paid = c.coins >= 200;
            EXPECT_EQ(PanelActive("RelifePanel"), !paid);
            if (paid) coins -= 200;
            EXPECT_EQ(Store::GetInt("Coin"), coins);
            if (!paid) {
                Seconds(5.5f);  // the offer runs out
            } else {
                ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
                Fall();
                Seconds(2.1f);
            }
        }
        ASSERT_TRUE(PanelActive("RankPanel"));
        const long long awarded = std::min<long long>(INT_MAX, coins + score);
        EXPECT_EQ(Store::GetInt("Coin"), awarded);
        EXPECT_EQ(TextAt("RankPanel/Box/AwardText"), "获得" + std::to_string(score) + "金币");
        const int best = std::max(c.best, score);
        EXPECT_EQ(Store::GetInt("TheBestScore"), best);
        EXPECT_EQ(TextAt("RankPanel/Box/TotalRankScore"), "历史最高得分: " + std::to_string(c.best));
    }
}

}  // namespace platform_jump::test
