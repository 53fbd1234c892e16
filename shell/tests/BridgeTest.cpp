/*
 * Exercises the two host bridges, Service and Service_hook, from both sides. A test calls a bridge
 * method and checks the call the host recorded, or sends a reply with HostAnswer, steps a frame so
 * it is handled, and reads the Store and the static order numbers. order_num1 holds the video
 * request awaiting its answer, and 99 there means none is waiting. The last tests cover back
 * routes: which one wins, how scene names match, and one that depends on a visible button.
 */
#include "platform/store/Store.h"
#include "shell/BackMainScene.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"
#include "shell/Service.h"
#include "shell/Service_hook.h"
#include "shell/tests/ShellTestSupport.h"

using namespace shell;
using platform::Store;

TEST_F(ShellTest, BridgeAsksForBothSwitchesWhenCreated) {
    BridgeScene<Service>("Bare");
    EXPECT_TRUE(host().HasCall("get_Show_Video_Button"));
    EXPECT_TRUE(host().HasCall("get_Show_Cm_Button"));
}

TEST_F(ShellTest, VideoAnswers) {
    // Letter case and a trailing blank don't matter, so "TRUE " pays 500 and resets the order to
    // 99. Refused answers, even "1" and "yes", pay nothing and leave order 1 pending.
    struct Case {
        const char* answer;
        int coins;
        int pending;
    } cases[] = {{"true", 500, 99}, {"TRUE ", 500, 99}, {"false", 0, 1}, {"yes", 0, 1}, {"", 0, 1}, {"1", 0, 1}};
    Service* s = BridgeScene<Service>("Bare");
    for (const Case& c : cases) {
        // Coins from an accepted row would otherwise still be stored when the "false" row expects
        // 0.
        Store::DeleteKey("Coin");
        s->CallVideo(1);
        HostAnswer("GetVideoCallback", c.answer);
        Step();
        EXPECT_EQ(Store::GetInt("Coin", 0), c.coins) << c.answer;
        EXPECT_EQ(Service::order_num1, c.pending) << c.answer;
    }
}

TEST_F(ShellTest, OnlyTheLatestVideoRequestIsRewarded) {
    Service* s = BridgeScene<Service>("Bare");
    s->CallVideo(1);
    // There is one pending slot, so 23 overwrites 1: the single answer pays 30 SPECIALPOINTS and
    // the 500 coins of order 1 are never given.
    s->CallVideo(23);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "23"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_FALSE(Store::HasKey("Coin"));
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 30);
    // Nothing pending: a second true changes nothing.
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 30);
    EXPECT_EQ(Service::order_num1, 99);
}

TEST_F(ShellTest, OrderWithoutRowIsClearedAndChangesNothing) {
    Service* s = BridgeScene<Service>("Bare");
    s->CallVideo(7);
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Service::order_num1, 99);
    EXPECT_TRUE(Store::Keys().size() <= 3u);  // only the host switches read at start
}

TEST_F(ShellTest, RatingAnswersRequeryTheSwitchOnlyWhenTrue) {
    Service* s = BridgeScene<Service>("Bare");
    s->CallComment(1);
    // Creating the bridge already asked for get_Show_Cm_Button; that record has to go before the
    // check that a refusal asks for nothing.
    host().Clear();
    HostAnswer("GetCmCallback", "false");
    Step();
    EXPECT_FALSE(host().HasCall("get_Show_Cm_Button"));
    EXPECT_EQ(Service::order_num2, 1);
    // The refusal left order 1 pending, so this answer pays 5000 without a new request. The second
    // request below pays another 5000, which makes the 10000 at the end.
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_TRUE(host().HasCall("get_Show_Cm_Button"));
    s->CallComment(1);
    HostAnswer("GetCmCallback", "True");
    Step();
    EXPECT_EQ(Store::GetInt("Coin"), 10000);
}

