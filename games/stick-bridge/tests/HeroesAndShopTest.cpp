// Heroes bought with apples, the arrows, the selection kept on leaving, and the apple packs.
#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/headless/ScriptUi.h"

namespace stick_bridge::test {

namespace {
HeroSelectionView* HeroView() {
    return UIManager1::instance ? UIManager1::instance->panelHeroSelection.get() : nullptr;
}
}  // namespace

TEST_F(StickBridgeTest, FirstStartStoresHeroKeysAndSelectsTheFirst) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
    Step();
    EXPECT_EQ(Store::GetInt("PlayerData", -1), 0);
    EXPECT_EQ(Store::GetInt("Player0", -1), 0);
    EXPECT_EQ(Store::GetInt("Player1", -1), 1);
    EXPECT_EQ(Store::GetInt("Player2", -1), 1);
    EXPECT_EQ(HeroView()->currentPlayer, 0);
    EXPECT_NE(Active("Player/Hero0"), nullptr);
    EXPECT_EQ(Active("Player/Hero1"), nullptr);
}

// Apples below, at and above hero 1's price (100): equal is not enough; one more buys and leaves one.
// The apple label shows the apples, the price label the price.
TEST_F(StickBridgeTest, BuyNeedsMoreApplesThanThePrice) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    struct Row {
        int apples;
        bool bought;
        int left;
    };
    for (Row r : {Row{99, false, 99}, Row{100, false, 100}, Row{101, true, 1}}) {
        SCOPED_TRACE(r.apples);
        shell::GlobalValue::SetApple(r.apples);
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
        Step();
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
        Step();
        EXPECT_EQ(LabelAt("Canvas/HeroPanel/appleLabel"), std::to_string(r.apples));
        EXPECT_EQ(LabelAt("Canvas/HeroPanel/lockParent/playerPriceLabel"), "100");
        ASSERT_NE(Active("Canvas/HeroPanel/lockParent"), nullptr);
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/lockParent/OnBuyPlyer"));
        Step();
        EXPECT_EQ(host().HasCall("showToast", "苹果不足！"), !r.bought);
        EXPECT_EQ(shell::GlobalValue::Apple(), r.left);
        EXPECT_EQ(LabelAt("Canvas/HeroPanel/appleLabel"), std::to_string(r.left));
        EXPECT_EQ(Store::GetInt("Player1", -1), r.bought ? 0 : 1);
        EXPECT_EQ(Active("Canvas/HeroPanel/lockParent") == nullptr, r.bought);
        if (!r.bought) {
            ASSERT_TRUE(TapObject("Canvas/HeroPanel/OnBack"));
            Step();
            EXPECT_EQ(Store::GetInt("Player", 0), 0);  // left on a locked hero: no change
        }
    }
    // Buying an owned hero: the same toast, nothing spent.
    shell::GlobalValue::SetApple(5000);
    host().Clear();
    HeroView()->OnBuyPlyer();
    EXPECT_TRUE(host().HasCall("showToast", "苹果不足！"));
    EXPECT_EQ(shell::GlobalValue::Apple(), 5000);
    // Leaving with an owned hero shown selects it.
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/OnBack"));
    Step();
    EXPECT_EQ(Store::GetInt("Player", -1), 1);
    EXPECT_EQ(movement()->playerAnimation.get(), Active("Player/Hero1")->GetComponent<Animator>());
}

