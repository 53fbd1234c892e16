// The skin shop: buying, choosing, stored names, the carousel and the balls' skins.
#include <cmath>
#include <limits>

#include "content/kit/Kit.h"
#include "games/ball-shooter/BScrollHandler.h"
#include "games/ball-shooter/BShopCamera.h"
#include "games/ball-shooter/BShopGUI.h"
#include "games/ball-shooter/BallSprite.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Offscreen.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "shell/GlobalValue.h"

namespace ball_shooter::test {

namespace {
BShopHandler* shop() { return BShopHandler::instance; }
BShopItem* Skin(const std::string& name) {
    for (const Ref<BShopItem>& i : shop()->shopItems)
        if (i->gameObject()->name() == name) return i;
    return nullptr;
}
std::string RestingSkin() {
    GameObject* ball = GameObject::Find("Pointer/MainBall/Ball");
    for (BallSprite* s : ball->GetComponentsInChildren<BallSprite>(true))
        if (!s->gameObject()->isPendingDestroy()) return s->gameObject()->name();
    return "";
}
}  // namespace

class BallShopTest : public BallTest {
protected:
    // Some text the frame draws where the player can see it holds `part`.
    static bool DrawnHas(const std::string& part) {
        std::vector<std::string> texts;
        std::string error;
        EXPECT_TRUE(headless::ui::DrawnTexts(texts, part, error)) << error;
        return !texts.empty();
    }
    static void ExpectReadable() {
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
    void OpenShop() {
        Store::SetInt("TUTORIALSHOWN", 1);
        LoadBall();
        Seconds(1);
        ASSERT_TRUE(TapObject("GUIs/MainMenuGUI/OnShopButtonClick"));
        Seconds(1);
        ASSERT_TRUE(Active("GUIs/ShopGUI"));
    }
    // Brings a skin to the middle as a swipe would; the carousel then selects it.
    void Select(const std::string& name) {
        Transform* box = GameObject::Find("ShopRoot/ShopBallsContainer")->transform();
        float dx = shop()->centerScreen.x - Skin(name)->transform()->position().x;
        box->setPosition(box->position() + Vector3(dx, 0, 0));
        Seconds(0.5f);
        ASSERT_EQ(shop()->selectedItem.get(), Skin(name));
    }
};

TEST_F(BallShopTest, BackButtonIsCentredAloneAndBesideTheVideoButton) {
    for (int video : {0, 1}) {
        SCOPED_TRACE("videoAppear " + std::to_string(video));
        shell::GlobalValue::SetVideoAppear(video);
        OpenShop();
        Rect back = ScreenBox("GUIs/ShopGUI/OnBackButtonClick");
        EXPECT_TRUE(HasText("返回"));
        if (video == 0) {
            EXPECT_FALSE(Active("GUIs/ShopGUI/ShopVideoBtn"));
            EXPECT_NEAR(back.center().x, 360, 0.5f);
        } else {
            ASSERT_TRUE(Active("GUIs/ShopGUI/ShopVideoBtn"));
            Rect shopVideo = ScreenBox("GUIs/ShopGUI/ShopVideoBtn");
            EXPECT_NEAR((back.center().x + shopVideo.center().x) / 2, 360, 0.5f);  // the pair is centred
            EXPECT_FALSE(Overlap(back, shopVideo));
            EXPECT_NEAR(back.center().y, shopVideo.center().y, 0.5f);
        }
        // The unlock or play button above stands centred in both cases.
        EXPECT_NEAR(ScreenBox("GUIs/ShopGUI/playButton").center().x, 360, 0.5f);
        ASSERT_TRUE(TapObject("GUIs/ShopGUI/OnBackButtonClick"));
        EXPECT_TRUE(Active("GUIs/MainMenuGUI"));
        EXPECT_FALSE(Active("GUIs/ShopGUI"));
        TearDown();
        SetUp();
    }
}

TEST_F(BallShopTest, FirstStartWearsTheFirstSkin) {
    OpenShop();
    EXPECT_EQ(shop()->shopItemToUse->gameObject()->name(), "White");
    EXPECT_EQ(RestingSkin(), "White");
    for (const Ref<BShopItem>& i : shop()->shopItems)
        EXPECT_EQ(i->unlocked, i->unlockedByDefault) << i->gameObject()->name();
    EXPECT_TRUE(Active("GUIs/ShopGUI/playButton"));  // the first skin is free
}

TEST_F(BallShopTest, TooFewPointsBuyNothing) {
    Store::SetInt("SPECIALPOINTS", 3);
    OpenShop();
    Select("Ruby");  // priced 5
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
    EXPECT_FALSE(Skin("Ruby")->unlocked);
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 3);
    EXPECT_EQ(Store::GetString("BOUGHTITEMS"), "");
}

TEST_F(BallShopTest, ABalanceBelowAtAndAboveThePrice) {
    struct Case {
        int points;
        bool bought;
        int left;
    };
    for (int switches : {0, 1})
        for (Case c : {Case{4, false, 4}, Case{5, true, 0}, Case{6, true, 1}}) {
            SCOPED_TRACE(testing::Message() << "points " << c.points << ", switches " << switches);
            shell::GlobalValue::SetVideoAppear(switches);
            shell::GlobalValue::SetCommentAppear(switches);
            Store::SetInt("SPECIALPOINTS", c.points);
            OpenShop();
            Select("Ruby");  // priced 5
            EXPECT_EQ(Label("GUIs/ShopGUI/selectedItemPriceText"), "5");
            // Before the tap the player sees whether the balance pays: a price above it in the warning
            // colour with what is missing, else the price in gold and no note.
            const bool pays = c.points >= 5;
            const Color gold = kit::colors::gold, warn = BShopGUI::instance->priceShortColor;
            EXPECT_EQ(Active("GUIs/ShopGUI/selectedItemPriceText")->GetComponent<Text>()->color, pays ? gold : warn);
            EXPECT_EQ(DrawnHas("积分不足：现有 4，还差 1"), !pays);
            EXPECT_EQ(DrawnHas("现有积分 " + std::to_string(c.points)), pays);
            EXPECT_TRUE(DrawnHas("解锁"));
            ExpectReadable();
            ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
            Step();
            EXPECT_EQ(Skin("Ruby")->unlocked, c.bought);
            EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), c.left);
            EXPECT_EQ(Label("GUIs/ShopGUI/CoinText"), std::to_string(c.left));
            EXPECT_EQ(Active("GUIs/ShopGUI/playButton") != nullptr, c.bought);
            // Bought, the skin's price no longer warns, whatever is left: the skin is owned.
            EXPECT_EQ(DrawnHas("积分不足"), !c.bought);
            EXPECT_EQ(DrawnHas("已拥有"), c.bought);
            EXPECT_EQ(Active("GUIs/ShopGUI/selectedItemPriceText")->GetComponent<Text>()->color, pays ? gold : warn);
            ExpectReadable();
            TearDown();
            SetUp();
        }
}

