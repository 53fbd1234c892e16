#include <algorithm>
#include <cmath>

#include "games/path-runner/CharacterInfo1.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/audio/Audio.h"
#include "shell/GlobalValue.h"

namespace path_runner::test {

using namespace platform;

namespace {
int Plays(const std::string& clip) {
    const auto& e = AudioLog::Entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const AudioLogEntry& a) { return a.clip == clip; }));
}
}  // namespace

class ShopTest : public PathRunnerTest {
protected:
    void OpenShop() {
        ASSERT_TRUE(Load("Character"));
        Step(2);
        shop = GameObject::FindObjectOfType<CharacterScroller>();
        ASSERT_NE(shop, nullptr);
    }
    CharacterInfo1* Centre() const {
        return shop->currentCharacter ? shop->currentCharacter->GetComponent<CharacterInfo1>() : nullptr;
    }
    // A horizontal drag over `frames` frames, then the release.
    void Swipe(float fromX, float toX, int frames) {
        runner().Press(Vector2(fromX, 640));
        Step(1);
        for (int i = 1; i <= frames; ++i) {
            runner().Move(Vector2(fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(frames), 640));
            Step(1);
        }
        runner().Release();
        Step(1);
    }
    CharacterScroller* shop = nullptr;
};

// The shop opens on the stored character, clamped to the list: 12 of 8 is the last.
TEST_F(ShopTest, ItOpensOnTheStoredCharacterClampedToTheList) {
    for (int stored : {0, 5, 12}) {
        SCOPED_TRACE(stored);
        Store::SetInt("VARNEL_CURRENT_CHARACTER", stored);
        OpenShop();
        ASSERT_EQ(shop->listCharacter.size(), 8u);
        const int s = std::min(stored, 7);
        EXPECT_EQ(Centre()->characterSequenceNumber, s);
        const Transform* t = shop->currentCharacter->transform();
        EXPECT_FLOAT_EQ(t->position().x, 0);
        EXPECT_FLOAT_EQ(t->position().z, shop->movingAmount);
        EXPECT_FLOAT_EQ(t->localScale().x, shop->maxCharacterScale);
        EXPECT_FLOAT_EQ(shop->listCharacter[0]->transform()->position().x, -10.0f * static_cast<float>(s));
        EXPECT_TRUE(shop->isCurrentCharRotating);
        // Every copy is painted the unlock colour; the look stays in its surface.
        EXPECT_EQ(shop->currentCharacter->GetComponent<Renderer>()->materialColor(), Color::white());
    }
}

TEST_F(ShopTest, AMoveBelowFivePixelsNeitherScrollsNorSnaps) {
    OpenShop();
    const float x0 = shop->listCharacter[1]->transform()->position().x;
    Swipe(400, 404, 4);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(shop->listCharacter[1]->transform()->position().x, x0);
    EXPECT_FALSE(shop->isMoving);
    EXPECT_EQ(Plays("path-runner/tick"), 0);
    EXPECT_EQ(Centre()->characterSequenceNumber, 0);
}

// A swipe to the left brings the next character in; the release snaps the nearest into the centre.
TEST_F(ShopTest, ASwipeScrollsAndTheReleaseSnapsTheNearestToTheCentre) {
    OpenShop();
    Swipe(600, 100, 10);
    EXPECT_TRUE(shop->isMoving);
    Seconds(0.5f);
    EXPECT_EQ(Plays("path-runner/tick"), 1);
    CharacterInfo1* centre = Centre();
    ASSERT_NE(centre, nullptr);
    EXPECT_GT(centre->characterSequenceNumber, 0);
    EXPECT_NEAR(shop->currentCharacter->transform()->position().x, 0, 1e-3f);
    EXPECT_NEAR(shop->currentCharacter->transform()->localScale().x, shop->maxCharacterScale, 1e-3f);
    EXPECT_TRUE(shop->isCurrentCharRotating);
    // A locked one shows its price and the unlock button.
    EXPECT_NE(Active("Canvas/characterPriceUI"), nullptr);
    EXPECT_EQ(LabelText("Canvas/characterPriceUI/characterPriceTxt"), std::to_string(centre->characterPrice));
    EXPECT_NE(Active("Canvas/unlockButton"), nullptr);
    EXPECT_EQ(Active("Canvas/selectButon"), nullptr);
}