TEST_F(StickBridgeTest, BackWithALockedHeroKeepsTheSelection) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
    Step();
    EXPECT_NE(Active("Player/Hero2"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/OnBack"));
    Step();
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    EXPECT_FALSE(Store::HasKey("Player"));
    EXPECT_NE(Active("Player/Hero0"), nullptr);
    EXPECT_EQ(Active("Player/Hero2"), nullptr);
    EXPECT_EQ(movement()->playerAnimation.get(), Active("Player/Hero0")->GetComponent<Animator>());
}

// The panel shows the shown hero large (its model on the course is a small figure under the panel):
// the picture follows the arrows and, after leaving on a locked hero, the hero kept.
TEST_F(StickBridgeTest, TheHeroPanelPicturesTheShownHero) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    auto shownPictures = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            if (Active("Canvas/HeroPanel/HeroPicture" + std::to_string(i))) s += std::to_string(i);
        return s;
    };
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
    Step();
    EXPECT_EQ(shownPictures(), "0");
    auto* pic = Active("Canvas/HeroPanel/HeroPicture0")->GetComponent<RectTransform>();
    EXPECT_GE(pic->size().y, 200);
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
    Step();
    EXPECT_EQ(shownPictures(), "1");
    // Each apple icon stands left of its left-aligned number, clear of the first digit (the in-game
    // count's too).
    for (const auto& [icon, label] :
         {std::pair{"Canvas/InGamePanel/AppleParent/AppleIcon", "Canvas/InGamePanel/AppleParent/apple"},
          std::pair{"Canvas/HeroPanel/AppleIcon", "Canvas/HeroPanel/appleLabel"},
          std::pair{"Canvas/HeroPanel/lockParent/PriceIcon", "Canvas/HeroPanel/lockParent/playerPriceLabel"}}) {
        SCOPED_TRACE(label);
        GameObject* i = headless::FindAtPath(icon).at(0);
        GameObject* l = headless::FindAtPath(label).at(0);
        ASSERT_EQ(l->GetComponent<Text>()->alignment, TextAnchor::MiddleLeft);
        EXPECT_LT(i->GetComponent<RectTransform>()->ScreenRect().xMax(),
                  l->GetComponent<RectTransform>()->ScreenRect().xMin());
    }
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
    Step();
    EXPECT_EQ(shownPictures(), "2");
    ASSERT_TRUE(TapObject("Canvas/HeroPanel/OnBack"));  // hero 2 is locked: hero 0 stays
    Step();
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
    Step();
    EXPECT_EQ(shownPictures(), "0");
}

TEST_F(StickBridgeTest, ArrowsFollowTheIndexForTwoAndThreeHeroes) {
    struct Row {
        int heroes, stored;
        bool left, right;
    };
    for (Row r : {Row{3, 0, false, true}, Row{3, 1, true, true}, Row{3, 2, true, false}, Row{2, 0, false, true},
                  Row{2, 1, true, false}}) {
        SCOPED_TRACE(std::to_string(r.heroes) + " heroes at " + std::to_string(r.stored));
        Store::SetInt("Player", r.stored);
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        HeroView()->players.resize(static_cast<size_t>(r.heroes));
        // Both arrows start hidden, so a branch that sets only one would show up here.
        HeroView()->leftArrow->SetActive(false);
        HeroView()->rightArrow->SetActive(false);
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
        Step();
        EXPECT_EQ(Active("Canvas/HeroPanel/leftArrow") != nullptr, r.left);
        EXPECT_EQ(Active("Canvas/HeroPanel/rightArrow") != nullptr, r.right);
    }
}

TEST_F(StickBridgeTest, StoredHeroOutOfRangeFallsBackToTheFirst) {
    Store::SetInt("Player", 9);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_NE(Active("Player/Hero0"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
    Step();
    EXPECT_EQ(HeroView()->currentPlayer, 0);
}

TEST_F(StickBridgeTest, ApplePacksAddTheirApples) {
    shell::GlobalValue::SetApple(3);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnInAppPurchase"));
    Step();
    EXPECT_TRUE(HasText("Shop"));
    int expected = 3;
    const int packs[] = {500, 1100, 3000, 5000};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapObject("Canvas/ShopPanel/Item" + std::to_string(i + 1)));
        Step();
        expected += packs[i];
        EXPECT_EQ(shell::GlobalValue::Apple(), expected);
    }
    ASSERT_TRUE(TapObject("Canvas/ShopPanel/OnBack"));
    Step();
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    EXPECT_EQ(Active("Canvas/ShopPanel"), nullptr);
}

// The hero panel has a title (the language's word, as on the home button) and marks the hero in use:
// only the selected hero, not one merely shown or bought, until leaving selects it.
TEST_F(StickBridgeTest, TheHeroPanelHasATitleAndMarksTheHeroInUse) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "switches " << on);
        Store::DeleteAll();
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        shell::GlobalValue::SetApple(101);
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
        Step();
        EXPECT_EQ(LabelAt("Canvas/HeroPanel/Title"), DataManager::hero());
        EXPECT_TRUE(HasText(DataManager::hero()));
        EXPECT_TRUE(HasText("使用中"));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/rightArrow"));
        Step();
        EXPECT_FALSE(HasText("使用中"));  // locked: its lock shows instead
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/lockParent/OnBuyPlyer"));
        Step();
        EXPECT_FALSE(HasText("使用中"));  // bought but not yet selected
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/OnBack"));
        Step();
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnSelectHero"));
        Step();
        EXPECT_EQ(HeroView()->currentPlayer, 1);
        EXPECT_TRUE(HasText("使用中"));
        ASSERT_TRUE(TapObject("Canvas/HeroPanel/leftArrow"));
        Step();
        EXPECT_FALSE(HasText("使用中"));  // hero 0 is owned but no longer in use
    }
}

}  // namespace stick_bridge::test
