// Stored data, languages, the sound switch, the panels and the replay flow.
#include <filesystem>
#include <fstream>
#include <limits>

#include "games/stick-bridge/GameOverPanel.h"
#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/services/Services.h"

namespace stick_bridge::test {

namespace {
// Goes through all objects at the path and returns the first Text, or null if none has one.
// Callers use the result at once, so they first wait until the panel is up.
Text* TextAt(StickBridgeTest&, const std::string& path) {
    for (GameObject* g : headless::FindAtPath(path))
        if (auto* t = g->GetComponent<Text>()) return t;
    return nullptr;
}
}  // namespace

// The device language must not decide the first language: German is reported, yet "en" is stored.
// The defaults "" and -1 differ from the expected values, so a key that was never written fails
// the check.
TEST_F(StickBridgeTest, FirstStartStoresEnglishAndZeroEvenOnAnotherDevice) {
    Device::SetLanguage("German");
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_EQ(Store::GetString("Language", ""), "en");
    EXPECT_EQ(Store::GetInt("HighScore", -1), 0);
    EXPECT_EQ(Store::GetInt("Sound", -1), 1);
    EXPECT_TRUE(HasText("Hero"));
    EXPECT_TRUE(HasText("Shop"));
    // The first start stores the sound switch but leaves the menu music for the next read.
    EXPECT_FALSE(Playing(audio()->menuMusic));
    EXPECT_EQ(Active("Canvas/HomePanel/sound")->GetComponent<Image>()->sprite, "stick-bridge/Sound");
    // The second load finds Sound already stored as 1, and this time the menu music starts.
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_TRUE(Playing(audio()->menuMusic));
}

// A choice has to reach three places: the store, the texts DataManager hands out, and the labels
// of a freshly loaded scene.
TEST_F(StickBridgeTest, ChosenLanguageIsStoredAndSurvivesAReload) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnLanguage"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/LanguagePanel/Item_ar/ar"));
    Step();
    EXPECT_EQ(Store::GetString("Language", ""), "ar");
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    EXPECT_EQ(Active("Canvas/LanguagePanel"), nullptr);
    EXPECT_EQ(DataManager::hero(), "بطل");
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_EQ(DataManager::currentLanguage(), "ar");
    EXPECT_TRUE(HasText("متجر"));
    // With "Shop" gone, the Arabic label has replaced the English one and does not just stand
    // beside it.
    EXPECT_FALSE(HasText("Shop"));
}

// English is only what is shown for a code the game doesn't know; the fallback must not be written
// over the stored "xx".
TEST_F(StickBridgeTest, UnknownStoredLanguageKeepsItsValueAndShowsEnglish) {
    Store::SetString("Language", "xx");
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_EQ(Store::GetString("Language", ""), "xx");
    EXPECT_TRUE(HasText("Hero"));
}

TEST_F(StickBridgeTest, SoundSwitchTogglesSpriteAndMusic) {
    // Stored up front so that this load already plays the menu music; on a first start it would be
    // silent and the tap would have nothing to stop.
    Store::SetInt("Sound", 1);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    EXPECT_TRUE(Playing(audio()->menuMusic));
    ASSERT_TRUE(TapObject("Canvas/HomePanel/sound"));
    Step();
    EXPECT_EQ(Store::GetInt("Sound", -1), 0);
    EXPECT_FALSE(audio()->isSound);
    EXPECT_FALSE(Playing(audio()->menuMusic));
    EXPECT_EQ(Active("Canvas/HomePanel/sound")->GetComponent<Image>()->sprite, "stick-bridge/mute");
    // Silent play: the loop and the hit sounds stay off.
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
    Step();
    EXPECT_FALSE(Playing(audio()->inGamePlaySound));
}

// The panel shows the best score as it was before the run, while the store already holds the new
// one. With a best of 2 and a run of 4, the labels read 4 and 2 and the store holds 4.
TEST_F(StickBridgeTest, GameOverShowsBestBeforeTheRunThenRaisesIt) {
    Store::SetInt("HighScore", 2);
    StartPlay();
    LayStick(kPerfectTip - kFootX);  // 4 points
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 300));
    // A stick of 0.3 is too short to reach the next stand, so the hero falls and the run ends. The
    // tests below use the same length to get to the game-over panel.
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    Step();
    EXPECT_EQ(TextAt(*this, "Canvas/GameOverPanel/score")->text, "4");
    EXPECT_EQ(TextAt(*this, "Canvas/GameOverPanel/highScore")->text, "2");
    EXPECT_EQ(TextAt(*this, "Canvas/GameOverPanel/GameOver")->text, "Game Over");
    EXPECT_EQ(Store::GetInt("HighScore", -1), 4);
    // A run that does not beat the best leaves it.
    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/OnBack"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
    // The stick can be laid only once canPlay is set, which takes some frames after the tap.
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 120));
    LayStick(kGoodTip - kFootX);  // 1 point
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 300));
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    Step();
    // 1 and not 5 (4 + 1) also shows that the new run started from zero.
    EXPECT_EQ(TextAt(*this, "Canvas/GameOverPanel/score")->text, "1");
    EXPECT_EQ(TextAt(*this, "Canvas/GameOverPanel/highScore")->text, "4");
    EXPECT_EQ(Store::GetInt("HighScore", -1), 4);
}

