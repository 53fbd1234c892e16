// The skin shop: buying with diamonds, owned slots after a reload, choosing a skin.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/cheese-tower/CheeseContent.h"
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/headless/ScriptUi.h"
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

TEST_F(ShopTest, FreshInstallOwnsSlotZeroAndBuyingDoesNotChooseTheSkin) {
    Store::SetInt("COINS", 30);
    OpenShop();
    EXPECT_EQ(Store::GetInt("SHOP0"), 1);
    EXPECT_FALSE(Active(Lock(0)));
    ASSERT_TRUE(TapObject(Lock(1)));  // 25
    Step(2);
    auto* ballSprite = Find<SpriteRenderer>("Ball");
    EXPECT_EQ(ballSprite->sprite(), "cheese-tower/skin0");
    ASSERT_TRUE(TapObject(Slot(1)));
    EXPECT_EQ(ballSprite->sprite(), "cheese-tower/skin1");

    // 5 diamonds left: the 25 lock of slot 2 does nothing.
    ASSERT_TRUE(TapObject(Lock(2)));
    EXPECT_EQ(Game_Controller::COINS, 5);
    EXPECT_EQ(Store::GetInt("SHOP2"), 0);
    EXPECT_TRUE(Active(Lock(2)));
}

// A balance below, at and above the 25-diamond price of slot 1, as the player sees it: the shop's
// balance label, the lock and its price over the slot, the skin the ball wears after a tap on the slot;
// and as it is stored.
struct Balance {
    int diamonds;
    bool bought;
    int left;
};
void PrintTo(const Balance& b, std::ostream* os) { *os << b.diamonds << " diamonds"; }

class ShopPriceTest : public ShopTest, public testing::WithParamInterface<Balance> {};

TEST_P(ShopPriceTest, ATwentyFiveSkinIsBoughtOnlyWithTwentyFiveOrMore) {
    const Balance b = GetParam();
    ASSERT_EQ(content::SkinPrice(1), 25);
    Store::SetInt("COINS", b.diamonds);
    OpenShop();
    const std::string balance = Path("[SHOP]", "CoinsShop");
    EXPECT_EQ(LabelText(balance), std::to_string(b.diamonds));
    ASSERT_TRUE(TapObject(Lock(1)));
    Step(2);  // the controller refreshes its labels and stores the balance in the frames after a purchase
    EXPECT_EQ(LabelText(balance), std::to_string(b.left));
    const std::vector<std::string> shown = Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::to_string(b.left)), shown.end());
    EXPECT_EQ(Game_Controller::COINS, b.left);
    EXPECT_EQ(Store::GetInt("COINS"), b.left);
    EXPECT_EQ(Store::GetInt("SHOP1"), b.bought ? 1 : 0);
    GameObject* lock = Active(Lock(1));
    EXPECT_EQ(lock == nullptr, b.bought);
    if (lock) {
        EXPECT_EQ(lock->transform()->Find("Text")->gameObject()->GetComponent<Text>()->text, "25");
    }
    // A tap on the slot chooses the skin once it is owned; while locked the lock takes it.
    ASSERT_TRUE(TapObject(Slot(1)));
    EXPECT_EQ(Find<SpriteRenderer>("Ball")->sprite(), b.bought ? "cheese-tower/skin1" : "cheese-tower/skin0");
}

INSTANTIATE_TEST_SUITE_P(Balances, ShopPriceTest,
                         testing::Values(Balance{24, false, 24}, Balance{25, true, 0}, Balance{30, true, 5}));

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
        auto* label = lock->transform()->Find("Text")->gameObject()->GetComponent<Text>();
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text, std::to_string(content::SkinPrice(i))) << i;
    }
}

// A locked skin shows through its lock, dimmed, under a padlock: each channel drawn at least a third
// of what the owned skin shows, the price readable on its plate.
TEST_F(ShopTest, LockedSkinsShowDimmedUnderAPadlock) {
    auto drawnSlot = [&](int i) -> Color {
        for (const DrawQuad& q : Graphics::frame().quads)
            if (q.sprite == content::SkinSprite(i)) return q.color;
        ADD_FAILURE() << "slot " << i << " is not drawn";
        return Color(0, 0, 0, 0);
    };
    OpenShop();
    std::vector<Color> locked;
    for (int i = 1; i < content::kSkins; ++i) {
        SCOPED_TRACE(i);
        GameObject* lock = Active(Lock(i));
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(Active(Lock(i) + "/LockIcon"));
        const float cover = lock->GetComponent<Image>()->color.a;
        const Color c = drawnSlot(i);
        locked.push_back(Color(c.r * (1 - cover), c.g * (1 - cover), c.b * (1 - cover), 1));
    }
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();

    for (int i = 0; i < content::kSkins; ++i) Store::SetInt("SHOP" + std::to_string(i), 1);
    OpenShop();
    for (int i = 1; i < content::kSkins; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Active(Lock(i)));
        const Color owned = drawnSlot(i), was = locked[static_cast<size_t>(i - 1)];
        EXPECT_GE(was.r, owned.r / 3 - 1e-4f);
        EXPECT_GE(was.g, owned.g / 3 - 1e-4f);
        EXPECT_GE(was.b, owned.b / 3 - 1e-4f);
        EXPECT_LT(was.r + was.g + was.b, owned.r + owned.g + owned.b);  // dimmed all the same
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

// Each price shows the diamond beside it and reads in a warning colour while the balance falls short,
// with the video switch 0 and 1; a balance raised by the video makes the cheaper prices read normal.
class ShopAffordTest : public ShopTest, public testing::WithParamInterface<int> {};

TEST_P(ShopAffordTest, PricesShowTheDiamondAndLookShortWhenTheBalanceIs) {
    shell::GlobalValue::SetVideoAppear(GetParam());
    Store::SetInt("COINS", 26);
    OpenShop();
    auto check = [&](int coins) {
        for (int i = 1; i < content::kSkins; ++i) {
            SCOPED_TRACE(i);
            GameObject* lock = Active(Lock(i));
            ASSERT_NE(lock, nullptr);
            EXPECT_TRUE(Active(Lock(i) + "/PriceIcon"));
            const Color c = lock->transform()->Find("Text")->gameObject()->GetComponent<Text>()->color;
            const Color icon = Active(Lock(i) + "/PriceIcon")->GetComponent<Image>()->color;
            const bool same = std::abs(c.r - icon.r) < 0.01f && std::abs(c.g - icon.g) < 0.01f;
            EXPECT_EQ(same, coins >= content::SkinPrice(i)) << coins;
        }
    };
    check(26);
    Game_Controller::COINS = 46;  // as a video reward pays it
    Step();
    check(46);
}

INSTANTIATE_TEST_SUITE_P(VideoSwitch, ShopAffordTest, testing::Values(0, 1));

}  // namespace cheese_tower::test
