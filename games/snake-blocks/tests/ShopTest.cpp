/*
 * Plays the shop and the follow camera through the loaded Snake scene. The shop tests put coins,
 * ownership or the video switch in place before Load, open the shop with a tap, then compare
 * buttons, labels and Store. Frames are stepped after each tap so the scene can react before
 * anything is read. Stored values outlast a Load within one test, which is what the reload and
 * stored-ownership tests build on.
 */
#include "games/snake-blocks/tests/SnakeFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/StoreHelper.h"

namespace snake_blocks::test {

using namespace platform;

TEST_F(SnakeTest, FreshInstallOwnsAndSelectsTheFirstSkin) {
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    PlayerMovment* p = pm();
    EXPECT_EQ(p->_UnlockItem, (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p->_SelectedID, 0);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    EXPECT_NE(Active("Canvas/Shop/Skin0/_SelectedBtm"), nullptr);
    EXPECT_EQ(Active("Canvas/Shop/Skin0/_BuyBtm"), nullptr);
    EXPECT_EQ(LabelText("Canvas/Shop/Skin0/_SelectedBtm/Text"), "已选择");
    for (int i = 1; i < 6; ++i) {
        EXPECT_NE(Active("Canvas/Shop/Skin" + std::to_string(i) + "/_BuyBtm"), nullptr) << i;
        EXPECT_EQ(Active("Canvas/Shop/Skin" + std::to_string(i) + "/_SelectedBtm"), nullptr) << i;
    }
    // The fallback of -1 tells a stored 0 from a missing key, so this passes only once the
    // selection has been written.
    EXPECT_EQ(Store::GetInt("SelectedID", -1), 0);
    // Compared as literal text, because a round trip through the same helper would not notice a
    // changed save format.
    EXPECT_EQ(shell::StoreHelper::EncodeIntArray({1, 0, 0, 0, 0, 0}), "AQEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==");
}

TEST_F(SnakeTest, BuyingSkinThreeForItsExactPriceSurvivesAReload) {
    Store::SetInt("Coin", 800);  // skin 3's price
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/Shop/Skin3/_BuyBtm"));
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin"), 0);
    // Buying sets only entry 3 and also selects the skin, so no second tap is needed and skin 0
    // drops back to its plain label.
    EXPECT_EQ(Store::GetString("_UnlockSave"), shell::StoreHelper::EncodeIntArray({1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Store::GetInt("SelectedID"), 3);
    EXPECT_EQ(LabelText("Canvas/Shop/Skin3/_SelectedBtm/Text"), "已选择");
    EXPECT_EQ(LabelText("Canvas/Shop/Skin0/_SelectedBtm/Text"), "选择");
    EXPECT_TRUE(HasText("金币 : 0"));

    // The second Load rebuilds the scene from Store, so the checks below see what was saved and
    // not what was left in memory.
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    PlayerMovment* p = pm();
    EXPECT_EQ(p->_UnlockItem, (std::vector<int>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(p->_SelectedID, 3);
    EXPECT_EQ(p->_SelectedHeadSprite, "snake-blocks/head3");
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(2);
    // The skin's sprites sit on the first child of the head and of the last body part, not on the
    // parts themselves.
    EXPECT_EQ(p->head()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite(), "snake-blocks/head3");
    EXPECT_EQ(p->BodyPart.back()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite(),
              "snake-blocks/tail3");
}

TEST_F(SnakeTest, TooFewCoinsShowsTheToastAndChangesNothing) {
    // One coin below the price of 800, the closest balance that must still be refused.
    Store::SetInt("Coin", 799);
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/Shop/Skin3/_BuyBtm"));
    Step(1);
    EXPECT_TRUE(host().HasCall("showToast", "金币不足！"));
    EXPECT_EQ(Store::GetInt("Coin"), 799);
    // The key must be absent altogether: neither loading with the default ownership nor the
    // refused purchase may write it.
    EXPECT_FALSE(Store::HasKey("_UnlockSave"));
    EXPECT_NE(Active("Canvas/Shop/Skin3/_BuyBtm"), nullptr);
}

TEST_F(SnakeTest, ABalanceAboveThePriceKeepsTheRestOnEveryCoinLabel) {
    Store::SetInt("Coin", 1234);
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/Shop/Skin3/_BuyBtm"));  // priced 800
    Step(1);
    // 1234 - 800 = 434, so the price is subtracted and the balance is not simply cleared.
    EXPECT_EQ(Store::GetInt("Coin"), 434);
    EXPECT_EQ(Store::GetInt("SelectedID"), 3);
    for (const char* path : {"Canvas/Shop/CoinText", "Canvas/MainMenu/CoinText"})  // the menu waits under the shop
        EXPECT_EQ(LabelText(path), "金币 : 434") << path;
}

TEST_F(SnakeTest, StoredOwnershipIsReadAsSixEntries) {
    struct Case {
        const char* name;
        std::function<void()> store;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"not an array", [] { Store::SetString("_UnlockSave", "hello"); }, {1, 0, 0, 0, 0, 0}},
        {"an int", [] { Store::SetInt("_UnlockSave", 7); }, {1, 0, 0, 0, 0, 0}},
        {"short",
         [] {
             // Two entries are padded with zeros to six, and entry 0 becomes 1 although 0 was
             // stored: the first skin is owned whatever the save says.
             shell::StoreHelper::SetIntArray("_UnlockSave", {0, 1});
         },
         {1, 1, 0, 0, 0, 0}},
        {"long",
         [] {
             // Eight entries are cut to six: the 1 at index 5 stays, those at 6 and 7 go, and
             // entry 0 is again forced to 1.
             shell::StoreHelper::SetIntArray("_UnlockSave", {0, 0, 0, 0, 0, 1, 1, 1});
         },
         {1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's value, which may be of another type, so each case meets only
        // its own.
        Store::DeleteKey("_UnlockSave");
        c.store();
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        EXPECT_EQ(pm()->_UnlockItem, c.expect);
    }
    // A stored selection out of range shows the first skin.
    Store::SetInt("SelectedID", 42);
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    EXPECT_EQ(pm()->_SelectedID, 0);
}

TEST_F(SnakeTest, ShopVideoButtonFollowsTheSwitchAndPaysOrderNine) {
    // The order matters: ending on 1 leaves a scene open with the video button showing, and the
    // tap after the loop needs it.
    for (int on : {0, 1}) {
        shell::GlobalValue::SetVideoAppear(on);
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
        Step(1);
        EXPECT_EQ(Active("Canvas/Shop/ShopVideoBtn") != nullptr, on == 1);
    }
    ASSERT_TRUE(TapObject("Canvas/Shop/ShopVideoBtn"));
    Step(1);
    // Plays the host's answer to the video request; the coins are checked only after it.
    HostAnswer("GetVideoCallback", "true");
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin"), 500);
    EXPECT_TRUE(HasText("金币 : 500"));
    ASSERT_TRUE(TapObject("Canvas/Shop/ExitShop"));
    Step(1);
    EXPECT_EQ(Active("Canvas/Shop"), nullptr);
}

TEST_F(SnakeTest, CameraKeepsItsWidthOnEveryScreen) {
    ASSERT_TRUE(Load("Snake"));
    Step(1);
    Camera* cam = Camera::main();
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{768, 1024}}) {
        Screen::SetSize(w, h);
        Step(1);
        // The view's half width is its half height times the aspect ratio. Holding it at 3.2 takes
        // an orthographicSize of about 5.69 at 720x1280, 7.11 at 1080x2400 and 4.27 at 768x1024.
        const float halfWidth = cam->orthographicSize * static_cast<float>(w) / static_cast<float>(h);
        EXPECT_NEAR(halfWidth, 3.2f, 1e-4f) << w << "x" << h;
    }
    Screen::SetSize(720, 1280);
}

TEST_F(SnakeTest, CameraFollowsTheHeadUnlessStopped) {
    LoadEmptyRun();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Seconds(1);
    auto* cm = GameObject::Find("Main Camera")->GetComponent<CameraMove>();
    Transform* cam = cm->transform();
    EXPECT_NEAR(cam->position().z, pm()->head()->position().z - cm->_z, 0.05f);
    const float x = cam->position().x, y = cam->position().y;
    // From here the camera must hold still for half a second of play. The comparisons are exact,
    // since even a small drift would mean it is still being moved.
    cm->_isStop = true;
    const float z = cam->position().z;
    Seconds(0.5f);
    EXPECT_EQ(cam->position().z, z);
    EXPECT_EQ(cam->position().x, x);
    EXPECT_EQ(cam->position().y, y);
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// The shop's bottom row centres what the switch leaves shown: the close button alone, or both.
TEST_F(SnakeTest, TheShopsBottomRowIsCentred) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "videoAppear " << on);
        shell::GlobalValue::SetVideoAppear(on);
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
        Step(1);
        const Rect close = ScreenBox("Canvas/Shop/ExitShop");
        // With the video button hidden, the close button serves as both ends of the row, so the
        // midpoint below is simply its own centre.
        const Rect left = on ? ScreenBox(Active("Canvas/Shop/ShopVideoBtn")) : close;
        // 360 is the middle of a 720-pixel-wide screen; the row may be off by one pixel.
        EXPECT_NEAR((left.xMin() + close.xMax()) / 2, 360, 1);
        if (on) {
            EXPECT_LT(left.xMax(), close.xMin());
        }
    }
}

// A skin the coins do not reach has its buy button greyed with the price in the warning colour; once
// the coins reach it (a video's 500) it looks ready again.
TEST_F(SnakeTest, PricesTheCoinsDoNotReachLookGreyed) {
    shell::GlobalValue::SetVideoAppear(1);
    Store::SetInt("Coin", 500);
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    // False as well when the buy button is not active, so a missing button fails the check for a
    // skin that should be greyed.
    auto greyed = [&](int i) {
        GameObject* b = Active("Canvas/Shop/Skin" + std::to_string(i) + "/_BuyBtm");
        return b && b->GetComponent<Image>()->color.r < 0.5f &&
               b->GetComponentInChildren<Text>()->color.r > 0.9f;  // light warning text on grey
    };
    // Indexed by skin; entry 0 only keeps the numbering, as the loops start at 1.
    const int prices[] = {0, 200, 500, 800, 1200, 2000};
    // A price equal to the balance counts as reached: with 500 coins, 200 and 500 look ready while
    // 800, 1200 and 2000 are grey.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(greyed(i), prices[i] > 500) << i;
    ASSERT_TRUE(TapObject("Canvas/Shop/ShopVideoBtn"));
    Step(1);
    HostAnswer("GetVideoCallback", "true");
    Step(1);
    // The video lifts the balance to 1000, so 800 turns ready and only 1200 and 2000 stay grey.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(greyed(i), prices[i] > 1000) << i;
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(findings.empty()) << findings.front();
}

}  // namespace snake_blocks::test