TEST_F(StickBridgeTest, GameOverButtonsFollowHostSwitchesAndAskForOrderOne) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(0);
    StartPlay();
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    Step();
    EXPECT_NE(Active("Canvas/GameOverPanel/Video"), nullptr);
    EXPECT_EQ(Active("Canvas/GameOverPanel/Cm"), nullptr);
    // Read just before the tap, so the reward is checked as a difference, whatever the store held
    // at the start.
    const int coins = shell::GlobalValue::Coin();
    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/Video"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    // The 500 coins come with the host's "true" answer to order 1, the order sent by the tap.
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(shell::GlobalValue::Coin(), coins + 500);
}

// Whatever the switches hide, the game over's buttons stand in one column without a hole: share and
// back right under the scores, the offers that show centred in the row below back, nothing below them.
TEST_F(StickBridgeTest, GameOverButtonsLeaveNoHoleForEverySwitchSetting) {
    struct Case {
        int video, comment;
    };
    // All four switch settings. They are set before play starts, so the panel finds them when it
    // opens.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "video " << c.video << " comment " << c.comment);
        shell::GlobalValue::SetVideoAppear(c.video);
        shell::GlobalValue::SetCommentAppear(c.comment);
        StartPlay();
        LayStick(0.3f);
        ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
        Step(2);
        const std::string p = "Canvas/GameOverPanel/";
        const Rect scores = ScreenBox(p + "score"), share = ScreenBox(p + "ShareAndroid"),
                   back = ScreenBox(p + "OnBack");
        // The lower edge of one box minus the upper edge of the next is the gap between them: a
        // bottom at 700 above a top at 660 gives 40. An overlap gives a negative number and
        // passes, so these two lines only limit the hole.
        EXPECT_LT(scores.yMin() - share.yMax(), 60.0f);
        EXPECT_LT(share.yMin() - back.yMax(), 60.0f);
        std::vector<std::string> shown;
        if (c.video) shown.push_back("Video");
        if (c.comment) shown.push_back("Cm");
        EXPECT_EQ(Active(p + "Video") != nullptr, c.video == 1);
        EXPECT_EQ(Active(p + "Cm") != nullptr, c.comment == 1);
        if (!shown.empty()) {
            // The outer edges of the row: with both offers shown, the left of Video and the right
            // of Cm; with one, both edges of the same button. The middle of the two must be the
            // middle of the screen, within 2 pixels.
            const float left = ScreenBox(p + shown.front()).xMin(), right = ScreenBox(p + shown.back()).xMax();
            EXPECT_NEAR((left + right) / 2, Screen::width() / 2.0f, 2.0f);
            for (const std::string& b : shown) EXPECT_LT(back.yMin() - ScreenBox(p + b).yMax(), 100.0f) << b;
        }
        std::vector<std::string> findings;
        std::string error;
        // A false return means the check itself could not run, and error says why; problems on the
        // screen come back in findings.
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

TEST_F(StickBridgeTest, ShareSendsTheScreenshotAsAnImage) {
    Share::ResetForTests();
    StartPlay();
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    Step();
    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/ShareAndroid"));
    Step();
    EXPECT_EQ(Screenshot::pendingCount(), 0);  // taken at the end of that frame
    // The saved image goes to the share sheet as "image/*", with the subject, title, invitation and link.
    const std::string path = (std::filesystem::temp_directory_path() / "stick-bridge-share-test.png").string();
    // Three letters and no real picture: the checks below look only at the path and the type in
    // the request.
    std::ofstream(path) << "png";
    auto* panel = Active("Canvas/GameOverPanel")->GetComponent<GameOverPanel>();
    // Counted after the tap, so the one new request can come only from the ScreenshotSaved call
    // below.
    const size_t before = Share::Requests().size();
    panel->ScreenshotSaved(path);
    // Removed before the first assertion on the request, since a failing ASSERT leaves the test
    // and the file would stay behind.
    std::filesystem::remove(path);
    ASSERT_EQ(Share::Requests().size(), before + 1);
    const ShareRequest& r = Share::Requests().back();
    EXPECT_EQ(r.kind, ShareRequest::Kind::Image);
    EXPECT_EQ(r.path, path);
    EXPECT_EQ(r.mime, "image/*");
    EXPECT_EQ(r.subject, "搭桥英雄");
    EXPECT_EQ(r.title, "分享到");
    EXPECT_EQ(r.link, "https://casual-games.example/stick-bridge");
    EXPECT_EQ(r.text, "快来下载搭桥英雄，和我比一比谁走得更远！ https://casual-games.example/stick-bridge");
    EXPECT_NE(Active("Canvas/GameOverPanel"), nullptr);
}

TEST_F(StickBridgeTest, ReliveForCoinsAtTheBoundaryAndByVideo) {
    shell::GlobalValue::SetVideoAppear(0);
    Store::SetInt("lastSavedScore", 7);
    struct Row {
        int coins;
        bool relives;
    };
    // One coin short and exactly enough: 199 is refused and stays 199, while 200 pays and leaves
    // 0.
    for (Row r : {Row{199, false}, Row{200, true}}) {
        SCOPED_TRACE(r.coins);
        shell::GlobalValue::SetCoin(r.coins);
        // A static flag outlives a scene load, so each row has to start with it cleared.
        HomePanelView::isReliveClicked = false;
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        // Dropped so that a toast found later must come from this tap.
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
        Step(3);
        if (!r.relives) {
            EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
            EXPECT_EQ(shell::GlobalValue::Coin(), 199);
            EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
        } else {
            EXPECT_EQ(shell::GlobalValue::Coin(), 0);
            // The reloaded scene plays at once with the fallen run's score.
            EXPECT_EQ(Active("Canvas/HomePanel"), nullptr);
            EXPECT_NE(Active("Canvas/InGamePanel"), nullptr);
            EXPECT_EQ(DataManager::score(), 7);
            EXPECT_TRUE(HasText("7"));
            // The reloaded scene must use up the flag; left set, it would make a later plain load
            // start in play as well.
            EXPECT_FALSE(HomePanelView::isReliveClicked);
        }
    }
    // By video: order 17, and the answer reloads the scene into play.
    shell::GlobalValue::SetVideoAppear(1);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "17"));
    // A refusal keeps the home panel and does not end the wait: the "true" that follows still
    // relives, with the saved score of 7.
    HostAnswer("GetVideoCallback", "false");
    Step(3);
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    HostAnswer("GetVideoCallback", "true");
    Step(3);
    EXPECT_NE(Active("Canvas/InGamePanel"), nullptr);
    EXPECT_EQ(DataManager::score(), 7);
}