// A stored balance at the int limits: what is missing saturates and the note says so on its plate, a
// purchase takes the price.
TEST_F(BallShopTest, ABalanceAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int points;
        const char* note;
        int left;
    };
    for (Case c : {Case{kMin, "积分不足：现有 -2147483648，还差 2147483647", kMin},
                   Case{kMax, "现有积分 2147483647", kMax - 5}}) {
        SCOPED_TRACE(c.points);
        TearDown();
        SetUp();
        desktop::InstallTextMeasurer();  // best fit measures with the fonts the frame is drawn in
        Store::SetInt("SPECIALPOINTS", c.points);
        OpenShop();
        Select("Ruby");  // priced 5
        EXPECT_TRUE(DrawnHas(c.note));
        ExpectReadable();
        ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
        Step();
        EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), c.left);
        EXPECT_EQ(Label("GUIs/ShopGUI/CoinText"), std::to_string(c.left));
    }
}

TEST_F(BallShopTest, BuyingPaysStoresAndShowsPlayAtOnce) {
    Store::SetInt("SPECIALPOINTS", 12);
    OpenShop();
    Select("Ruby");
    EXPECT_TRUE(HasText("5"));
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 7);
    EXPECT_EQ(Store::GetString("BOUGHTITEMS"), "Ruby,");
    EXPECT_TRUE(Active("GUIs/ShopGUI/playButton"));
    EXPECT_FALSE(Active("GUIs/ShopGUI/unlockButton"));
    // Choosing it: stored, the menu back, the resting ball re-skinned at once.
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/playButton"));
    EXPECT_EQ(Store::GetString("SHOPITEMTOUSE"), "Ruby");
    EXPECT_FALSE(Active("GUIs/ShopGUI"));
    EXPECT_TRUE(Active("GUIs/MainMenuGUI"));
    EXPECT_EQ(gm()->gameState, State::menu);
    Step(2);
    EXPECT_EQ(RestingSkin(), "Ruby");
    // Kept across a reload.
    ASSERT_TRUE(Load("Ball"));
    Step(2);
    EXPECT_EQ(shop()->shopItemToUse->gameObject()->name(), "Ruby");
    EXPECT_EQ(scores()->specialPoints, 7);
}

