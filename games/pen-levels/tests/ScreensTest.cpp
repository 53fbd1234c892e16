/*
 * Walks through the menus, panels and scenes around a run, mostly by tapping buttons at their
 * object paths, and reads back the open scene, the active panels, the label texts and the stored
 * values. The Store carries state from one scene to the next, so tests seed its keys, load a scene
 * and then look at what it made of them. Objects belong to the loaded scene and are looked up
 * again after a load. Other tests measure the picture itself: rectangles, colour contrast and draw
 * order. Requests for ads are only recorded by the host, and a test feeds the answer to a video
 * back by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/LevelTileMarks.h"
#include "games/pen-levels/tests/PenFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"
#include "shell/BGMusic.h"
#include "shell/GlobalValue.h"

namespace pen_levels::test {
namespace {

using namespace platform;

TEST_F(PenTest, PreLoadOpensTheLevelPlayedLastElseTheFirst) {
    // A stored name is used only if it is a level: ShopCharacter is a scene but no level, and PX99
    // lies beyond the thirty levels, so both open PX1.
    struct Case {
        const char* stored;
        const char* opens;
    } cases[] = {{"", "PX1"}, {"PX7", "PX7"}, {"ShopCharacter", "PX1"}, {"PX99", "PX1"}};
    for (const Case& c : cases) {
        Store::SetString("LevelToLoad", c.stored);
        ASSERT_TRUE(Load("PreLoad"));
        // 1.9 s and then 0.2 s more put the checks on either side of a wait of about two seconds.
        Seconds(1.9f);
        EXPECT_EQ(Scene(), "PreLoad");
        Seconds(0.2f);
        EXPECT_EQ(Scene(), c.opens) << "stored " << c.stored;
    }
}

// The pen coins read on their bar at every balance an int holds: in a level's menu, in its run and in
// the shop, the number starts right of the coin, stays on the bar and reads.
TEST_F(PenTest, TheCoinBarsReadAtEveryBalance) {
    desktop::InstallTextMeasurer();  // best fit measures with the fonts that draw, as in the app
    // The ASSERT inside leaves only this lambda, not the test that calls it. The message with
    // findings.front() is evaluated only when the expectation fails, so an empty list is never
    // read.
    auto expectReadable = [] {
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    };
    // The lowest int is the widest text, a minus sign and ten digits, and so the hardest to fit
    // beside the coin.
    for (int coins : {0, 250, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(testing::Message() << "coins " << coins);
        Store::SetInt("TotalCoins", coins);
        // A coin store that already exists is reset after the new balance is written; the null
        // check covers a pass in which there is none yet.
        if (auto* store = VarnelGames::CoinManagerN::Instance.get()) store->Reset();
        const std::string shown = std::to_string(coins);
        for (bool live : {false, true}) {
            SCOPED_TRACE(live ? "in the run" : "in the menu");
            if (live) {
                LoadLive("PX2");
            } else {
                LoadLevel();
            }
            Step(2);
            // The label in a level ends in five spaces, while the shop's label below is the bare
            // number.
            EXPECT_EQ(LabelAt("Canvas/CoinBar/coinText"), shown + "     ");
            expectReadable();
        }
        ASSERT_TRUE(Load("ShopCharacter"));
        Step(2);
        EXPECT_EQ(LabelAt("Canvas/CoinBar/totalCoinsTxt"), shown);
        expectReadable();
    }
}

TEST_F(PenTest, FirstLaunchMenuTutorialOnceAndTheRun) {
    LoadLevel();
    ButtonCanvasN* bc = Canvas();
    EXPECT_FALSE(bc->start);
    EXPECT_TRUE(ButtonCanvasN::isActive);
    EXPECT_EQ(Store::GetString("LevelToLoad", ""), "PX1");
    EXPECT_TRUE(HasText("关 卡 1"));
    ASSERT_TRUE(TapObject("Canvas/MainMenu/Play"));
    Step();
    EXPECT_FALSE(bc->start);
    EXPECT_NE(Active("Canvas/Tutorial"), nullptr);
    EXPECT_FALSE(ButtonCanvasN::isActive);
    ASSERT_TRUE(TapObject("Canvas/Tutorial/Card/TutorialScreen"));
    Step();
    EXPECT_TRUE(bc->start);
    EXPECT_NE(Active("Canvas/GamePanel"), nullptr);
    EXPECT_EQ(Store::GetInt("Tutorial", 0), 1) << "the tutorial shows once";
    // The next menu goes straight to the run.
    Store::SetInt("MenuOn", 0);
    LoadLevel();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/Play"));
    Step();
    EXPECT_TRUE(Canvas()->start);
    EXPECT_EQ(Active("Canvas/Tutorial"), nullptr);
}

TEST_F(PenTest, LevelGridLocksAndSprites) {
    // Two kinds of key are at work: PXn set to 1 opens level n + 1, and PXnstars picks the sprite
    // of level n. So PX1 opens level 2 and PX3 opens level 4, while levels 3 and 5 stay locked
    // because PX2 and PX4 are not set.
    Store::SetInt("PX1", 1);
    Store::SetInt("PX1stars", 3);
    Store::SetInt("PX2stars", 1);
    Store::SetInt("PX3", 1);
    Store::SetInt("PX4stars", 7);  // no sprite for that: left as it was
    LoadLevel();
    ButtonCanvasN* bc = Canvas();
    ASSERT_EQ(bc->allLevels.size(), 30u);
    struct Case {
        int button;
        bool open;
        const char* sprite;
    } cases[] = {{0, true, "pen-levels/level-3star"},  // level 1, opened by "PX0"
                 {1, true, "pen-levels/level-1star"},
                 {2, false, "pen-levels/level-locked"},
                 {3, true, "pen-levels/level-open"},  // open, but stored 7 stars leaves the sprite
                 {4, false, "pen-levels/level-locked"}};
    // The button index is the level number less one. A locked button keeps its number in the text
    // and only has the text disabled.
    for (const Case& c : cases) {
        Button* b = bc->allLevels[static_cast<size_t>(c.button)].get();
        EXPECT_EQ(b->interactable(), c.open) << c.button;
        EXPECT_EQ(b->GetComponent<Image>()->sprite, c.sprite) << c.button;
        EXPECT_EQ(b->GetComponentInChildren<Text>(true)->enabled(), c.open);
        EXPECT_EQ(b->GetComponentInChildren<Text>(true)->text, std::to_string(c.button + 1));
    }
    // On the open grid each tile shows its stars as marks, or a lock, not only as a colour.
    ASSERT_TRUE(TapObject("Canvas/MainMenu/LevelSelection"));
    Step(20);
    struct Marks {
        int level;
        bool lock;
        int lit;
    } marks[] = {{1, false, 3}, {2, false, 1}, {3, true, 0}, {4, false, 0}, {5, true, 0}, {30, true, 0}};
    // The same levels by number this time. Level 4 is open with 7 stored stars, which light no
    // mark, just as they pick no sprite.
    for (const Marks& m : marks) {
        const std::string tile = "Canvas/LevelSelectionPanel/Card/Level" + std::to_string(m.level);
        EXPECT_EQ(Active(tile + "/Lock") != nullptr, m.lock) << m.level;
        EXPECT_EQ(Active(tile + "/Stars") != nullptr, !m.lock) << m.level;
        auto* tm = Active(tile)->GetComponent<LevelTileMarks>();
        int lit = 0;
        for (int i = 1; i <= 3; ++i) {
            // On a locked tile the Stars object is not active, so the lookup gives null and the
            // count stays 0.
            GameObject* star = Active(tile + "/Stars/Star" + std::to_string(i));
            if (star && star->GetComponent<Image>()->color == tm->lit) ++lit;
        }
        EXPECT_EQ(lit, m.lit) << m.level;
    }
    // A star won later lights its mark.
    Store::SetInt("PX4stars", 2);
    // One frame is enough with the grid open: the marks follow the Store without a reload.
    Step();
    EXPECT_EQ(Active("Canvas/LevelSelectionPanel/Card/Level4")->GetComponent<LevelTileMarks>()->Shown(), 2);
    // The test never sets PX0 itself; it is stored along the way, and it is what keeps level 1
    // open.
    EXPECT_EQ(Store::GetInt("PX0", 0), 1);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/LevelSelection"));
    Step(20);
    ASSERT_TRUE(TapObject("Canvas/LevelSelectionPanel/Card/Level2"));
    Step(2);
    EXPECT_EQ(Scene(), "PX2");
    EXPECT_TRUE(Canvas()->start) << "a level chosen from the grid starts at once";
}

TEST_F(PenTest, TheLabelsShowTheLevelAndTheCoinsEachTheirOwn) {
    // Coins 7 in level 12: the level label shows 12, the coin bar 7, also after a coin is taken.
    Store::SetInt("TotalCoins", 7);
    LoadLevel("PX12");
    EXPECT_EQ(LabelAt("Canvas/MainMenu/LevelNumberPlate/LevelNumber"), "关 卡 12");
    EXPECT_EQ(LabelAt("Canvas/CoinBar/coinText"), "7     ");
    // Nothing has marked the tutorial as seen here, so Play leads to it first and a second tap
    // starts the run.
    ASSERT_TRUE(TapObject("Canvas/MainMenu/Play"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/Tutorial/Card/TutorialScreen"));
    Step();
    EXPECT_EQ(LabelAt("Canvas/GamePanel/LevelNumberPlate/LevelNumber"), "关 卡 12");
    ThePen()->OnTriggerEnter(Thing("Coins"));
    Step();
    EXPECT_EQ(LabelAt("Canvas/CoinBar/coinText"), "8     ");
    EXPECT_EQ(LabelAt("Canvas/GamePanel/LevelNumberPlate/LevelNumber"), "关 卡 12");
}

TEST_F(PenTest, NextOpensTheFollowingLevelAndOnThirtyTheGrid) {
    LoadLive("PX12");
    Canvas()->Next();
    Step(2);
    EXPECT_EQ(Scene(), "PX13");
    // Level 30 is the last, so Next has no scene to go to: the scene stays PX30 and the grid opens
    // in it.
    LoadLive("PX30");
    Canvas()->Next();
    Step(2);
    EXPECT_EQ(Scene(), "PX30");
    EXPECT_NE(Active("Canvas/LevelSelectionPanel"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/LevelSelectionPanel/Card/LevelSelectionBack"));
    Seconds(0.5f);
    EXPECT_EQ(Active("Canvas/LevelSelectionPanel"), nullptr);
}

TEST_F(PenTest, WinPanelsDoneAndTheWaysOn) {
    LoadLive();
    Canvas()->win = true;
    // Setting the flag stands in for reaching the finish; the first win panel needs part of a
    // second to come up before Done can be tapped.
    Seconds(0.6f);
    ASSERT_TRUE(TapObject("Canvas/WinPanel1/Card/Done"));
    Step(2);
    // The ad belongs to Done: exactly one call is recorded after the tap.
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 1);
    EXPECT_EQ(Active("Canvas/WinPanel1"), nullptr);
    EXPECT_NE(Active("Canvas/WinPanel2"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/WinPanel2/Card/Shop"));
    Step(2);
    EXPECT_EQ(Scene(), "ShopCharacter");
    EXPECT_EQ(Store::GetInt("MenuOn", 0), 1) << "kept through the shop";
}

TEST_F(PenTest, WinPanelTwoHasNoEmptyPartWithOrWithoutItsVideoButton) {
    // The cast is unchecked, so this is for UI objects only, whose transform is a RectTransform,
    // and the pointer must not be null.
    auto rectOf = [](GameObject* go) { return static_cast<RectTransform*>(go->transform())->ScreenRect(); };
    for (int video : {0, 1}) {
        // The setting has to be in place before the load, and both values are tried so that the
        // card is measured with and without the offer below it.
        shell::GlobalValue::SetVideoAppear(video);
        LoadLive();
        Canvas()->win = true;
        Seconds(0.6f);
        Canvas()->Done();
        Seconds(0.5f);
        GameObject* card = Active("Canvas/WinPanel2/Card");
        ASSERT_NE(card, nullptr);
        const Rect c = rectOf(card);
        // The lowest button on the card ends a margin above its lower edge (as wide as the side ones),
        // not a third of the card away.
        float lowest = c.yMax();
        // The search starts from the card's top edge, so a card without an active button would
        // leave a gap of its full height and fail the check below. Inactive buttons are passed
        // over because they leave no visible mark on the layout.
        for (Button* b : card->GetComponentsInChildren<Button>())
            if (b->gameObject()->activeInHierarchy()) lowest = std::min(lowest, rectOf(b->gameObject()).yMin());
        // On a card 500 high the lowest button must end at most 100 above the lower edge.
        EXPECT_LE(lowest - c.yMin(), 0.2f * c.height) << "video " << video;
        GameObject* videoBtn = Active("Canvas/WinPanel2/ShopVideoBtn2");
        EXPECT_EQ(videoBtn != nullptr, video == 1);
        if (videoBtn) {
            const Rect v = rectOf(videoBtn);
            EXPECT_LT(v.yMax(), c.yMin()) << "below the card";
            EXPECT_GT(v.yMin(), 0) << "on screen";
            // The offer stands on an opaque strip of the card's colour, its face and text inside it.
            const Color strip = videoBtn->GetComponent<Image>()->color;
            const Color cardColor = card->GetComponent<Image>()->color;
            EXPECT_EQ(strip.a, 1.0f);
            EXPECT_NEAR(strip.r, cardColor.r, 0.01f);
            GameObject* face = Active("Canvas/WinPanel2/ShopVideoBtn2/Face");
            ASSERT_NE(face, nullptr);
            const Rect f = rectOf(face);
            // The comparisons are strict, so the strip must show on all four sides of the face.
            EXPECT_TRUE(f.xMin() > v.xMin() && f.xMax() < v.xMax() && f.yMin() > v.yMin() && f.yMax() < v.yMax());
            EXPECT_TRUE(HasText("看视频 +10 笔币"));
            ASSERT_TRUE(TapObject("Canvas/WinPanel2/ShopVideoBtn2"));
            Step();
            EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "22"));
        }
    }
}

// The ink gauge reads over the paint of every pen colour and over the sky: a light frame drawn behind an
// opaque dark well that holds the fill, each at 3:1 or more against what it stands on.
TEST_F(PenTest, TheInkGaugeReadsOverThePaintBehindIt) {
    LoadLive();
    Step(2);
    // Active's result is used without a check, so the path must name an active object with an
    // Image.
    auto color = [&](const std::string& path) { return Active(path)->GetComponent<Image>()->color; };
    ASSERT_NE(Active("Canvas/GamePanel/InkFrame"), nullptr);
    const Color frame = color("Canvas/GamePanel/InkFrame"), well = color("Canvas/GamePanel/InkGauge"),
                fill = color("Canvas/GamePanel/InkGauge/InkBar");
    EXPECT_EQ(well.a, 1.0f);
    EXPECT_GE(LayoutCheck::Contrast(fill, well), 3.0f);
    // The sky is given here as a fixed colour, not read from the scene.
    EXPECT_GE(LayoutCheck::Contrast(well, Color::FromRGBA8(120, 190, 230)), 3.0f) << "over the sky";
    for (const content::PenColour& paint : content::PenColours()) {
        SCOPED_TRACE(paint.name);
        // A paint that already stands out from the well needs no help from the frame. Only for one
        // too close to the well, below 3:1, does the frame have to make the edge visible.
        if (LayoutCheck::Contrast(paint.color, well) < 3.0f) {
            EXPECT_GE(LayoutCheck::Contrast(paint.color, frame), 3.0f);
        }
    }
    // The frame is drawn first and is larger than the well, so it rims it.
    int frameAt = -1, wellAt = -1;
    // The order list gives the sequence of drawing, and an entry's index counts within the array
    // of its own kind. That is why the kind is tested first: the index of another kind would point
    // at an unrelated quad or past the end.
    const DrawList& list = Graphics::frame();
    for (size_t k = 0; k < list.order.size(); ++k) {
        if (list.order[k].kind != DrawItem::Kind::Quad) continue;
        const Component* src = list.quads[list.order[k].index].source;
        if (src == Active("Canvas/GamePanel/InkFrame")->GetComponent<Image>()) frameAt = static_cast<int>(k);
        if (src == Active("Canvas/GamePanel/InkGauge")->GetComponent<Image>()) wellAt = static_cast<int>(k);
    }
    // Both positions start at -1. This line proves the frame was drawn, and the next one then
    // proves the same for the well, since a well left at -1 could not be greater.
    ASSERT_GE(frameAt, 0);
    EXPECT_LT(frameAt, wellAt);
    auto rectOf = [&](const std::string& p) {
        return static_cast<RectTransform*>(Active(p)->transform())->ScreenRect();
    };
    const Rect f = rectOf("Canvas/GamePanel/InkFrame"), w = rectOf("Canvas/GamePanel/InkGauge");
    EXPECT_TRUE(f.xMin() < w.xMin() && f.xMax() > w.xMax() && f.yMin() < w.yMin() && f.yMax() > w.yMax());
}

TEST_F(PenTest, ThePenBodyShowsOnThePathItPaintsInEveryColour) {
    // Relative luminance as WCAG defines it: the sRGB channels are made linear first and then
    // weighted, green the most.
    auto luminance = [](Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    for (int colour = 0; colour < 6; ++colour) {
        // The colour is stored before the load because the pen takes it up when the level loads.
        Store::SetInt("PenColor", colour);
        LoadLive();
        Pen* pen = ThePen();
        const Color painted = pen->colors[static_cast<size_t>(colour)];
        const Color body = Active("Pen/Body")->GetComponent<MeshRenderer>()->material()->color;
        // The 0.05 belongs to the WCAG contrast ratio and keeps the divisor above zero for black:
        // white on black gives 1.05 / 0.05 = 21. Dividing the larger by the smaller makes the
        // order of body and paint irrelevant.
        const float a = luminance(body) + 0.05f, b = luminance(painted) + 0.05f;
        EXPECT_GE(std::max(a, b) / std::min(a, b), 2.0f) << "colour " << colour;
        // The pen colour is still on the pen, on its band and nib.
        EXPECT_EQ(Active("Pen/Band")->GetComponent<MeshRenderer>()->material()->color, painted);
        EXPECT_EQ(Active("Pen/Nib")->GetComponent<MeshRenderer>()->material()->color, painted);
    }
}

TEST_F(PenTest, BacktoShowsTheMenuAndBacktoMenuLeavesForTheHub) {
    LoadLive();
    // Backto opens the same level again on its menu, with the music still there; only the menu's
    // own button leaves for the hub and ends the music.
    Canvas()->Backto();
    Step(2);
    EXPECT_EQ(Scene(), "PX1");
    EXPECT_FALSE(Canvas()->start);
    EXPECT_NE(Active("Canvas/MainMenu"), nullptr);
    ASSERT_TRUE(shell::BGMusic::instance);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/BacktoMenu"));
    Step(2);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_FALSE(shell::BGMusic::instance);
}

TEST_F(PenTest, MusicKeepsOneCopyAcrossThePenScenes) {
    LoadLevel();
    Step(2);
    ASSERT_TRUE(shell::BGMusic::instance);
    // After the scene change this pointer is only compared. The count alone would also pass if a
    // new object had replaced the old one, so the identity is checked as well.
    GameObject* first = shell::BGMusic::instance->gameObject();
    Canvas()->Shop();
    Step(3);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("BGMusic").size(), 1u);
    EXPECT_EQ(shell::BGMusic::instance->gameObject(), first);
}

TEST_F(PenTest, BackKeyLeavesOnlyFromTheLevelMenu) {
    LoadLive();
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "PX1") << "in the run the back key does nothing";
    // Cleared so that the next load stops at the menu, the one state of a level in which the back
    // key leaves.
    Store::SetInt("MenuOn", 0);
    LoadLevel();
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Mainmenu");
    EXPECT_FALSE(shell::BGMusic::instance);
    // The shell's case of the same row still holds.
    ASSERT_TRUE(Load("EnterName"));
    Step(2);
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Mainmenu");
}

TEST_F(PenTest, VideoOrderTwentyTwoAddsTenPenCoins) {
    shell::GlobalValue::SetVideoAppear(1);
    Store::SetInt("TotalCoins", 5);
    LoadLevel();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/ShopVideoBtn1"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "22"));
    // The answer comes as text. A refused or broken-off video leaves the balance at 5, and only
    // "true" adds the ten: 5 + 10 = 15.
    HostAnswer("GetVideoCallback", "false");
    Step(2);
    EXPECT_EQ(Store::GetInt("TotalCoins", 0), 5);
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("TotalCoins", 0), 15);
    // The label follows the new balance without a reload.
    EXPECT_EQ(LabelAt("Canvas/CoinBar/coinText"), "15     ");
}

TEST_F(PenTest, GiftCountdownSurvivesARestartAndRestartsOnlyWhenOver) {
    LoadLevel();
    EXPECT_NEAR(Store::GetFloat("GiftTimer", 0), 1000, 0.05f);
    // Stored every frame, so an app killed at any moment loses at most that frame; the label rounds.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // Exact equality is right here, because the stored value is a copy of the field and not a
        // second calculation.
        ASSERT_EQ(Store::GetFloat("GiftTimer", 0), Canvas()->giftTimer) << "frame " << frame;
    }
    // 150 frames at 60 a second are 2.5 s, so 1000 - 2.5 = 997.5.
    EXPECT_NEAR(Canvas()->giftTimer, 997.5f, 0.05f);
    // At 997.5 the rounding could go either way. Six more frames take off another 0.1 s, and about
    // 997.4 rounds clearly to 997.
    Step(6);
    EXPECT_EQ(Canvas()->giftTimerText->text, "997");
    const float stored = Store::GetFloat("GiftTimer", 0);
    LoadLevel();  // as after an app restart: the stored countdown goes on
    // The two bounds belong together: below the stored value means the countdown is running on,
    // and within 0.05 s of it means the load neither restarted it nor skipped ahead.
    EXPECT_LT(Store::GetFloat("GiftTimer", 0), stored);
    EXPECT_GT(Canvas()->giftTimer, stored - 0.05f);
    EXPECT_EQ(Active("Canvas/MainMenu/giftButton"), nullptr);
    EXPECT_NE(Active("Canvas/MainMenu/GiftCorner"), nullptr);

    ASSERT_TRUE(Load("Mainmenu"));  // the level canvas stores its countdown as it goes
    Store::SetFloat("GiftTimer", 0.5f);
    LoadLevel();
    Seconds(1);
    EXPECT_LE(Store::GetFloat("GiftTimer", 1), 0);
    EXPECT_FALSE(Canvas()->giftTimerText->enabled());
    EXPECT_EQ(Active("Canvas/MainMenu/GiftCorner"), nullptr) << "the countdown's corner gives way to the button";
    ASSERT_TRUE(TapObject("Canvas/MainMenu/giftButton"));
    Step();
    EXPECT_NE(Active("Canvas/GiftPanel"), nullptr);
    Seconds(4);  // free gift, then the video option
    // The panel grants nothing and plays no video, and its texts say only what it does.
    std::vector<std::string> said;
    for (Text* t : Active("Canvas/GiftPanel")->GetComponentsInChildren<Text>())
        if (t->enabled()) said.push_back(t->text);
    // The whole list is compared, so an added, missing or reordered text on the panel fails too.
    EXPECT_EQ(said, (std::vector<std::string>{"时间到", "1000 秒倒计时已走完", "关闭后重新计时", "重新计时", "关闭"}));
    for (const std::string& t : said) {
        EXPECT_EQ(t.find("视频"), std::string::npos) << t;
        EXPECT_EQ(t.find("礼"), std::string::npos) << t;
    }
    EXPECT_EQ(LabelAt("Canvas/MainMenu/giftButton/Text"), "时间到");
    // Read before the button is tapped, so that any grant on closing the panel would show as a
    // difference.
    const int coins = Store::GetInt("TotalCoins", 0);
    ASSERT_TRUE(TapObject("Canvas/GiftPanel/Card/WatchVideo"));
    Seconds(1.6f);
    EXPECT_EQ(Store::GetInt("TotalCoins", 0), coins);
    // The countdown has been running again for up to 1.6 s by now, hence the tolerance of 2.
    EXPECT_NEAR(Store::GetFloat("GiftTimer", 0), 1000, 2) << "closing the panel restarts it";
    EXPECT_FALSE(host().HasCall("show_Inter_Video_Ad"));
    // The other button does the same.
    Store::SetFloat("GiftTimer", 0.2f);
    LoadLevel();
    Seconds(0.5f);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/giftButton"));
    Seconds(4);
    ASSERT_TRUE(TapObject("Canvas/GiftPanel/Card/NoThanks"));
    Seconds(1.6f);
    EXPECT_NEAR(Store::GetFloat("GiftTimer", 0), 1000, 2) << "closing the panel restarts it";
    EXPECT_EQ(Active("Canvas/GiftPanel"), nullptr);
    EXPECT_FALSE(host().HasCall("show_Inter_Video_Ad"));
}

TEST_F(PenTest, AnExpiredCountdownRestartsAtTheNextLevelStart) {
    // A countdown that is already over when the level loads starts again at once, unlike one that
    // runs out during the level, which waits for its panel to be closed.
    Store::SetFloat("GiftTimer", -3);
    LoadLevel();
    EXPECT_NEAR(Store::GetFloat("GiftTimer", 0), 1000, 0.05f);
    EXPECT_TRUE(Canvas()->giftTimerText->enabled());
}

TEST_F(PenTest, AStoredCountdownBeyondItsLengthStartsAtTheLength) {
    // Counting down would never end from the first two: infinity less a frame is still infinity,
    // and 1e30 is too large for a float to register so small a step. 5000 would merely take too
    // long.
    for (float stored : {std::numeric_limits<float>::infinity(), 1e30f, 5000.0f}) {
        Store::SetFloat("GiftTimer", stored);
        LoadLevel();
        Step(2);
        // The upper bound proves the cut to 1000, and the lower one that the value was not thrown
        // away as over.
        EXPECT_LE(Canvas()->giftTimer, 1000) << stored;
        EXPECT_GT(Canvas()->giftTimer, 990) << stored;
    }
}

}  // namespace
}  // namespace pen_levels::test