// The relive button names only the way its tap pays, per switch setting: a video (with the video icon)
// while the video switch is on (stored 1; any other value is off), else 200 coins (with the coin icon);
// and the tap then does just that.
TEST_F(StickBridgeTest, TheReliveButtonNamesHowItsTapPays) {
    for (int video : {0, 1, 2, -1}) {
        const bool byVideo = video == 1;
        SCOPED_TRACE(::testing::Message() << "videoAppear " << video);
        shell::GlobalValue::SetVideoAppear(video);
        shell::GlobalValue::SetCommentAppear(video);
        // Less than the price of 200, so a tap that pays with coins ends in the toast and not in a
        // reload. Either way of paying then leaves a host call to check for.
        shell::GlobalValue::SetCoin(150);
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        EXPECT_EQ(HasText("看视频复活"), byVideo);
        EXPECT_EQ(HasText("200 金币复活"), !byVideo);
        EXPECT_EQ(Active("Canvas/HomePanel/OnRelive/ByVideo/Video") != nullptr, byVideo);
        EXPECT_EQ(Active("Canvas/HomePanel/OnRelive/ByCoins/Coin") != nullptr, !byVideo);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
        Step();
        EXPECT_EQ(host().HasCall("show_Inter_Video_Ad", "17"), byVideo);
        EXPECT_EQ(host().HasCall("showToast", "金币不足"), !byVideo);
    }
}

// The answer comes when the hub is the active scene and the home panel that asked is no longer
// shown. It must still load the game and go straight into play.
TEST_F(StickBridgeTest, LateReliveAnswerLoadsTheGameFromTheHub) {
    shell::GlobalValue::SetVideoAppear(1);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
    Step();
    ASSERT_TRUE(Load("MainMenu"));
    Step(2);
    HostAnswer("GetVideoCallback", "true");
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TGame3");
    EXPECT_NE(Active("Canvas/InGamePanel"), nullptr);
}