TEST_F(BallShopTest, PayingIsBasedOnTheStoredBalance) {
    Store::SetInt("SPECIALPOINTS", 12);
    OpenShop();
    Store::SetInt("SPECIALPOINTS", 20);  // paid in meanwhile, say by the host
    Select("Ruby");
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 15);
    EXPECT_EQ(scores()->specialPoints, 15);
}

TEST_F(BallShopTest, ANameInsideAnotherBoughtNameStillCounts) {
    // "Rub" is part of "Ruby": the stored names are compared whole.
    Store::SetString("BOUGHTITEMS", "Ruby,");
    Store::SetInt("SPECIALPOINTS", 50);
    OpenShop();
    Skin("Lime")->gameObject()->setName("Rub");
    Select("Rub");
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
    EXPECT_EQ(Store::GetString("BOUGHTITEMS"), "Ruby,Rub,");
    EXPECT_EQ(BShopHandler::GetBoughtItemsNames(), (std::vector<std::string>{"Ruby", "Rub", ""}));
}

TEST_F(BallShopTest, UnknownStoredSkinFallsBackToTheFirst) {
    Store::SetString("SHOPITEMTOUSE", "NoSuchSkin");
    OpenShop();
    ASSERT_TRUE(shop()->shopItemToUse);
    EXPECT_EQ(shop()->shopItemToUse->gameObject()->name(), "White");
    EXPECT_EQ(RestingSkin(), "White");
}

TEST_F(BallShopTest, AFastSwipeGlidesToAnEndAndCentresIt) {
    OpenShop();
    BScrollHandler* scroll = BScrollHandler::instance;
    ASSERT_TRUE(scroll->enabled());
    // A fast swipe to the left, toward the last skins.
    float x = 650;
    runner().Press(Vector2(x, 640));
    Step();
    for (int i = 0; i < 5; ++i) {
        runner().Move(Vector2(x -= 60, 640));
        Step();
    }
    runner().Release();
    Step();
    EXPECT_LT(scroll->scrollPower, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return scroll->scrollPower == 0; }, 600));
    Seconds(2);
    BShopItem* last = shop()->shopItems.back();
    BShopItem* first = shop()->shopItems.front();
    BShopItem* sel = shop()->selectedItem;
    EXPECT_EQ(sel, last);
    EXPECT_NE(sel, first);
    EXPECT_NEAR(sel->transform()->position().x, shop()->centerScreen.x, 0.01f);
    EXPECT_NEAR(sel->transform()->localScale().x, sel->originalScale.x * 3, 1e-4f);
    // Back: the menu, the shop's camera and swipe off, the choice unchanged.
    ASSERT_TRUE(TapObject("GUIs/ShopGUI/OnBackButtonClick"));
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(shop()->shopItemToUse->gameObject()->name(), "White");
}

