#include <climits>
#include <string>
#include <vector>

#include "games/hook-arena/tests/HookFixture.h"
#include "platform/headless/ScriptUi.h"

namespace hook_arena::test {

// The menu's gold and level and the round's level read at every value the store can hold: each whole
// on its badge, inside the screen and clear of the coin beside it.
TEST_F(HookTest, TheGoldAndTheLevelReadAtEveryStoredValue) {
    const struct {
        const char* scene;
        const char* gold;  // the gold label, where the screen has one showing the balance
        const char* level;
    } screens[] = {{"menu", "Canvas/GoldBadge/t_gold", "Canvas/MainMenu/LevelBadge/levelShow"},
                   {"game", nullptr, "Canvas/finished2/leveltxt"}};
    for (const auto& screen : screens)
        for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << screen.scene << " " << stored);
            TearDown();
            SetUp();
            Store::FillIntReads(stored);     // every int the screens read, as a store at that value holds it
            Store::SetInt("firstStart", 1);  // not the first visit, which gives a starting gold
            Store::SetInt("Gold", stored);
            Store::SetInt("LevelIndex", stored);
            ASSERT_TRUE(Load(screen.scene));
            Seconds(1);
            if (screen.gold) {
                EXPECT_EQ(LabelText(screen.gold), std::to_string(stored));
            }
            EXPECT_EQ(LabelText(screen.level), "第 " + std::to_string(stored) + " 关");
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings) ADD_FAILURE() << f;
            Store::FillIntReads(std::nullopt);
        }
}

}  // namespace hook_arena::test
