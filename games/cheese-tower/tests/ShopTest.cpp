// The skin shop: buying with diamonds, owned slots after a reload, choosing a skin.
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GlobalValue.h"

namespace cheese_tower::test {

using namespace platform;

class ShopTest : public CheeseTest {
protected:
    void OpenShop() {
        LoadMain();
        ASSERT_TRUE(TapObject(Path("[MENU]", "SetShop")));
        ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::SHOP && gc()->canClick; }, 200));
        Step();
    }
    std::string Slot(int i) { return Path("[SHOP]", "Shop/CharacterButton" + std::to_string(i)); }
    std::string Lock(int i) { return Slot(i) + "/LockButton"; }
};

TEST_F(ShopTest, FreshInstallOwnsSlotZeroAndBuysWithEnoughDiamonds) {
    Store::SetInt("COINS", 30);
    OpenShop();
    EXPECT_EQ(Store::GetInt("SHOP0"), 1);
    EXPECT_FALSE(Active(Lock(0)));
    EXPECT_TRUE(HasText("25"));
    ASSERT_TRUE(TapObject(Lock(1)));  // 25
    EXPECT_EQ(Game_Controller::COINS, 5);
    EXPECT_EQ(Store::GetInt("SHOP1"), 1);
    Step();
    EXPECT_EQ(Store::GetInt("COINS"), 5);
    Step();
    EXPECT_FALSE(Active(Lock(1)));
    // Buying does not choose it.
    auto* ballSprite = Find<SpriteRenderer>("Ball");
    EXPECT_EQ(ballSprite->sprite(), "cheese-tower/skin0");
    ASSERT_TRUE(TapObject(Slot(1)));
    EXPECT_EQ(ballSprite->sprite(), "cheese-tower/skin1");

    // 5 diamonds: the 25 lock of slot 2 does nothing.
    ASSERT_TRUE(TapObject(Lock(2)));
    EXPECT_EQ(Game_Controller::COINS, 5);
    EXPECT_EQ(Store::GetInt("SHOP2"), 0);
    EXPECT_TRUE(Active(Lock(2)));
}

TEST_F(ShopTest, TwentyFourDiamondsDoNotBuyATwentyFiveSkin) {
    Store::SetInt("COINS", 24);
    OpenShop();
    ASSERT_TRUE(TapObject(Lock(1)));
    Step();
    EXPECT_EQ(Game_Controller::COINS, 24);
    EXPECT_EQ(Store::GetInt("SHOP1"), 0);
}

TEST_F(ShopTest, OwnedSlotsShowAfterAReloadButTheBallWearsItsDefault) {
    Store::SetInt("SHOP3", 1);
    OpenShop();
    EXPECT_FALSE(Active(Lock(3)));
    EXPECT_TRUE(Active(Lock(4)));
    auto* slot = Active(Slot(3))->GetComponent<Image>();
    EXPECT_EQ(slot->sprite, "cheese-tower/skin3");
    EXPECT_EQ(Find<SpriteRenderer>("Ball")->sprite(), "cheese-tower/skin0");
    ASSERT_TRUE(TapObject(Slot(3)));
    EXPECT_EQ(Find<SpriteRenderer>("Ball")->sprite(), "cheese-tower/skin3");
    EXPECT_TRUE(Active(Slot(3) + "/selectionCircle"));
    ASSERT_TRUE(TapObject(Path("[SHOP]", "SetMenuFromShop")));
    ASSERT_TRUE(StepUntil([&] { return Game_Controller::gameState == State::MENU && gc()->canClick; }, 200));
    EXPECT_FALSE(Active(Path("[SHOP]", "Shop")));
}

TEST_F(ShopTest, ShopVideoAsksForOrderFive) {
    shell::GlobalValue::SetVideoAppear(1);
    OpenShop();
    ASSERT_TRUE(TapObject(Path("[SHOP]", "ShopVideoBtn")));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "5"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Game_Controller::COINS, 20);
    EXPECT_EQ(Store::GetInt("COINS"), 20);
}

}  // namespace cheese_tower::test