TEST_F(StickBridgeTest, RestartPlaysAtOnceWithoutTheSavedScore) {
    // A relive would carry this score over. Restart also skips the home panel, so the 0 below is
    // what tells the two apart.
    Store::SetInt("lastSavedScore", 9);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRestart"));
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TGame3");
    EXPECT_NE(Active("Canvas/InGamePanel"), nullptr);
    EXPECT_EQ(DataManager::score(), 0);
    // Cleared by the load it caused, so the next load shows the home panel again.
    EXPECT_FALSE(HomePanelView::isRestartClicked);
}

TEST_F(StickBridgeTest, TutorialHidesScoreShowsHintAndHomeButton) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnTutorial"));
    Step();
    EXPECT_TRUE(UIManager1::instance->isTutorial);
    EXPECT_EQ(Active("Canvas/InGamePanel/ScoreParent"), nullptr);
    EXPECT_EQ(Active("Canvas/InGamePanel/AppleParent"), nullptr);
    EXPECT_NE(Active("Canvas/InGamePanel/touch"), nullptr);
    EXPECT_NE(Active("Canvas/InGamePanel/homeButton"), nullptr);
    // Input is ignored; the stick grows by itself and the hand shows the press.
    EXPECT_EQ(Active("Canvas/InGamePanel/touch")->GetComponent<Image>()->sprite, "stick-bridge/hand_down");
    // No press is sent in this half second, so growth beyond 4 can come only from the tutorial
    // itself.
    Seconds(0.5f);
    EXPECT_GT(movement()->stick->transform()->localScale().y, 4.0f);
    ASSERT_TRUE(TapObject("Canvas/InGamePanel/homeButton"));
    Step(2);
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    // Going home from a running tutorial must also stop the in-game loop.
    EXPECT_FALSE(Playing(audio()->inGamePlaySound));
}

TEST_F(StickBridgeTest, ReliveSideStateLeadsToGameOverAndClearsSlotThree) {
    StartPlay();
    // Set to 1 first, so the 0 at the end has to come from the back button.
    shell::GlobalValue::SetRecordSlot(3, 1);
    // Called directly, because this offer is not part of the normal way from a fall to the
    // game-over panel.
    movement()->Relive();
    Step();
    EXPECT_NE(Active("Canvas/RelivePanel"), nullptr);
    EXPECT_EQ(Active("Canvas/InGamePanel"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/RelivePanel/OnBack"));
    Step();
    EXPECT_EQ(Active("Canvas/RelivePanel"), nullptr);
    EXPECT_NE(Active("Canvas/GameOverPanel"), nullptr);
    // Reloaded before reading, so the cleared slot has to outlast a reload and not just sit in
    // memory.
    shell::GlobalValue::ReloadRecord();
    EXPECT_EQ(shell::GlobalValue::RecordSlot(3), 0);
}

// Numbers stored at the int limits: a cherry at the most apples, a relive carrying the largest saved
// score and a coin relive at the least coins neither wrap round nor pay.
TEST_F(StickBridgeTest, StoredNumbersAtTheIntLimitsDoNotWrap) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    shell::GlobalValue::SetVideoAppear(0);
    shell::GlobalValue::SetApple(kMax);
    StartPlay();
    // Set by hand in place of a walk through a cherry. MoveDone is where a collected cherry pays
    // its two apples, and 2147483647 + 2 does not fit in an int, so the count must stay at the
    // limit.
    gm()->isCheeyCollected = true;
    gm()->MoveDone();
    EXPECT_EQ(shell::GlobalValue::Apple(), kMax);
    ASSERT_TRUE(InGameView::instance && InGameView::instance->apple);
    EXPECT_EQ(InGameView::instance->apple->text, std::to_string(kMax));

    Store::SetInt("lastSavedScore", kMax);
    // Exactly the price, so the relive goes through and the largest score is carried into the new
    // scene.
    shell::GlobalValue::SetCoin(200);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
    Step(3);
    EXPECT_EQ(DataManager::score(), kMax);
    EXPECT_TRUE(HasText(std::to_string(kMax)));

    // Taking 200 from the smallest int would wrap round to a large positive number and look like
    // enough coins. The tap must be refused and the stored value left as it is.
    shell::GlobalValue::SetCoin(kMin);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnRelive"));
    Step(3);
    EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
    EXPECT_EQ(shell::GlobalValue::Coin(), kMin);
}

}  // namespace stick_bridge::test
