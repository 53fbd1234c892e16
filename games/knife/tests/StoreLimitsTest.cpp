#include <climits>
#include <string>
#include <vector>

#include "games/knife/tests/KnifeFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"

namespace knife::test {

using namespace platform;

namespace {
const char* kCorner = "GeneralFunction/TopRightCorner/Text";
}

// Stored apples and coins are outside input: every way of earning them saturates at the int limits,
// on the apple corner and in the store.
TEST_F(KnifeTest, ApplesEarnedAtTheIntLimitsNeitherWrapOnScreenNorInTheStore) {
    struct Case {
        const char* how;
        int stored;
        bool topped;  // the sum saturates at the top; else the earning is added exactly
    };
    const Case cases[] = {
        {"video", INT_MAX - 10, true}, {"video", INT_MIN, false},    {"gift", INT_MAX, true},
        {"gift", INT_MIN, false},      {"apple hit", INT_MAX, true}, {"apple hit", INT_MAX - 1, true},
        {"apple hit", INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " " << c.stored);
        // A fresh engine per case: the apple corner is kept across loads.
        TearDown();
        SetUp();
        Store::SetInt("apple", c.stored);
        const std::string how = c.how;
        int earned = 0;
        if (how == "apple hit") {
            StartPlayAt(1);
            FreezeAndClearLog();
            PlaceOnRim(gm()->ApplePrefab.get(), 90, 0.28f, -90);
            Throw();
            ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
            earned = 2;
        } else {
            if (how == "video") Store::SetInt("videoAppear", 1);
            ASSERT_TRUE(Load("Home2"));
            Step(2);
            if (how == "gift") {
                ASSERT_TRUE(TapObject("Canvas/GiftBtn"));
            } else {
                ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
                ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/AdsBtn"));
                HostAnswer("GetVideoCallback", "true");
                earned = 50;
            }
            Step(2);
        }
        const int now = Store::GetInt("apple", 0);
        if (c.topped) {
            EXPECT_EQ(now, INT_MAX);
        } else if (how == "gift") {
            EXPECT_GE(now, c.stored + 40);
            EXPECT_LT(now, c.stored + 70);
        } else {
            EXPECT_EQ(now, c.stored + earned);
        }
        Text* corner = GameObject::Find(kCorner) ? GameObject::Find(kCorner)->GetComponent<Text>() : nullptr;
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->text, std::to_string(now));
    }
}

// The result's coin reward and a paid continue at the limits: the coins saturate, a store too low to
// pay continues nothing.
TEST_F(KnifeTest, CoinsAtTheIntLimitsPayTheResultAndTheContinueWithoutWrapping) {
    struct Case {
        int coins;
        bool pay;  // pay the continue, else decline it
        int after;
    };
    const Case cases[] = {{INT_MAX, false, INT_MAX},
                          {INT_MAX, true, INT_MAX - 200},
                          {INT_MIN, true, INT_MIN},
                          {INT_MIN, false, INT_MIN + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << (c.pay ? " pay" : " decline"));
        Store::DeleteAll();
        Store::SetInt("Coin", c.coins);
        Store::SetInt("videoAppear", 0);
        StartPlayAt(1);
        FreezeAndClearLog();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
        circle()->transform()->setLocalEulerAngles(Vector3(0, 0, 0));  // the stuck knife is back below
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        if (c.pay) {
            gm()->OnShowAds();
        } else {
            ASSERT_TRUE(TapObject("Canvas/AdsShowView/NoThanksBtn"));
        }
        Step(2);
        EXPECT_EQ(Store::GetInt("Coin", 0), c.after);
    }
}

// The apple corner reads at every count the store can hold, on both screens and over the shop: the
// whole number shows, inside the screen and clear of the shop's title.
TEST_F(KnifeTest, TheAppleCornerReadsAtEveryStoredCount) {
    for (const char* scene : {"Home2", "TGame2"})
        for (int stored : {0, 1234, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << scene << " " << stored);
            TearDown();
            SetUp();
            desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
            Store::FillIntReads(stored);     // every int the screens read, as a store at that value holds it
            ASSERT_TRUE(Load(scene));
            Seconds(1);
            EXPECT_EQ(LabelText(kCorner), std::to_string(stored));
            EXPECT_TRUE(HasText(std::to_string(stored)));
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings) ADD_FAILURE() << f;
            if (std::string(scene) == "Home2") {  // the corner stays over the shop, beside its title
                ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
                Seconds(1);
                ASSERT_TRUE(HasText("飞刀商店"));
                ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
                for (const std::string& f : findings) ADD_FAILURE() << "shop: " << f;
            }
            Store::FillIntReads(std::nullopt);
        }
}

}  // namespace knife::test
