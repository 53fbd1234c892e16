#include <climits>
#include <string>
#include <vector>

#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/CoinController.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/physics3d/Collider.h"
#include "shell/GlobalValue.h"

namespace path_runner::test {

using namespace platform;

// Stored coins are outside input: a coin picked up, the shop's video thirty and a purchase saturate
// at the int limits, on the coin labels and in the store.
TEST_F(PathRunnerTest, CoinsAtTheIntLimitsNeitherWrapOnScreenNorInTheStore) {
    struct Case {
        const char* how;
        int stored;
        int after;
    };
    const Case cases[] = {
        {"coin", INT_MAX, INT_MAX},       {"coin", INT_MIN, INT_MIN + 1}, {"video", INT_MAX - 10, INT_MAX},
        {"video", INT_MIN, INT_MIN + 30}, {"buy", INT_MAX, INT_MAX - 50}, {"buy", INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " " << c.stored);
        // A fresh engine per case: the coin store is read once and kept across loads.
        TearDown();
        SetUp();
        Store::SetInt("VARNEL_COINS", c.stored);
        const std::string how = c.how;
        std::string label = "Canvas/totalCoinsTxt";
        if (how == "coin") {
            StartPlaying();
            GameObject* coin = Instantiate(Templates::Get(content::kCoinTemplate), Vector3(0, 0, 0), Quat::identity);
            ASSERT_NE(coin, nullptr);
            coin->GetComponent<CoinController>()->OnTriggerEnter(Ball()->GetComponent<Collider>());
            label = "Canvas/gameplayUI/coinsTxt";
        } else {
            shell::GlobalValue::SetVideoAppear(how == "video" ? 1 : 0);
            Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);  // "ruby", 50 coins
            ASSERT_TRUE(Load("Character"));
            Step(2);
            ASSERT_TRUE(TapObject(how == "video" ? "Canvas/ShopVideoBtn" : "Canvas/unlockButton"));
            if (how == "video") HostAnswer("GetVideoCallback", "true");
        }
        Step(2);
        EXPECT_EQ(Coins()->Coins(), c.after);
        EXPECT_EQ(Store::GetInt("VARNEL_COINS"), c.after);
        EXPECT_EQ(LabelText(label), std::to_string(c.after));
        if (how == "buy") {
            EXPECT_EQ(Store::GetInt("PATH-RUNNER/RUBY"), c.stored == INT_MAX ? 1 : 0);
        }
    }
}

// The best and the coins beside the run, and the balance beside "角色", read at every value the store
// can hold: each number whole, inside the screen.
TEST_F(PathRunnerTest, TheNumbersOnBothScreensReadAtEveryStoredValue) {
    const struct {
        const char* scene;
        const char* play;  // tapped to start a run, when the numbers show in play
        std::vector<const char*> labels;
    } screens[] = {
        {"Gameplay", "Canvas/GameOverUI/PlayBtn", {"Canvas/gameplayUI/bestScoreTxt", "Canvas/gameplayUI/coinsTxt"}},
        {"Character", nullptr, {"Canvas/totalCoinsTxt"}}};
    for (const auto& screen : screens)
        for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << screen.scene << " " << stored);
            TearDown();
            SetUp();
            desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
            Store::FillIntReads(stored);     // every int the screens read, as a store at that value holds it
            ASSERT_TRUE(Load(screen.scene));
            Seconds(1);
            if (screen.play) {
                ASSERT_TRUE(TapObject(screen.play));
                Step(2);  // before the first landing scores
            }
            for (const char* label : screen.labels) EXPECT_EQ(LabelText(label), std::to_string(stored)) << label;
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings) ADD_FAILURE() << f;
            Store::FillIntReads(std::nullopt);
        }
}

}  // namespace path_runner::test
