// Game flow: the revive panel and its video order, the game-over screen's stored hits, pause,
// tutorial, sound toggle, texts, the back key and what leaving the scene puts back.
#include "games/ball-shooter/BPauseGUI.h"
#include "games/ball-shooter/OneMoreChanceGUI.h"
#include "games/ball-shooter/TutorialGUI.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/audio/Audio.h"
#include "platform/headless/ScriptUi.h"
#include "platform/input/Input.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "shell/GlobalValue.h"
#include "shell/ServiceBase.h"

#include <limits>

namespace ball_shooter::test {

// Plays a whole game for each row count and checks that the revive takes min(n, 3) rows from the
// front of the list. With n = 2 nothing is left; with n = 4 one row is left, and it must be the
// newest, made.back(). A second GameOver in the same game then has to skip the panel, because
// oneMoreChanceUsed is set.
TEST_F(BallTest, ReviveRemovesUpToThreeOldestRows) {
    for (int n : {0, 1, 2, 3, 4}) {
        StartPlaying();
        // Loops over a copy because destroying a row takes it out of rows()->rows, which would
        // invalidate an iterator over the live list. Clearing the board first makes the later
        // count depend on n alone.
        for (Ref<Row> r : std::vector<Ref<Row>>(rows()->rows)) r->DestroyThisRow();
        // Kept in the order of creation, so made.back() is the youngest row.
        std::vector<Ref<Row>> made;
        for (int i = 0; i < n; ++i) made.emplace_back(AddRow());
        gm()->GameOver();
        Step();
        ASSERT_TRUE(Active("GUIs/OneMoreChanceGUI")) << n;
        ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/CoinRelife"));  // the free revive (video switch off)
        EXPECT_FALSE(Active("GUIs/OneMoreChanceGUI"));
        EXPECT_EQ(gm()->gameState, State::game);
        EXPECT_TRUE(gm()->oneMoreChanceUsed);
        ASSERT_EQ(rows()->rows.size(), static_cast<size_t>(n > 3 ? n - 3 : 0)) << n;
        if (n == 4) {
            EXPECT_EQ(rows()->rows.front(), made.back());
        }
        // The next crossing goes straight to the interstitial and the game-over screen.
        gm()->GameOver();
        Step();
        EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
        EXPECT_TRUE(Active("GUIs/GameOverGUI"));
        // Called by hand to give the next count a fresh fixture. SetUp comes last, so the
        // framework's own TearDown after the body still finds a fixture to close.
        TearDown();
        SetUp();
    }
}

// Follows one video order from tap to revive: the button sends show_Inter_Video_Ad with "12", and
// the host answers through GetVideoCallback. "false" must leave both the panel and the gameover
// state alone; "true" closes the panel and resumes play.
TEST_F(BallTest, VideoReviveOrder12) {
    shell::GlobalValue::SetVideoAppear(1);
    StartPlaying();
    EXPECT_FALSE(Active("GUIs/MainMenuGUI"));
    gm()->GameOver();
    Seconds(1);
    ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/VideoRelife"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "12"));
    // Not watched: the panel stays.
    HostAnswer("GetVideoCallback", "false");
    Step(2);
    EXPECT_TRUE(Active("GUIs/OneMoreChanceGUI"));
    EXPECT_EQ(gm()->gameState, State::gameover);
    // Tapped again because the refused order is over: a player who broke off the video must still
    // be able to ask for another one.
    ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/VideoRelife"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_FALSE(Active("GUIs/OneMoreChanceGUI"));
    EXPECT_EQ(gm()->gameState, State::game);
}

// The player asks for the video, gives up before it ends, and the "true" answer arrives when the
// game-over screen is already open. The answer must neither restart the game nor touch the rows.
TEST_F(BallTest, LateOrder12AnswerDoesNothing) {
    shell::GlobalValue::SetVideoAppear(1);
    StartPlaying();
    gm()->GameOver();
    Seconds(1);
    ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/VideoRelife"));
    ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick"));  // declined meanwhile
    ASSERT_TRUE(Active("GUIs/GameOverGUI"));
    // Counted after the player has given up, so that a later difference could come only from the
    // answer.
    size_t rowsBefore = rows()->rows.size();
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(gm()->gameState, State::gameover);
    EXPECT_EQ(rows()->rows.size(), rowsBefore);
    EXPECT_FALSE(Active("GUIs/OneMoreChanceGUI"));
}

// Three different numbers tell the possible bases apart: 4 was stored at the start, 0 is in memory
// and 6 is stored now. Only 6 + 2 gives the expected 8; the other bases would give 6 or 2. Memory
// and store must agree afterwards.
TEST_F(BallTest, Order14AddsTwoPointsToTheStoredBalance) {
    Store::SetInt("SPECIALPOINTS", 4);
    StartPlaying();
    scores()->specialPoints = 0;  // the stored value is the base
    Store::SetInt("SPECIALPOINTS", 6);
    // The order is started on the camera's service directly, with no button involved, so the test
    // covers just the path from the answer to the balance.
    auto* service = GameObject::Find("Main Camera")->GetComponent<shell::ServiceBase>();
    service->CallVideo(14);
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 8);
    EXPECT_EQ(scores()->specialPoints, 8);
}

