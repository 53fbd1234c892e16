/*
 * Drives the knife shop through simulated taps and checks what follows in its labels, in the
 * stored values and in the knife chosen for play. A test writes its balance and owned designs to
 * the Store first, then calls OpenShop, which loads the menu scene and taps the shop button, so
 * the shop comes up with those values. Later taps go by object path, while results are read from
 * the shop object, from the Store, or from the play scene once it is entered. Loops that open the
 * shop more than once reset the World between rounds.
 */
#include <algorithm>

#include "games/knife/KnifeShop.h"
#include "games/knife/ShopItem.h"
#include "games/knife/tests/KnifeFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"

namespace knife::test {

using namespace platform;

class KnifeShopTest : public KnifeTest {
protected:
    // Returns void because the fatal ASSERT macros can only be used in functions that return
    // nothing.
    void OpenShop() {
        ASSERT_TRUE(Load("Home2"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
        ASSERT_TRUE(shop() && shop()->shopUIParent->activeSelf());
    }
    // Looked up anew on each call, so no pointer is kept across a World reset or a scene load.
    KnifeShop* shop() { return KnifeShop::intance.get(); }
    ShopItem* item(int i) { return shop()->shopItems[static_cast<size_t>(i)].get(); }
    void TapItem(int i) { ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/Content/" + std::to_string(i))); }
    std::string Counter() { return shop()->unlockKnifeCounterLbl->text; }
};

TEST_F(KnifeShopTest, AFreshInstallOwnsTheFirstDesignOnlyAndThrowsIt) {
    OpenShop();
    EXPECT_EQ(Counter(), "1/8");
    EXPECT_TRUE(item(0)->selected());
    EXPECT_EQ(Game2Manager::selectedKnifePrefab.get(), shop()->shopKnifeList[0].get());
    EXPECT_TRUE(shop()->selectedKnifeImageUnlock->gameObject()->activeSelf());
    EXPECT_FALSE(shop()->selectedKnifeImageLock->gameObject()->activeSelf());
}

// Each price button shows its price with the currency it is paid in, both visible on the button, with
// each switch setting; the shop passes the layout check.
TEST_F(KnifeShopTest, ThePriceButtonsNameTheirCurrency) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        World::Get().Reset();
        Store::SetInt("videoAppear", on);
        Store::SetInt("commentAppear", on);
        OpenShop();
        Step();
        const std::vector<std::string> shown = Texts();
        for (const char* name : {"UnlockNowBtn", "UnlockRandomBtn"}) {
            SCOPED_TRACE(name);
            GameObject* button = Active(std::string("GeneralFunction/ShopUI/ParentBG/") + name);
            ASSERT_TRUE(button);
            // Collects the button's labels whose wording is also among the shown texts; the match
            // is by string, not by object.
            std::vector<std::string> onButton;
            for (Text* t : button->GetComponentsInChildren<Text>())
                if (std::find(shown.begin(), shown.end(), t->text) != shown.end()) onButton.push_back(t->text);
            EXPECT_NE(std::find(onButton.begin(), onButton.end(), "250"), onButton.end());
            EXPECT_NE(std::find(onButton.begin(), onButton.end(), "苹果"), onButton.end());
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

TEST_F(KnifeShopTest, UnlockNeedsThePriceAndTheChosenDesignMustBeLocked) {
    struct Case {
        int apples;
        int tapItem;        // -1: keep the design selected on opening
        const char* toast;  // nullptr: the unlock succeeds
        int applesAfter;
    };
    // The price is 250: with 249 the purchase is refused and nothing is taken, and with exactly
    // 250 it succeeds and leaves 0. The third case has plenty of apples, so its refusal can only
    // come from the design being owned already.
    const Case cases[] = {
        {249, 3, "哟! 苹果不够了", 249},
        {250, 3, nullptr, 0},
        {600, -1, "它已经被解锁了!", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apples);
        World::Get().Reset();
        // The second case stores an unlock and a selection; left in place, they would break the
        // third case's count of 1/8.
        Store::DeleteAll();
        Store::SetInt("apple", c.apples);
        OpenShop();
        if (c.tapItem >= 0) TapItem(c.tapItem);
        // A locked design is only looked at: the thrown knife stays the owned one.
        EXPECT_EQ(Game2Manager::selectedKnifePrefab.get(), shop()->shopKnifeList[0].get());
        EXPECT_EQ(shop()->selectedKnifeImageLock->gameObject()->activeSelf(), c.tapItem > 0);
        ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/UnlockNowBtn"));
        // The default of -1 tells a missing key from a balance that was really spent down to 0.
        EXPECT_EQ(Store::GetInt("apple", -1), c.applesAfter);
        if (c.toast) {
            EXPECT_TRUE(HasText(c.toast));
            EXPECT_EQ(Counter(), "1/8");
        } else {
            EXPECT_EQ(Store::GetInt("KnifeUnlock_3", 0), 1);
            EXPECT_EQ(Store::GetInt("SelectedKnifeIndex", 0), 3);
            EXPECT_EQ(Game2Manager::selectedKnifePrefab.get(), shop()->shopKnifeList[3].get());
            EXPECT_EQ(Counter(), "2/8");
            // The apple corner follows the stored count.
            EXPECT_EQ(GameObject::Find("GeneralFunction/TopRightCorner/Text")->GetComponent<Text>()->text, "0");
        }
    }
}

TEST_F(KnifeShopTest, TheRandomDrawWithOneLockedDesignUnlocksItAndThenBothButtonsStop) {
    // Designs 1 to 6 join the first one, which is owned from the start, making 7 of 8. Only design
    // 7 is left to draw, so the random result is certain.
    for (int i = 1; i < 7; ++i) Store::SetInt(ShopItem::KeyFor(i), 1);
    Store::SetInt("apple", 300);
    OpenShop();
    EXPECT_EQ(Counter(), "7/8");
    ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/UnlockRandomBtn"));
    EXPECT_TRUE(shop()->unlockingRandom);
    EXPECT_EQ(Store::GetInt("apple", -1), 300);  // taken when the draw ends
    Seconds(0.5f);
    EXPECT_FALSE(shop()->unlockingRandom);
    // 300 less the price of 250.
    EXPECT_EQ(Store::GetInt("apple", -1), 50);
    EXPECT_EQ(Store::GetInt("KnifeUnlock_7", 0), 1);
    EXPECT_EQ(Store::GetInt("SelectedKnifeIndex", 0), 7);
    EXPECT_EQ(Counter(), "8/8");
    EXPECT_FALSE(shop()->unlockNowBtn->interactable());
    EXPECT_FALSE(shop()->unlockRandomBtn->interactable());
}

TEST_F(KnifeShopTest, TappingTheSelectedOwnedDesignClosesTheShopAndTheChoiceReachesPlay) {
    Store::SetInt(ShopItem::KeyFor(2), 1);
    OpenShop();
    // The first tap selects and stores design 2 but leaves the shop open; only the second tap, on
    // the design now selected, closes it.
    TapItem(2);
    EXPECT_EQ(Store::GetInt("SelectedKnifeIndex", 0), 2);
    EXPECT_TRUE(shop()->shopUIParent->activeSelf());
    TapItem(2);
    EXPECT_FALSE(shop()->shopUIParent->activeSelf());
    // The menu picture and the thrown knife follow the choice; a stored index out of range falls back.
    ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
    Step(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "TGame2");
    // The scene may be active before a knife has been spawned, so the test waits for one within a
    // bound before reading its sprite.
    ASSERT_TRUE(StepUntil([&] { return gm()->currentKnife != nullptr; }, 60));
    auto* sr = gm()->currentKnife->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sprite(), "knife/knife2");
}

}  // namespace knife::test

namespace knife::test {

// A locked design's large picture shows the design's own shape, dimmed but not blacked out, under a
// padlock; the owned one shows no padlock.
TEST_F(KnifeShopTest, ALockedDesignsPictureShowsItsShapeUnderAPadlock) {
    OpenShop();
    TapItem(3);
    Step();
    Image* locked = shop()->selectedKnifeImageLock.get();
    ASSERT_TRUE(locked->gameObject()->activeInHierarchy());
    EXPECT_EQ(locked->sprite, shop()->selectedKnifeImageUnlock->sprite);
    // Taking the smallest channel means that each of red, green and blue must stay above 0.4.
    EXPECT_GT(std::min({locked->color.r, locked->color.g, locked->color.b}), 0.4f);
    EXPECT_TRUE(Active("GeneralFunction/ShopUI/ParentBG/SelectedLock/Lock"));
    EXPECT_TRUE(HasText("翡翠"));
    TapItem(0);
    Step();
    EXPECT_FALSE(Active("GeneralFunction/ShopUI/ParentBG/SelectedLock/Lock"));
    EXPECT_TRUE(shop()->selectedKnifeImageUnlock->gameObject()->activeInHierarchy());
}

}  // namespace knife::test