TEST_F(ShellTest, RatingOrderTwoOutsideMainUIStillStoresTheSlot) {
    Service* s = BridgeScene<Service>("Bare");
    // Order 2 marks slot 6, counted from zero, in the ten-part record string. No hub is loaded
    // here, so the write can't depend on hub objects.
    s->CallComment(2);
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_EQ(Store::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
}

TEST_F(ShellTest, SwitchAnswers) {
    BridgeScene<Service>("Bare");
    struct Case {
        const char* callback;
        const char* answer;
        const char* key;
        int expected;
    } cases[] = {
        {"GetUIType", "2", "uiTpyeAppear", 2},
        {"GetUIType", "two", "uiTpyeAppear", 2},
        {"GetUIType", " 5 ", "uiTpyeAppear", 5},
        {"GetValueOfVideoCallback", "1", "videoAppear", 1},
        {"GetValueOfCommentCallback", "1", "commentAppear", 1},
        {"GetValueOfCommentCallback", "1.5", "commentAppear", 1},
        {"GetPercentCallback", "-3", "getNoTest_BL", -3},
        {"GetShowAdsLevel", "4", "getShowAdsLevel", 4},
    };
    // The rows share one Store, so their order counts: "two" and "1.5" follow rows that stored 2
    // and 1 under the same key, and expect that number afterwards. The default of -99 matches no
    // expected value, so a missing key fails even for the -3 row.
    for (const Case& c : cases) {
        HostAnswer(c.callback, c.answer);
        Step();
        EXPECT_EQ(Store::GetInt(c.key, -99), c.expected) << c.callback << " " << c.answer;
    }
}

TEST_F(ShellTest, OutgoingCalls) {
    Service* s = BridgeScene<Service>("Bare");
    s->CallShowAds();
    s->CallShowToast("金币不足");
    s->CallShowPhoneShake(3);
    s->OpenMoreGame();
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
    EXPECT_TRUE(host().HasCall("show_Phone_Vibrator", "3"));
    EXPECT_TRUE(host().HasCall("QM_MoreGame"));
    EXPECT_EQ(Service::order_num3, 3);
}

TEST_F(ShellTest, HookBridgeKeepsItsOwnStaticsAndOrders) {
    platform::Time::setTimeScale(0.5f);
    Service_hook* h = BridgeScene<Service_hook>("game");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    h->CallVideo(1);
    EXPECT_EQ(Service::order_num1, 99);
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_FALSE(Store::HasKey("Coin"));  // order 1 is not a hook arena order
    EXPECT_EQ(Service_hook::order_num1, 99);
    h->CallComment(2);
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_EQ(GlobalValue::RecordSlot(6), 1);
    h->CallCheckAgain();
    EXPECT_TRUE(host().HasCall("checkSendFlag_Again"));
}

TEST_F(ShellTest, HookBackKeyExitsOnlyFromItsMenu) {
    BridgeScene<Service_hook>("game");
    Back();
    Step();
    EXPECT_FALSE(host().HasCall("gameExit"));
    BridgeScene<Service_hook>("menu");
    Back();
    Step();
    EXPECT_TRUE(host().HasCall("gameExit"));
}

namespace {
// Receives the rewarded call. Registering ShowRewarded in DeclareMethods is what makes it callable
// by name, and got is static so the test can read it without holding the component.
struct Ads : platform::Behaviour {
    static inline std::string got;
    void ShowRewarded(const std::string& s) { got = s; }
    void DeclareMethods(platform::Methods& m) override { m.Add("ShowRewarded", &Ads::ShowRewarded); }
};
}  // namespace

TEST_F(ShellTest, HookOpenAnswerReachesAdsObjectOnly) {
    BridgeScene<Service_hook>("menu");
    HostAnswer("GetOpenCallback", "true");  // no "ADS": nothing happens
    Step();

    platform::GameObject::Create("ADS")->AddComponent<Ads>();
    HostAnswer("GetOpenCallback", "false");
    Step();
    // Empty for two reasons: the earlier true was not kept until the object appeared, and false
    // makes no call.
    EXPECT_EQ(Ads::got, "");
    HostAnswer("GetOpenCallback", "true");
    Step();
    EXPECT_EQ(Ads::got, "500coins");
}

TEST_F(ShellTest, RoutesApplyInTablePositionWhateverTheInsertionOrder) {
    std::vector<std::string> ran;
    // Both routes match scenes 2 to 150, so position alone decides between them. Only the winner
    // runs, which is why a single name is expected below.
    auto route = [&](int pos, const char* name) {
        return BackRoute{pos, name, [](const BackContext& c) { return BackRoute::SceneNumberIn(c, 2, 150); },
                         [&ran, name](const BackContext&) { ran.push_back(name); }};
    };
    Module::AddBackRoute(Router::Service, route(ServiceRoute::GlassLevel, "later"));
    Module::AddBackRoute(Router::Service, route(ServiceRoute::WaterLevel, "earlier"));
    BridgeScene<Service>("2");
    Back();
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"earlier"});
}

TEST_F(ShellTest, SceneNumbersMatchWholeNamesOnly) {
    // Both ends of a range count: 150 matches 2 to 150 and 151 does not. A name with a letter in
    // it, such as "12a", is no number at all, though it starts with 12.
    struct Case {
        const char* scene;
        bool water;
        bool glass;
    } cases[] = {{"1", false, false},    {"2", true, false},      {"150", true, false},  {"151", false, false},
                 {"1000", false, false}, {"1001", false, true},   {"1100", false, true}, {"1101", false, false},
                 {"12a", false, false},  {"Level2", false, false}};
    for (const Case& c : cases) {
        BackContext ctx{c.scene, nullptr, nullptr};
        EXPECT_EQ(BackRoute::SceneNumberIn(ctx, 2, 150), c.water) << c.scene;
        EXPECT_EQ(BackRoute::SceneNumberIn(ctx, 1001, 1100), c.glass) << c.scene;
    }
    EXPECT_FALSE(BackRoute::SceneStartsWith(BackContext{"P", nullptr, nullptr}, "PX"));
    EXPECT_TRUE(BackRoute::SceneStartsWith(BackContext{"PX3", nullptr, nullptr}, "PX"));
}

TEST_F(ShellTest, MainBackButtonRouteNeedsItsVisibleButton) {
    platform::SceneManager::Register("Main", [] {
        platform::GameObject::Create("Main Camera")->AddComponent<Service>();
        auto* root = platform::GameObject::Create("Game Controller _ Canvas");
        auto* menu = platform::GameObject::Create("[MENU]", root->transform());
        platform::GameObject::Create("backbtn", menu->transform())->SetActive(false);
    });
    Load("Main");
    Step();
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Main");
    // The same Back now leaves for Mainmenu; the only change is that the button is active.
    platform::GameObject::Find("Game Controller _ Canvas")
        ->transform()
        ->Find("[MENU]/backbtn")
        ->gameObject()
        ->SetActive(true);
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Mainmenu");
}