TEST_F(BallShopTest, OnlyTheShopsOwnButtonsLeaveIt) {
    // Opened from the main menu and from the game-over screen, the shop takes a tap where the in-game
    // bar's pause button sits; Back and Play are the ways out, both to the main menu.
    for (bool fromGameOver : {false, true}) {
        SCOPED_TRACE(fromGameOver ? "from the game-over screen" : "from the main menu");
        if (fromGameOver) {
            StartPlaying();
            gm()->GameOver();
            Seconds(1);
            ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick"));
            Seconds(1);
            ASSERT_TRUE(TapObject("GUIs/GameOverGUI/OnBallShopClick"));
            Seconds(1);
        } else {
            OpenShop();
        }
        Vector2 pauseAt;
        std::string error;
        ASSERT_TRUE(headless::ui::ScreenCenter(GameObject::Find("GUIs/InGameGUI/OnPauseButtonClick"), pauseAt, error))
            << error;
        Tap(pauseAt.x, pauseAt.y);
        Seconds(1);
        EXPECT_FALSE(Active("GUIs/PauseGUI"));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(Active("GUIs/ShopGUI"));
        EXPECT_FALSE(Active("GUIs/MainMenuGUI"));
        ASSERT_TRUE(TapObject(fromGameOver ? "GUIs/ShopGUI/playButton" : "GUIs/ShopGUI/OnBackButtonClick"));
        EXPECT_FALSE(Active("GUIs/ShopGUI"));
        EXPECT_TRUE(Active("GUIs/MainMenuGUI"));
        EXPECT_EQ(gm()->gameState, State::menu);
        TearDown();
        SetUp();
    }
}

TEST_F(BallShopTest, ShotBallsWearTheChosenSkin) {
    Store::SetString("BOUGHTITEMS", "Ocean,");
    Store::SetString("SHOPITEMTOUSE", "Ocean");
    StartPlaying();
    Shoot();
    Step(2);
    GameObject* ball = BallsContainer::instance->transform()->GetChild(0)->gameObject();
    BallSprite* s = ball->GetComponentInChildren<BallSprite>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "Ocean");
    EXPECT_EQ(s->gameObject()->layer(), 12);
}

}  // namespace ball_shooter::test