// Stored numbers are outside input: at the int limits the totals stay there instead of wrapping.
TEST_F(BallTest, StoredTotalsSaturateAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // One starting value and the totals expected after each operation on it, in the order in which
    // the loop runs them.
    struct Case {
        int stored, lifetimeAfterATurn, gamesAfterOneMore, pointsAfterPlusTwo, pointsAfterMinusThree;
    };
    // From kMax, adding 1 or 2 stays at kMax, while taking 3 away gives kMax - 3. From kMin, the
    // additions give kMin + 1 and kMin + 2, while taking 3 away stays at kMin. So each operation
    // is tried both where it must stop and where it must still count normally.
    for (Case c : {Case{kMax, kMax, kMax, kMax, kMax - 3}, Case{kMin, kMin + 1, kMin + 1, kMin + 2, kMin}}) {
        SCOPED_TRACE(c.stored);
        // The restart stands at the top of the loop, so the last pass leaves its fixture up for
        // the framework's TearDown. The keys are written after SetUp and before StartPlaying, so
        // the game begins with them in the store.
        TearDown();
        SetUp();
        for (const char* key : {"LIFETIMESCORE", "NUMBEROFGAMES", "SPECIALPOINTS", "HIGHSCORE"})
            Store::SetInt(key, c.stored);
        StartPlaying();  // the first row is one turn
        EXPECT_EQ(Store::GetInt("LIFETIMESCORE"), c.lifetimeAfterATurn);
        // The best keeps the larger of the stored value and this game's score of 1: kMax survives,
        // kMin gives way to 1.
        EXPECT_EQ(Store::GetInt("HIGHSCORE"), c.stored == kMax ? kMax : 1);
        scores()->incrementNumberOfGames();
        EXPECT_EQ(Store::GetInt("NUMBEROFGAMES"), c.gamesAfterOneMore);
        scores()->increaseSpecialPoints(2);
        EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), c.pointsAfterPlusTwo);
        // Put back to the limit because the step above changed it. Without this the kMin case
        // would subtract from kMin + 2 and not from the limit itself.
        Store::SetInt("SPECIALPOINTS", c.stored);
        scores()->removeSpecialPoints(3);
        EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), c.pointsAfterMinusThree);
    }
}

