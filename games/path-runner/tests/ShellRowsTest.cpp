#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/core/Time.h"
#include "shell/GlobalValue.h"

namespace path_runner::test {

using namespace platform;

namespace {
std::string Scene() { return SceneManager::GetActiveScene().name; }
}  // namespace

// Back on the start screen opens the hub of the stored type (the new query answers later reads only).
TEST_F(PathRunnerTest, BackOnTheStartScreenOpensTheHubOfTheStoredType) {
    struct Case {
        int type;
        const char* hub;
    };
    for (const Case& c : {Case{1, "Mainmenu"}, Case{2, "Mainmenu1"}}) {
        SCOPED_TRACE(c.type);
        shell::GlobalValue::SetUITpyeAppear(c.type);
        LoadGameplay();
        host().Clear();
        Back();
        Step(2);
        EXPECT_TRUE(host().HasCall("get_UI_Type"));
        EXPECT_EQ(Scene(), c.hub);
    }
}

TEST_F(PathRunnerTest, TheBackToHubButtonPicksTheHubByTheStoredType) {
    for (int type : {1, 2}) {
        shell::GlobalValue::SetUITpyeAppear(type);
        LoadGameplay();
        ASSERT_TRUE(TapObject("Canvas/GameOverUI/backBtn"));
        Step(2);
        EXPECT_EQ(Scene(), type == 1 ? "Mainmenu" : "Mainmenu1");
    }
}

// Back on the game-over screen (also with the hub button forced visible) replays with the start screen;
// during play it does nothing.
TEST_F(PathRunnerTest, BackAfterAGameOverReplaysAndDuringPlayDoesNothing) {
    StartPlaying();
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_EQ(Manager()->GameState(), GameState1::Playing);
    Manager()->GameOver();
    Seconds(0.6f);
    ASSERT_NE(Active("Canvas/GameOverUI/RestartBtn"), nullptr);
    GameObject::Find("Canvas/GameOverUI")->transform()->Find("backBtn")->gameObject()->SetActive(true);
    EXPECT_TRUE(GameManager1::isRestart);
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_FALSE(GameManager1::isRestart);
    EXPECT_EQ(Manager()->GameState(), GameState1::Prepare);
    EXPECT_NE(Active("Canvas/GameOverUI/PlayBtn"), nullptr);
}

TEST_F(PathRunnerTest, RestartAndBackToStartShowTheStartScreenAgain) {
    for (const char* button : {"RestartBtn", "backgamestartBtn"}) {
        SCOPED_TRACE(button);
        StartPlaying();
        Manager()->GameOver();
        Seconds(0.6f);
        ASSERT_TRUE(TapObject(std::string("Canvas/GameOverUI/") + button));
        Step(3);
        EXPECT_EQ(Scene(), "Gameplay");
        EXPECT_EQ(Manager()->GameState(), GameState1::Prepare);
    }
    // The award button opens the shop.
    StartPlaying();
    Manager()->GameOver();
    Seconds(0.6f);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/buttonawardBtn"));
    Seconds(0.6f);
    EXPECT_EQ(Scene(), "Character");
}

// Order 3 pays this game's coins when its coin store exists; before any visit it does nothing.
TEST_F(PathRunnerTest, VideoOrderThreeBeforeAndAfterAVisit) {
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    GameObject* cam = GameObject::Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(cam->SendMessage("CallVideo", MethodArg(3)));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_FALSE(Store::HasKey("VARNEL_COINS"));
    EXPECT_EQ(Store::GetInt("Coin"), 0);
    shell::GlobalValue::SetVideoAppear(1);
    LoadGameplay();
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/VideoBtn1"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "3"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("VARNEL_COINS"), 30);
    // The first video button and the rating button ask the shell's coin orders.
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/VideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("Coin"), 500);
}

TEST_F(PathRunnerTest, VideoAndRatingButtonsFollowTheSwitches) {
    struct Case {
        int video, comment;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
        shell::GlobalValue::SetVideoAppear(c.video);
        shell::GlobalValue::SetCommentAppear(c.comment);
        LoadGameplay();
        EXPECT_EQ(Active("Canvas/GameOverUI/VideoBtn") != nullptr, c.video == 1);
        EXPECT_EQ(Active("Canvas/GameOverUI/VideoBtn1") != nullptr, c.video == 1);
        EXPECT_EQ(Active("Canvas/GameOverUI/CommentBtn") != nullptr, c.comment == 1);
    }
}

// The runner asks for 60 frames a second; leaving for the hub puts back the rate in force before.
TEST_F(PathRunnerTest, TheFrameRateIsPutBackWhenTheGameIsLeft) {
    Application::setTargetFrameRate(30);  // in force when the hub is entered
    ASSERT_TRUE(Load("Mainmenu"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/game1/BallShoot"));
    Step(3);
    ASSERT_EQ(Scene(), "Gameplay");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/ServicesGroup/CharacterBtn"));
    Seconds(0.7f);
    ASSERT_EQ(Scene(), "Character");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    ASSERT_TRUE(TapObject("Canvas/BackBtn"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/backBtn"));
    Step(2);
    ASSERT_EQ(Scene(), "Mainmenu");
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

}  // namespace path_runner::test

namespace path_runner::test {

// After a game over, "Gameplay" entered from the hub skips its start screen (the flag is kept).
TEST_F(PathRunnerTest, AfterAGameOverTheGameFromTheHubPlaysAtOnce) {
    StartPlaying();
    Manager()->GameOver();
    Seconds(0.6f);
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/game1/BallShoot"));
    Step(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    EXPECT_EQ(Manager()->GameState(), GameState1::Playing);
    EXPECT_EQ(Active("Canvas/GameOverUI"), nullptr);
}

// The debug key that ended the run from a keyboard is left out: O does nothing.
TEST_F(PathRunnerTest, TheOKeyDoesNothing) {
    StartPlaying();
    runner().Key(platform::KeyCode::O);
    Step(2);
    EXPECT_EQ(Manager()->GameState(), GameState1::Playing);
    EXPECT_FALSE(GameManager1::isRestart);
}

}  // namespace path_runner::test