// A balance below, at and above the price of "ruby" (50): short of coins a toast and nothing else;
// otherwise the price is taken once (at the price the balance is 0) and the purchase stored. The coin
// label shows the balance, the price label the price.
TEST_F(ShopTest, UnlockingBelowAtAndAboveThePrice) {
    const struct {
        int balance;
        bool buys;
        int after;
    } cases[] = {{49, false, 49}, {50, true, 0}, {51, true, 1}};
    Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);  // "ruby", 50 coins
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        Store::DeleteKey("PATH-RUNNER/RUBY");
        AudioLog::Clear();
        host().Clear();
        OpenShop();
        Coins()->AddCoins(c.balance - Coins()->Coins());
        Step(1);
        CharacterInfo1* ruby = Centre();
        ASSERT_EQ(ruby->characterName, "PATH-RUNNER/RUBY");
        ASSERT_EQ(ruby->characterPrice, 50);
        EXPECT_FALSE(ruby->IsUnlocked());
        EXPECT_EQ(LabelText("Canvas/totalCoinsTxt"), std::to_string(c.balance));
        EXPECT_EQ(LabelText("Canvas/characterPriceUI/characterPriceTxt"), "50");
        ASSERT_TRUE(TapObject("Canvas/unlockButton"));
        Step(1);
        EXPECT_EQ(host().HasCall("showToast", "钻石不足"), !c.buys);
        EXPECT_EQ(Store::GetInt("VARNEL_COINS"), c.after);
        EXPECT_EQ(Coins()->Coins(), c.after);
        EXPECT_EQ(LabelText("Canvas/totalCoinsTxt"), std::to_string(c.after));
        EXPECT_EQ(Store::GetInt("PATH-RUNNER/RUBY"), c.buys ? 1 : 0);
        EXPECT_EQ(Plays("path-runner/unlock"), c.buys ? 1 : 0);
        EXPECT_EQ(Active("Canvas/unlockButton") != nullptr, !c.buys);
        EXPECT_EQ(Active("Canvas/selectButon") != nullptr, c.buys);
        if (c.buys) {
            EXPECT_TRUE(ruby->Unlock());  // already bought: nothing taken
            EXPECT_EQ(Coins()->Coins(), c.after);
        }
    }
}

// Select stores the choice, sounds the button twice (select, then back) and opens the start screen.
TEST_F(ShopTest, SelectStoresTheChoiceAndReturnsToTheStartScreen) {
    Store::SetInt("PATH-RUNNER/JADE", 1);
    GameManager1::isRestart = true;
    OpenShop();
    Swipe(600, 100, 10);
    Seconds(0.5f);
    // Walk to "jade" (index 2) with small steps if the swipe went elsewhere.
    for (int i = 0; i < 8 && Centre()->characterSequenceNumber != 2; ++i) {
        if (Centre()->characterSequenceNumber < 2) Swipe(600, 100, 10);
        else Swipe(100, 600, 10);
        Seconds(0.5f);
    }
    ASSERT_EQ(Centre()->characterSequenceNumber, 2);
    ASSERT_NE(Active("Canvas/selectButon"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/selectButon"));
    EXPECT_EQ(Store::GetInt("VARNEL_CURRENT_CHARACTER"), 2);
    EXPECT_EQ(Plays("path-runner/button"), 2);
    EXPECT_FALSE(GameManager1::isRestart);
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    EXPECT_EQ(Manager()->GameState(), GameState1::Prepare);
    EXPECT_NE(Active("Canvas/GameOverUI/PlayBtn"), nullptr);
}

TEST_F(ShopTest, TheVideoButtonFollowsTheSwitchAndAsksForOrderThree) {
    Store::SetInt("VARNEL_COINS", 5);  // read once, when the coin store is first created
    for (int on : {0, 1}) {
        shell::GlobalValue::SetVideoAppear(on);
        OpenShop();
        EXPECT_EQ(Active("Canvas/ShopVideoBtn") != nullptr, on == 1);
    }
    OpenShop();
    ASSERT_TRUE(TapObject("Canvas/ShopVideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "3"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("VARNEL_COINS"), 35);
    EXPECT_EQ(LabelText("Canvas/totalCoinsTxt"), "35");
}

TEST_F(ShopTest, BackReturnsToTheStartScreen) {
    GameManager1::isRestart = true;
    OpenShop();
    ASSERT_TRUE(TapObject("Canvas/BackBtn"));
    EXPECT_FALSE(GameManager1::isRestart);
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    EXPECT_NE(Active("Canvas/GameOverUI/PlayBtn"), nullptr);
}

}  // namespace path_runner::test

namespace path_runner::test {

// Two readings of the pointer at the same instant give no speed: nothing moves (no division by zero).
TEST_F(ShopTest, APointerStepWithNoTimeBetweenScrollsNothing) {
    OpenShop();
    runner().Press(Vector2(400, 640));
    Step(1);
    runner().Move(Vector2(450, 640));
    Step(1);
    const float x0 = shop->listCharacter[1]->transform()->position().x;
    shop->firstPos = Vector3(300, 640, 0);
    shop->firstTime = Time::realtimeSinceStartup();
    shop->Update();  // the same instant as the step above
    const float x1 = shop->listCharacter[1]->transform()->position().x;
    EXPECT_TRUE(std::isfinite(x1));
    EXPECT_FLOAT_EQ(x1, x0);
    runner().Release();
    Step(1);
}

}  // namespace path_runner::test
