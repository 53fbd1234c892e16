// The menu scene, the hub buttons that open it, the shared sound player's copies and the process-wide
// values when the game is left for a hub.
#include "games/platform-jump/StartJump.h"
#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/core/Time.h"
#include "shell/AudioController.h"
#include "shell/MainUI.h"

namespace platform_jump::test {

using namespace platform;

class MenuTest : public JumpTest {};

TEST_F(MenuTest, MenuRunsWithHeavyGravityAndStartsPlayWithNormal) {
    ASSERT_TRUE(Load("StartJump"));
    Step(2);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -30, 0));
    bool icon = false;
    for (const auto& e : AudioLog::Entries()) icon = icon || e.clip == "platform-jump/icon";
    EXPECT_TRUE(icon);
    ASSERT_TRUE(TapObject("Canvas/StartGame"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "JumpJump");
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(MenuTest, BackGoesToTheHubOfTheStoredUiType) {
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(Load("StartJump"));
        Step(2);
        shell::GlobalValue::SetUITpyeAppear(type);
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/Back"));
        Step();
        EXPECT_TRUE(host().HasCall("get_UI_Type"));
        const char* want = type == 1 ? "MainMenu" : type == 2 ? "MainMenu1" : "StartJump";
        EXPECT_EQ(SceneManager::GetActiveScene().name, want);
    }
}

TEST_F(MenuTest, TheBackKeyDoesNothingHere) {
    for (const char* scene : {"StartJump", "JumpJump"}) {
        ASSERT_TRUE(Load(scene));
        Step(2);
        Back();
        Step(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, scene);
    }
}

TEST_F(MenuTest, BothHubsOpenTheMenu) {
    ASSERT_TRUE(Load("MainMenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game1Btn"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "StartJump");
    EXPECT_TRUE(host().HasCall("get_UI_Type"));

    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    shell::MainUI* hub = nullptr;
    for (auto* ui : GameObject::FindObjectsOfType<shell::MainUI>()) hub = ui;
    ASSERT_NE(hub, nullptr);
    hub->Game7();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "StartJump");
}

// The hub's kept sound player lacks this game's clips: the scene's copy hands them over as it goes,
// and the figure finds the kept one, not the copy on its way out.
TEST_F(MenuTest, TheKeptSoundPlayerTakesTheCopysClips) {
    ASSERT_TRUE(Load("MainMenu"));
    Step(2);
    shell::AudioController* kept = shell::AudioController::instance.get();
    ASSERT_NE(kept, nullptr);
    kept->ComboClip.clear();
    kept->ClickBoxClip.clear();
    kept->StartClip = nullptr;
    SceneManager::LoadScene("JumpJump");
    Step(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "JumpJump");
    EXPECT_EQ(shell::AudioController::instance.get(), kept);
    EXPECT_EQ(kept->ComboClip.size(), 5u);
    EXPECT_EQ(kept->ClickBoxClip.size(), 2u);
    EXPECT_NE(kept->StartClip, nullptr);
    Player* p = player();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->audioController.get(), kept);
    EXPECT_EQ(GameObject::FindObjectsOfType<shell::AudioController>().size(), 1u);
    EXPECT_NE(p->_targetStage.get(), nullptr);  // the start went on past the sound player
}

TEST_F(MenuTest, LeavingForAHubPutsGravityAndTimeScaleBack) {
    // What is in force when the game is entered from the hub (the hub runs under it too).
    Physics::setGravity(Vector3(0, -5, 0));
    ASSERT_TRUE(Load("MainMenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game1Btn"));
    Step(2);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -30, 0));
    ASSERT_TRUE(TapObject("Canvas/StartGame"));
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return player() && player()->_enableInput; }, 120));
    Seconds(0.5f);
    runner().Hold(Vector2(360, 640), 0.5f);
    ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 1.8f; }, 30));  // in flight
    SceneManager::LoadScene("StartJump");
    Step(2);
    shell::GlobalValue::SetUITpyeAppear(1);
    ASSERT_TRUE(TapObject("Canvas/Back"));
    Step(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(Physics::gravity(), Vector3(0, -5, 0));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace platform_jump::test
