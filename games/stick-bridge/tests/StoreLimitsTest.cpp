#include <climits>
#include <string>
#include <vector>

#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"

namespace stick_bridge::test {

using namespace platform;

// The apple counts in play and on the hero panel, and the scores of the game over, read at every value
// the store can hold: each whole, inside the screen and clear of its neighbour.
TEST_F(StickBridgeTest, TheCountsOnEveryScreenReadAtEveryStoredValue) {
    for (const char* screen : {"play", "hero", "game over"})
        for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << screen << " " << stored);
            TearDown();
            SetUp();
            desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
            Store::FillIntReads(stored);     // every int the screens read, as a store at that value holds it
            const std::string what = screen;
            if (what == "hero") {
                ASSERT_TRUE(Load("TGame3"));
                Step(2);
                ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
                Seconds(1);
                EXPECT_EQ(LabelAt("Canvas/HeroPanel/appleLabel"), std::to_string(stored));
            } else {
                StartPlay();
                EXPECT_EQ(LabelAt("Canvas/InGamePanel/AppleParent/apple"), std::to_string(stored));
                if (what == "game over") {
                    LayStick(0.05f);  // far too short: the hero falls
                    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 900));
                    Seconds(1);
                }
            }
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings) ADD_FAILURE() << f;
            Store::FillIntReads(std::nullopt);
        }
}

}  // namespace stick_bridge::test
