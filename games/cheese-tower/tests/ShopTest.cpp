// The skin shop: buying with diamonds, owned slots after a reload, choosing a skin.
#include "content/cheese-tower/CheeseContent.h"
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/render/Graphics.h"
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

// Each lock shows its own slot's price.
TEST_F(ShopTest, EachLockShowsItsSlotsPrice) {
    OpenShop();
    for (int i = 1; i < content::kSkins; ++i) {
        GameObject* lock = Active(Lock(i));
        ASSERT_NE(lock, nullptr) << i;
        auto* label = lock->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text, std::to_string(content::SkinPrice(i))) << i;
    }
}

// The ball wears the skin as the shop shows it: the colour drawn for the ball is the slot's.
TEST_F(ShopTest, TheBallShowsTheChosenSkinInTheShopsColour) {
    for (int i = 0; i < content::kSkins; ++i) Store::SetInt("SHOP" + std::to_string(i), 1);
    OpenShop();
    auto drawnBall = [&]() -> Color {
        const Matrix4x4 at = ball()->transform()->localToWorldMatrix();
        for (const DrawSprite& d : Graphics::frame().sprites)
            if (d.world == at) return d.color;
        ADD_FAILURE() << "the ball is not drawn";
        return Color(0, 0, 0, 0);
    };
    auto drawnSlot = [&](int i) -> Color {
        for (const DrawQuad& q : Graphics::frame().quads)
            if (q.sprite == content::SkinSprite(i)) return q.color;
        ADD_FAILURE() << "slot " << i << " is not drawn";
        return Color(0, 0, 0, 0);
    };
    for (int i = 0; i < content::kSkins; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(TapObject(Slot(i)));
        Step();
        const Color b = drawnBall(), s = drawnSlot(i);
        EXPECT_NEAR(b.r, s.r, 1.5f / 255);
        EXPECT_NEAR(b.g, s.g, 1.5f / 255);
        EXPECT_NEAR(b.b, s.b, 1.5f / 255);
    }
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