namespace ball_shooter::test {

namespace {
float Lin(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(uint32_t p) {
    return 0.2126f * Lin(((p >> 16) & 255) / 255.f) + 0.7152f * Lin(((p >> 8) & 255) / 255.f) +
           0.0722f * Lin((p & 255) / 255.f);
}
}  // namespace

TEST_F(BallShopTest, TheCentredSkinStandsOutFromWhatSurroundsIt) {
    // The two extremes: the white skin (free) and locked ones, black silhouettes.
    for (const char* name : {"White", "Ruby", "Coral"}) {
        SCOPED_TRACE(name);
        OpenShop();
        Select(name);
        Seconds(0.5f);
        BShopItem* skin = Skin(name);
        ASSERT_NEAR(skin->transform()->localScale().x, skin->originalScale.x * 3, 1e-4f);
        platform::desktop::OffscreenFrame frame;
        ASSERT_TRUE(frame.Render(Graphics::frame()));
        Camera* cam = shop()->shopCamera->currentCamera;
        auto pixel = [&](Vector3 world) {
            Vector3 p = cam->WorldToScreenPoint(world);
            return frame.PixelRGB(static_cast<int>(p.x), 1280 - 1 - static_cast<int>(p.y));
        };
        const Vector3 c = skin->transform()->position();
        const float r = 0.5f * skin->transform()->localScale().x;
        float inside = Luminance(pixel(c));
        for (int k = 0; k < 8; ++k) {
            float a = k * 3.14159265f / 4;
            float around = Luminance(pixel(c + Vector3(std::cos(a), std::sin(a), 0) * (r * 1.12f)));
            float ratio = (std::max(inside, around) + 0.05f) / (std::min(inside, around) + 0.05f);
            EXPECT_GE(ratio, 3.0f) << "at " << k * 45 << " degrees";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(BallShopTest, TheUnlockButtonLooksFadedWhileTheBalanceIsShort) {
    // The plate's colour as drawn, left of its label; the screen's own colour beside the button.
    auto plate = [](platform::desktop::OffscreenFrame& frame) {
        Rect b = ScreenBox("GUIs/ShopGUI/unlockButton");
        return frame.PixelRGB(static_cast<int>(b.xMin() + 30), 1280 - 1 - static_cast<int>(b.center().y));
    };
    for (int switches : {0, 1}) {
        SCOPED_TRACE("switches " + std::to_string(switches));
        shell::GlobalValue::SetVideoAppear(switches);
        shell::GlobalValue::SetCommentAppear(switches);
        Store::SetInt("SPECIALPOINTS", 3);
        OpenShop();
        Select("Ruby");  // priced 5
        ASSERT_TRUE(Active("GUIs/ShopGUI/unlockButton"));
        platform::desktop::OffscreenFrame shortFrame;
        ASSERT_TRUE(shortFrame.Render(Graphics::frame()));
        const uint32_t faded = plate(shortFrame);
        EXPECT_TRUE(DrawnHas("解锁"));
        ExpectReadable();
        // The tap still reaches the button, which buys nothing.
        ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
        EXPECT_FALSE(Skin("Ruby")->unlocked);
        // Points earned while the shop is open (a video's reward): the button is in full colour at once.
        scores()->specialPoints = 5;
        Step();
        platform::desktop::OffscreenFrame paysFrame;
        ASSERT_TRUE(paysFrame.Render(Graphics::frame()));
        const uint32_t full = plate(paysFrame);
        EXPECT_EQ(full, 0xFF8C42u);  // the button's own orange
        EXPECT_LT(Luminance(faded), 0.6f * Luminance(full));
        ExpectReadable();
        ASSERT_TRUE(TapObject("GUIs/ShopGUI/unlockButton"));
        EXPECT_TRUE(Skin("Ruby")->unlocked);
        TearDown();
        SetUp();
    }
}

namespace {
// The ink of a label as the frame drew it.
Ink LabelInk(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return DrawnInk(go ? go->GetComponent<Text>() : nullptr);
}
}  // namespace

TEST_F(BallShopTest, BalanceAndPriceStandCentredUnderTheTitle) {
    // Balances and prices of one to four digits; each caption and its number read as one centred line.
    struct Case {
        int points;
        const char* skin;
    };
    for (int switches : {0, 1})
        for (Case c : {Case{3, "Ruby"}, Case{12, "Coral"}, Case{1234, "White"}}) {
            SCOPED_TRACE(testing::Message() << c.points << " points, " << c.skin << ", switches " << switches);
            shell::GlobalValue::SetVideoAppear(switches);
            shell::GlobalValue::SetCommentAppear(switches);
            Store::SetInt("SPECIALPOINTS", c.points);
            OpenShop();
            Select(c.skin);
            const float middle = ScreenBox("GUIs/ShopGUI/Title").center().x;
            ASSERT_NEAR(middle, 360, 0.5f);
            for (auto [caption, number] :
                 {std::pair{"CoinCaption", "CoinText"}, std::pair{"PriceCaption", "selectedItemPriceText"}}) {
                SCOPED_TRACE(caption);
                Ink a = LabelInk(std::string("GUIs/ShopGUI/") + caption);
                Ink b = LabelInk(std::string("GUIs/ShopGUI/") + number);
                ASSERT_LE(a.left, a.right) << "caption not drawn";
                ASSERT_LE(b.left, b.right) << "number not drawn";
                EXPECT_GT(b.left - a.right, 6) << "caption and number run together";
                EXPECT_LT(b.left - a.right, 40) << "caption and number drift apart";
                EXPECT_NEAR(0.5f * (a.left + b.right), middle, 6);
            }
            ExpectReadable();
            TearDown();
            SetUp();
        }
}

}  // namespace ball_shooter::test