// One game beats the best (40 against 25, so 40 is stored) and one falls short (10 against 25, so
// 25 stays). The hits are written straight into the static counter, with no shots fired.
TEST_F(BallTest, GameOverStoresHitsAndBest) {
    struct Case {
        int hits, best, storedBest;
    };
    for (Case c : {Case{40, 25, 40}, Case{10, 25, 25}}) {
        Store::SetInt("HighScoreIndex", c.best);
        StartPlaying();
        BGameOverGUI::ScoreIndex = c.hits;
        gm()->GameOver();
        Seconds(1);
        EXPECT_FALSE(Store::HasKey("ScoreIndex"));  // nothing stored while the revive is offered
        ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick"));
        Seconds(1);
        EXPECT_EQ(Store::GetInt("ScoreIndex"), c.hits);
        EXPECT_EQ(Store::GetInt("HighScoreIndex"), c.storedBest);
        // The counter is already back at 0 while the screen is open. A label that read it now
        // would show 0, so the label checks that follow also prove that the screen kept the hits
        // of the finished game.
        EXPECT_EQ(BGameOverGUI::ScoreIndex, 0);
        // Each label shows its own number: this game's hits and the best.
        EXPECT_EQ(Label("GUIs/GameOverGUI/scoreText"), std::to_string(c.hits));
        EXPECT_EQ(Label("GUIs/GameOverGUI/highScoreText"), std::to_string(c.storedBest));
        // Play again: the main menu, and the next game's counter starts at 0.
        ASSERT_TRUE(TapObject("GUIs/GameOverGUI/OnPlayButtonClick"));
        EXPECT_EQ(gm()->gameState, State::menu);
        EXPECT_TRUE(Active("GUIs/MainMenuGUI"));
        TearDown();
        SetUp();
    }
}

