#include <climits>
#include <string>

#include "games/cheese-tower/tests/CheeseFixture.h"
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

}  // namespace cheese_tower::test
