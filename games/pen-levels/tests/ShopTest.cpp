/*
 * Puts the pen shop through its paces: where the row of characters opens, how drags move it, what
 * buying and selecting write to the store, and how one coin balance is shared by level pickups,
 * video rewards and purchases. A test that needs a given balance, character or owned pen writes
 * the store before it loads the scene, because the row, buttons and labels start from stored
 * values. The coin manager outlives a scene load, so tests that run several balances reset or drop
 * it between cases. Results are then read back from the store, the labels and the manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/pen-levels/CharacterInfoN.h"
#include "games/pen-levels/CharacterManager1N.h"
#include "games/pen-levels/CharacterScrollerN.h"
#include "games/pen-levels/tests/PenFixture.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Graphics.h"
#include "platform/ui/LayoutCheck.h"
#include "shell/GlobalValue.h"

namespace pen_levels::test {
namespace {

using namespace platform;

// The helpers look the row up again on each call, so a test that loads the shop several times does
// not hold on to a row from an earlier load.
class ShopTest : public PenTest {
protected:
    // Null when the scene has no such object. The other helpers use the result unchecked, so they
    // need a successful LoadShop first.
    CharacterScrollerN* Row() {
        GameObject* go = GameObject::Find("CharacterScroller");
        return go ? go->GetComponent<CharacterScrollerN>() : nullptr;
    }
    // Returns void because the ASSERT macros leave the function with a plain return.
    void LoadShop() {
        ASSERT_TRUE(Load("ShopCharacter"));
        Step(2);
        ASSERT_NE(Row(), nullptr);
        ASSERT_EQ(Row()->listCharacter.size(), 6u);
    }
    // Positions in list order, taken as a snapshot to compare before and after a gesture.
    std::vector<float> Xs() {
        std::vector<float> xs;
        for (auto& f : Row()->listCharacter) xs.push_back(f->transform()->position().x);
        return xs;
    }
    // -1 stands for no current entry, so a comparison with a real index fails instead of reading
    // through null.
    int Current() { return Row()->CurrentInfo() ? Row()->CurrentInfo()->characterSequenceNumber : -1; }
};

// With six entries the valid indices are 0 to 5, so a stored 9 opens at 5 and a stored -4 at 0.
TEST_F(ShopTest, TheRowStartsAtTheRunnersCharacterClamped) {
    struct Case {
        int stored, starts;
    } cases[] = {{0, 0}, {2, 2}, {9, 5}, {-4, 0}};
    for (const Case& c : cases) {
        Store::SetInt("VARNEL_CURRENT_CHARACTER", c.stored);
        LoadShop();
        EXPECT_EQ(Current(), c.starts) << c.stored;
        const float space = Row()->spaceBetweenCharacters;
        // The whole row is shifted until the starting entry stands at x 0. Starting at 2, entry 0
        // lies two spacings to the left.
        EXPECT_NEAR(Row()->listCharacter[0]->transform()->position().x, -c.starts * space, 1e-4f);
        // Clamping affects the display alone: a stored 9 must still be 9 after the shop has
        // opened.
        EXPECT_EQ(Store::GetInt("VARNEL_CURRENT_CHARACTER", 0), c.stored) << "only read";
    }
}

TEST_F(ShopTest, AShortDragMovesNothingAndALongOneSnapsToTheNearest) {
    LoadShop();
    const std::vector<float> before = Xs();
    runner().Press({360, 640});
    Step();
    runner().Move({364, 640});  // 4 px: under the threshold
    Step(3);
    runner().Release();
    Step(30);
    // Exact equality is meant: neither the small drag nor the release, with 30 frames to settle,
    // may shift any entry.
    EXPECT_EQ(Xs(), before);
    EXPECT_EQ(Current(), 0);

    // A swipe to the left brings the next entries in; the release snaps one onto the centre.
    runner().Press({600, 640});
    Step();
    // Twelve moves of 40 px, one per frame, carry the finger from x 600 to 120.
    for (int i = 1; i <= 12; ++i) {
        runner().Move({600.0f - 40.0f * i, 640});
        Step();
    }
    runner().Release();
    Seconds(1);
    const int now = Current();
    // The entry reached is left open; it only has to lie beyond the first.
    EXPECT_GT(now, 0);
    EXPECT_NEAR(Row()->currentCharacter->transform()->position().x, Row()->characterPosition.x, 1e-3f);
    EXPECT_TRUE(Row()->isCurrentCharRotating);
}

TEST_F(ShopTest, NoGameTimeMeansNoDragStep) {
    LoadShop();
    const std::vector<float> before = Xs();
    // At scale 0 no game time passes between frames, so a drag speed worked out by dividing by it
    // would be infinite or NaN. The finger still travels 300 px, far more than the short drag
    // above.
    Time::setTimeScale(0);
    runner().Press({600, 640});
    Step();
    for (int i = 1; i <= 5; ++i) {
        runner().Move({600.0f - 60.0f * i, 640});
        Step();
    }
    runner().Release();
    Step(5);
    Time::setTimeScale(1);
    // Checked apart from the equality below, so a failure tells a broken number from an entry that
    // merely moved.
    for (float x : Xs()) EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(Xs(), before);
}

TEST_F(ShopTest, BuyingBelowAtAndAboveThePriceAndTheLabelsShowBalanceAndPrice) {
    // The red pen costs 30.
    struct Case {
        int balance;
        bool buys;
        int after;
    } cases[] = {{29, false, 29}, {30, true, 0}, {47, true, 17}};
    for (const Case& c : cases) {
        // Clears the PENINK_RED left by the case before. Without this the 47 case would open with
        // the pen already owned.
        Store::DeleteAll();
        Store::SetInt("TotalCoins", c.balance);
        // The coin store lives across loads: it reads the new balance as at an app start.
        if (auto* coins = VarnelGames::CoinManagerN::Instance.get()) coins->Reset();
        Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);
        LoadShop();
        ASSERT_EQ(Current(), 1);
        EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), std::to_string(c.balance)) << c.balance;
        EXPECT_EQ(LabelAt("Canvas/characterPriceUI/characterPriceTxt"), "30") << c.balance;
        EXPECT_NE(Active("Canvas/unlockButton"), nullptr);
        EXPECT_EQ(Active("Canvas/selectButon"), nullptr);
        // A balance equal to the price is enough: 30 buys and leaves 0, while 29 leaves the button
        // disabled.
        EXPECT_EQ(Row()->unlockButton->interactable(), c.buys) << c.balance;
        // Tapped in the refused case too, where the tap must change neither coins nor ownership.
        ASSERT_TRUE(TapObject("Canvas/unlockButton"));
        Step();
        EXPECT_EQ(Store::GetInt("TotalCoins", -1), c.after) << c.balance;
        EXPECT_EQ(Store::GetInt("PENINK_RED", 0), c.buys ? 1 : 0) << c.balance;
        EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), std::to_string(c.after)) << c.balance;
        EXPECT_EQ(Active("Canvas/selectButon") != nullptr, c.buys) << c.balance;
        EXPECT_EQ(Active("Canvas/unlockButton") != nullptr, !c.buys) << c.balance;
        // Short of coins the entry cannot be bought by a call either.
        if (!c.buys) {
            // Calling Unlock directly goes round the disabled button, so the entry has to check
            // the balance itself.
            EXPECT_FALSE(Row()->CurrentInfo()->Unlock());
        }
        EXPECT_EQ(Store::GetInt("TotalCoins", -1), c.after);
    }
}

// Short of coins the buy button looks disabled (faded, not the bright orange) yet its white label reads
// at 3:1 or more on what is drawn; the back button stands beside the video button where videos are
// offered, the two centred as a pair, and alone in the middle otherwise.
TEST_F(ShopTest, TheDisabledBuyButtonReadsAndTheBackButtonIsCentredWithoutVideo) {
    // The cast is unchecked: the path must name an existing object that has a RectTransform.
    auto rectOf = [](const std::string& path) {
        return static_cast<RectTransform*>(GameObject::Find(path)->transform())->ScreenRect();
    };
    const Color paper = Color::FromRGBA8(245, 240, 228);  // the shop camera's background
    for (int video : {0, 1})
        for (int balance : {5, 30}) {
            SCOPED_TRACE(testing::Message() << "video " << video << ", balance " << balance);
            Store::DeleteAll();
            Store::SetInt("TotalCoins", balance);
            if (auto* coins = VarnelGames::CoinManagerN::Instance.get()) coins->Reset();
            Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);
            shell::GlobalValue::SetVideoAppear(video);
            LoadShop();
            Step();
            const Component* face = Row()->unlockButton->GetComponent<Image>();
            const DrawQuad* drawn = nullptr;
            // Finds what was really drawn for the button's image by its source component. If
            // several quads match, the last one is kept.
            for (const DrawQuad& q : Graphics::frame().quads)
                if (q.source == face) drawn = &q;
            ASSERT_NE(drawn, nullptr);
            const Color c = drawn->color;
            // Contrast is measured on the colour as seen, so the translucent face is blended over
            // the paper by hand. At alpha 0.5 a red of 1.0 over the paper's 0.961 gives about
            // 0.98.
            const Color seen(c.r * c.a + paper.r * (1 - c.a), c.g * c.a + paper.g * (1 - c.a),
                             c.b * c.a + paper.b * (1 - c.a), 1);
            const float contrast = LayoutCheck::Contrast(seen, Color::white());
            EXPECT_GE(contrast, 3.0f);
            if (balance < 30) EXPECT_LT(c.a, 1.0f) << "faded";
            else EXPECT_EQ(c.a, 1.0f);

            const Rect back = rectOf("Canvas/BackBtn");
            // The title's centre serves as the middle of the screen.
            const float middle = rectOf("Canvas/Title").center().x;
            if (video == 0) {
                EXPECT_NEAR(back.center().x, middle, 1.0f);
            } else {
                const Rect v = rectOf("Canvas/ShopVideoBtn");
                EXPECT_LT(back.xMax(), v.xMin());
                // The midpoint is taken between the outer edges of the pair. For instance, buttons
                // spanning 200 to 340 and 380 to 520 give (200 + 520) / 2 = 360.
                EXPECT_NEAR((back.xMin() + v.xMax()) / 2, middle, 1.0f);  // the pair centred
            }
        }
}

TEST_F(ShopTest, SelectingABoughtPenReturnsToTheLevelInThatColour) {
    // Marks the red pen as owned, so the shop opens on it with the select button instead of the
    // buy button.
    Store::SetInt("PENINK_RED", 1);
    Store::SetString("LevelToLoad", "PX4");
    Store::SetInt("VARNEL_CURRENT_CHARACTER", 1);
    LoadShop();
    ASSERT_TRUE(TapObject("Canvas/selectButon"));
    Step(3);
    EXPECT_EQ(Store::GetInt("PenColor", -1), 1);
    EXPECT_EQ(Scene(), "PX4");
    // The stored index picks the colour: PenColor 1 gives the pen's material colors[1].
    EXPECT_EQ(ThePen()->colorMaterial->color, ThePen()->colors[1]);
}

TEST_F(ShopTest, TheFreeEntryNeedsNoCoinsAndShowsNoPrice) {
    // One coin less than the red pen costs, yet unlocking the free entry succeeds and takes
    // nothing.
    Store::SetInt("TotalCoins", 29);
    LoadShop();
    EXPECT_TRUE(Row()->CurrentInfo()->Unlock());
    EXPECT_EQ(Active("Canvas/characterPriceUI"), nullptr);
    EXPECT_NE(Active("Canvas/selectButon"), nullptr);
    EXPECT_EQ(Store::GetInt("TotalCoins", -1), 29);
}

TEST_F(ShopTest, ShopVideoAndLevelCoinsShareOneBalance) {
    shell::GlobalValue::SetVideoAppear(1);
    Store::SetInt("MenuOn", 1);
    LoadLevel();
    Collider* coin = Thing("Coins");
    // The contact is handed to the pen directly, with no need to steer it onto a coin.
    ThePen()->OnTriggerEnter(coin);
    Canvas()->Shop();
    Step(3);
    ASSERT_EQ(Scene(), "ShopCharacter");
    EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), "1");
    EXPECT_EQ(VarnelGames::CoinManagerN::Instance->Coins(), 1);
    ASSERT_TRUE(TapObject("Canvas/ShopVideoBtn"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "22"));
    // The reward is checked once the host has answered: 10 coins on top of the 1 picked up make
    // 11.
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("TotalCoins", 0), 11);
    EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), "11");
    EXPECT_EQ(Active("Canvas/ShopVideoBtn1"), nullptr);
}

// The stored balance may stand at either int limit (another build, a tampered store): a pickup, a
// video reward or a purchase then stops at the limit instead of wrapping round to the other sign.
TEST_F(ShopTest, TheBalanceStopsAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        int change;  // added through the pen's pickup (1), the video reward (10) or a removal (< 0)
        int expect;
    };
    // kMax - 4 plus 10 would pass the limit by 6 and kMin + 3 minus 10 by 7, so both stop there.
    // The last case shows that a balance at the limit can still go down.
    for (const Case& c : {Case{kMax, 1, kMax}, Case{kMax - 4, 10, kMax}, Case{kMin, -10, kMin},
                          Case{kMin + 3, -10, kMin}, Case{kMax, -1, kMax - 1}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.change);
        // Dropped so that the manager in use after the load starts from this case's stored
        // balance.
        VarnelGames::CoinManagerN::Instance = nullptr;
        Store::SetInt("TotalCoins", c.stored);
        shell::GlobalValue::SetVideoAppear(1);
        Store::SetInt("MenuOn", 1);
        LoadLevel();
        if (c.change == 1) {
            ThePen()->OnTriggerEnter(Thing("Coins"));
        } else if (c.change == 10) {
            Canvas()->Shop();
            Step(3);
            ASSERT_TRUE(TapObject("Canvas/ShopVideoBtn"));
            Step();
            HostAnswer("GetVideoCallback", "true");
        } else {
            // RemoveCoins takes a positive amount, so a change of -10 is passed as 10.
            VarnelGames::CoinManagerN::Instance->RemoveCoins(-c.change);
        }
        Step(2);
        EXPECT_EQ(Store::GetInt("TotalCoins", 0), c.expect);
        EXPECT_EQ(VarnelGames::CoinManagerN::Instance->Coins(), c.expect);
        // This route alone ends in the shop, where the label can be read.
        if (c.change == 10) {
            EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), std::to_string(c.expect));
        }
    }
}

}  // namespace
}  // namespace pen_levels::test
