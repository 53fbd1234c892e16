// The back key, and what the scene puts right when it is left: its sounds and keep-awake.
#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/input/Input.h"

namespace stick_bridge::test {

TEST_F(StickBridgeTest, BackKeyLeavesToTheHubAndSilencesTheLoops) {
    StartPlay();
    // The press is still held when the back key arrives and is released only after the scene
    // change, so the stick's growing sound is cut off mid-loop rather than ended by letting go.
    runner().Press(Vector2(360, 300));
    Step(3);
    EXPECT_TRUE(Playing(audio()->inGamePlaySound));
    EXPECT_TRUE(Playing(audio()->lineIncreaseSound));
    EXPECT_TRUE(Screen::keepAwake());
    Back();
    Step(2);
    runner().Release();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    // The audio object is still there in the hub, so the checks below read real sources that have
    // stopped.
    ASSERT_NE(audio(), nullptr);
    EXPECT_FALSE(Playing(audio()->inGamePlaySound));
    EXPECT_FALSE(Playing(audio()->lineIncreaseSound));
    EXPECT_FALSE(Screen::keepAwake());
    // Looks again a second later, to catch a loop that starts up after the scene change.
    Seconds(1);
    EXPECT_FALSE(Playing(audio()->inGamePlaySound));
}

TEST_F(StickBridgeTest, ReloadStopsTheLoopUntilPlayStartsIt) {
    StartPlay();
    EXPECT_TRUE(Playing(audio()->inGamePlaySound));
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    ASSERT_TRUE(TapObject("Canvas/GameOverPanel/OnBack"));
    Step(2);
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    EXPECT_FALSE(Playing(audio()->inGamePlaySound));
    // Going home from the game over stays in the game, so keep-awake holds, unlike after the back
    // key's exit to the hub.
    EXPECT_TRUE(Screen::keepAwake());
}

TEST_F(StickBridgeTest, BackKeyOnTheApplePanelOnlyClosesIt) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnInAppPurchase"));
    Step();
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TGame3");
    EXPECT_NE(Active("Canvas/HomePanel"), nullptr);
    EXPECT_EQ(Active("Canvas/ShopPanel"), nullptr);
    // With the panel closed, the same key now leaves for the hub.
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

}  // namespace stick_bridge::test