// Home has to undo the pause: if timeScale stayed at 0, the menu and the next game would open with
// time stopped.
TEST_F(BallTest, PauseStopsTimeAndHomeGoesToTheMenu) {
    StartPlaying();
    // Not zero on purpose; otherwise the last check would pass even if a new game did not reset
    // the counter.
    BGameOverGUI::ScoreIndex = 7;
    ASSERT_TRUE(TapObject("GUIs/InGameGUI/OnPauseButtonClick"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Frames go on while game time stands still, and the pause panel must still take a tap after
    // them.
    Seconds(1);
    ASSERT_TRUE(TapObject("GUIs/PauseGUI/onHomeButtonClick"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(gm()->gameState, State::menu);
    Seconds(1);
    ASSERT_TRUE(TapObject("GUIs/MainMenuGUI/OnPlayButtonClick"));
    EXPECT_EQ(BGameOverGUI::ScoreIndex, 0);
}

// Uses LoadBall and taps Play itself, since the tutorial hangs on that first tap. Opening it
// stores TUTORIALSHOWN and stops time; closing it starts time again.
TEST_F(BallTest, TutorialOpensOnceFromTheFirstPlay) {
    LoadBall();
    Seconds(1);
    ASSERT_TRUE(TapObject("GUIs/MainMenuGUI/OnPlayButtonClick"));
    EXPECT_TRUE(Active("GUIs/TutorialGUI"));
    EXPECT_EQ(Store::GetInt("TUTORIALSHOWN"), 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(TapObject("GUIs/TutorialGUI/OnCloseButtonClick"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Asked a second time with TUTORIALSHOWN at 1, the call must leave the screen closed.
    BGUIManager::instance->tutorialGUI->ShowIfNeverAppeared();
    EXPECT_FALSE(Active("GUIs/TutorialGUI"));
}

// Starts at 0.5, neither off nor full, to show that the icon counts a volume above zero as on. The
// volume lives in AudioListener, which both screens share, so muting on the pause panel must show
// on the tutorial too.
TEST_F(BallTest, SoundToggleFollowsTheRealVolume) {
    StartPlaying();
    AudioListener::setVolume(0.5f);
    ASSERT_TRUE(TapObject("GUIs/InGameGUI/OnPauseButtonClick"));
    // The same Image is read again after the tap: the toggle changes its sprite and does not
    // replace the object.
    Image* icon = Active("GUIs/PauseGUI/soundButton")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, "ball-shooter/ui/sound-on");
    ASSERT_TRUE(TapObject("GUIs/PauseGUI/soundButton"));
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(icon->sprite, "ball-shooter/ui/sound-off");
    ASSERT_TRUE(TapObject("GUIs/PauseGUI/OnCloseButtonClick"));
    // The tutorial screen shows the volume as it is, set by the other screen.
    BGUIManager::instance->ShowTutorialGUI();
    Step();
    EXPECT_EQ(Active("GUIs/TutorialGUI/soundButton")->GetComponent<Image>()->sprite, "ball-shooter/ui/sound-off");
}

// All four numbers differ, so a label tied to the wrong value fails. Best and points are stored
// before the game starts; hits and balls are changed while it runs and must reach the texts within
// two frames.
TEST_F(BallTest, HudShowsHitsPointsAndBalls) {
    Store::SetInt("HighScoreIndex", 33);
    Store::SetInt("SPECIALPOINTS", 21);
    StartPlaying();
    BGameOverGUI::ScoreIndex = 14;
    shooter()->ammos = 3;
    Step(2);
    EXPECT_EQ(Label("GUIs/InGameGUI/ScoreText"), "14");
    EXPECT_EQ(Label("GUIs/InGameGUI/HighScoreText"), "33");
    EXPECT_EQ(Label("GUIs/InGameGUI/CoinText"), "21");
    EXPECT_EQ(GameObject::Find("Character/AvailableBallsText")->GetComponent<TextMesh>()->text, "x3");
}

// The texts the frame draws where the player can see them (not off the screen, not wholly covered).
static std::vector<std::string> Drawn() {
    std::vector<std::string> texts;
    std::string error;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a vector. On an error the test is marked as failed and the caller
    // still gets the list as it stands.
    EXPECT_TRUE(headless::ui::DrawnTexts(texts, "", error)) << error;
    return texts;
}

TEST_F(BallTest, MainMenuShowsTheBarsBestAndBalance) {
    // The menu hides the board, not the bar above it: the best hits and the points stay readable,
    // before a run and back from the game-over screen, and the bar's pause button stays out of reach.
    for (int switches : {0, 1}) {
        // Together with the switches this makes four passes. Both ways into the menu must show the
        // same bar, so the stored best and balance are the same in each.
        for (bool afterGameOver : {false, true}) {
            SCOPED_TRACE(std::string(afterGameOver ? "after game over" : "before a run") + ", switches " +
                         std::to_string(switches));
            shell::GlobalValue::SetVideoAppear(switches);
            shell::GlobalValue::SetCommentAppear(switches);
            Store::SetInt("HighScoreIndex", 44);
            Store::SetInt("SPECIALPOINTS", 4);
            if (afterGameOver) {
                StartPlaying();
                BGameOverGUI::ScoreIndex = 3;  // below the best, which stays 44
                gm()->GameOver();
                Seconds(1);
                ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick"));
                Seconds(1);
                ASSERT_TRUE(TapObject("GUIs/GameOverGUI/OnPlayButtonClick"));
            } else {
                LoadBall();
            }
            Seconds(1);
            ASSERT_TRUE(Active("GUIs/MainMenuGUI"));
            EXPECT_EQ(Label("GUIs/InGameGUI/HighScoreText"), "44");
            EXPECT_EQ(Label("GUIs/InGameGUI/CoinText"), "4");
            std::vector<std::string> drawn = Drawn();
            // Whole strings are compared, so the balance "4" has to be drawn as a text of its own;
            // the "44" of the best does not satisfy it.
            for (const char* want : {"最佳", "44", "积分", "4", "弹球打砖块", "开始"})
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), want), drawn.end()) << want;
            // The pause button's caption must be missing from the drawn texts, as the menu lies
            // over it.
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "暂停"), drawn.end());
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            // front() is evaluated only when the expectation fails, and then the list is not
            // empty; on success the streamed part is skipped.
            EXPECT_TRUE(findings.empty()) << findings.front();
            // A tap where the pause button stands opens nothing.
            Rect pauseAt = ScreenBox("GUIs/InGameGUI/OnPauseButtonClick");
            // Taps the screen point, not the object by name, so whatever lies on top receives the
            // tap, as with a real finger.
            Tap(pauseAt.center().x, pauseAt.center().y);
            Step(2);
            EXPECT_FALSE(Active("GUIs/PauseGUI"));
            // Opening the pause panel would have stopped time, so this catches a pause even if the
            // panel itself were not seen.
            EXPECT_EQ(Time::timeScale(), 1.0f);
            TearDown();
            SetUp();
        }
    }
}

TEST_F(BallTest, RevivePanelNamesOnlyHowTheTapPays) {
    // Neither revive takes coins: the panel shows no balance, only the one revive button of the switch.
    for (int switches : {0, 1}) {
        SCOPED_TRACE("switches " + std::to_string(switches));
        shell::GlobalValue::SetVideoAppear(switches);
        shell::GlobalValue::SetCommentAppear(switches);
        // An amount that is easy to tell from other texts: if the panel drew the coin balance,
        // "1234" would turn up in the list.
        shell::GlobalValue::SetCoin(1234);
        StartPlaying();
        gm()->GameOver();
        Seconds(1);
        ASSERT_TRUE(Active("GUIs/OneMoreChanceGUI"));
        std::vector<std::string> drawn = Drawn();
        auto shows = [&](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
        EXPECT_TRUE(shows("再来一次？"));
        EXPECT_TRUE(shows("放弃"));
        // This check and the next are opposites: with the switch at 1 the video caption is drawn
        // and the free one is not, with 0 the reverse. A panel showing both or neither fails.
        EXPECT_EQ(shows("看视频复活"), switches == 1);
        EXPECT_EQ(shows("免费复活"), switches == 0);
        EXPECT_FALSE(shows("金币"));
        EXPECT_FALSE(shows("1234"));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        TearDown();
        SetUp();
    }
}

// Goes through all four switch settings. A hidden button must leave no gap: the buttons that
// remain move so that their row is centred again.
TEST_F(BallTest, GameOverRowCentresTheButtonsItShows) {
    for (int video : {0, 1}) {
        for (int comment : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "videoAppear " << video << ", commentAppear " << comment);
            shell::GlobalValue::SetVideoAppear(video);
            shell::GlobalValue::SetCommentAppear(comment);
            StartPlaying();
            gm()->GameOver();
            Seconds(1);
            ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/OnGameOverButtonClick"));
            Seconds(1.5f);
            ASSERT_TRUE(Active("GUIs/GameOverGUI"));
            std::vector<std::string> drawn = Drawn();
            auto shows = [&](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
            EXPECT_EQ(shows("看视频 +500金币"), video == 1);
            EXPECT_EQ(shows("好评 +5000金币"), comment == 1);
            std::vector<Rect> row;
            // Listed from left to right, so front() holds the left edge of the row and back() the
            // right edge. With a single button both are the same rect.
            for (const char* b : {"GUIs/GameOverGUI/video", "GUIs/GameOverGUI/comment"})
                if (Active(b)) row.push_back(ScreenBox(b));
            ASSERT_EQ(row.size(), static_cast<size_t>(video + comment));
            if (!row.empty()) {
                // 360 is the middle of the 720 wide screen. The midpoint of the outer edges is
                // compared, so the check holds for one button as well as for two.
                EXPECT_NEAR((row.front().xMin() + row.back().xMax()) / 2, 360, 0.5f);
            }
            // With both shown, centring alone would also accept buttons lying on top of each
            // other, so gap and height are checked too.
            if (row.size() == 2) {
                EXPECT_FALSE(Overlap(row[0], row[1]));
                EXPECT_NEAR(row[0].center().y, row[1].center().y, 0.5f);
            }
            // The pair above stays centred too.
            Rect reload = ScreenBox("GUIs/GameOverGUI/OnReturnMenuGui"),
                 shop = ScreenBox("GUIs/GameOverGUI/OnBallShopClick");
            // The reload button stands on the left and the shop on the right, so their outer edges
            // bound the pair.
            EXPECT_NEAR((reload.xMin() + shop.xMax()) / 2, 360, 0.5f);
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
            TearDown();
            SetUp();
        }
    }
}

// Enters from the hub, then moves three global settings away from what the hub expects:
// multi-touch is off, time is stopped and the volume is 0. They outlive the scene, so the back key
// must restore them or the hub would be left frozen and mute.
TEST_F(BallTest, BackKeyLeavesForTheHubAndSettingsComeBack) {
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    ASSERT_TRUE(SceneManager::LoadScene("Ball"));
    Step(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Ball");
    Seconds(1);
    EXPECT_FALSE(Input::multiTouchEnabled());
    ASSERT_TRUE(TapObject("GUIs/MainMenuGUI/OnPlayButtonClick"));  // the tutorial: time stopped
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Muted just before leaving, so the volume of 1 checked at the end must have been set on the
    // way out.
    AudioListener::setVolume(0);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace ball_shooter::test
