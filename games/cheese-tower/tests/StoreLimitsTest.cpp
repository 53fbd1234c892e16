#include <climits>
#include <string>
#include <vector>

#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/physics3d/SphereCollider.h"
#include "shell/Service.h"

namespace cheese_tower::test {

using namespace platform;

// Stored diamonds are outside input: a diamond picked up, a video's twenty and a purchase saturate
// at the int limits, on the diamond count and in the store.
TEST_F(CheeseTest, DiamondsAtTheIntLimitsNeitherWrapOnScreenNorInTheStore) {
    struct Case {
        const char* how;
        int stored;
        int after;
    };
    const Case cases[] = {
        {"diamond", INT_MAX, INT_MAX},    {"diamond", INT_MIN, INT_MIN + 1}, {"video", INT_MAX - 5, INT_MAX},
        {"video", INT_MIN, INT_MIN + 20}, {"buy", INT_MAX, INT_MAX - 25},    {"buy", INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " " << c.stored);
        Store::DeleteAll();
        Store::SetInt("COINS", c.stored);
        LoadMain();
        const std::string how = c.how;
        std::string label = Path("[MENU]", "CoinsMenuText");
        if (how == "diamond") {
            GameObject* gem = GameObject::Create("Diamond");
            gem->setTag("Diamond");
            Collider* col = gem->AddComponent<SphereCollider>();
            ball()->OnTriggerEnter(col);
        } else if (how == "video") {
            auto* service = Find<shell::Service>("Main Camera");
            ASSERT_TRUE(service);
            service->CallVideo(5);
            HostAnswer("GetVideoCallback", "true");
        } else {
            ASSERT_TRUE(TapObject(Path("[MENU]", "SetShop")));
            ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::SHOP && gc()->canClick; }, 200));
            Step();
            ASSERT_TRUE(TapObject(Path("[SHOP]", "Shop/CharacterButton1/LockButton")));
            label = Path("[SHOP]", "CoinsShop");
        }
        Step(2);
        EXPECT_EQ(Game_Controller::COINS, c.after);
        EXPECT_EQ(Store::GetInt("COINS"), c.after);
        EXPECT_EQ(LabelText(label), std::to_string(c.after));
        if (how == "buy") {
            EXPECT_EQ(Store::GetInt("SHOP1"), c.stored == INT_MAX ? 1 : 0);
        }
    }
}

// The menu's best and diamond count, and the shop's, read at every value the store can hold: each
// number whole on its plate, the shop's title clear of the diamond plate.
TEST_F(CheeseTest, TheMenuAndShopNumbersReadAtEveryStoredValue) {
    auto expectReadable = [](const char* where) {
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        for (const std::string& f : findings) ADD_FAILURE() << where << ": " << f;
    };
    for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
        Store::FillIntReads(stored);     // every int the screens read, as a store at that value holds it
        LoadMain();
        Seconds(1);
        const std::string shown = std::to_string(stored);
        // A best below the running score of 0 is passed at once.
        EXPECT_EQ(LabelText(Path("[MENU]", "BestScoreText")), stored < 0 ? "0" : shown);
        EXPECT_EQ(LabelText(Path("[MENU]", "CoinsMenuText")), shown);
        expectReadable("menu");
        ASSERT_TRUE(TapObject(Path("[MENU]", "SetShop")));
        ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::SHOP && gc()->canClick; }, 200));
        Seconds(0.5f);
        EXPECT_EQ(LabelText(Path("[SHOP]", "CoinsShop")), shown);
        expectReadable("shop");
        Store::FillIntReads(std::nullopt);
    }
}

}  // namespace cheese_tower::test
