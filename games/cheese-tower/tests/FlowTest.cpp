// The controller's screens, game over and replay, stored keys, turning, the spawn and the back key.
#include <unistd.h>
#include "games/cheese-tower/tests/CheeseFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/services/Services.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace cheese_tower::test {

using namespace platform;

TEST_F(CheeseTest, GameOverNextFrameThenReplayRebuildsAtHalfASecond) {
    Play();
    // The controller has already loaded its best by now, so this 3 is an outdated stored value
    // that game over must replace with 14.
    Store::SetInt("BESTSCORE", 3);
    Game_Controller::SCORE = 14;
    Game_Controller::COINS = 7;
    Step();
    EXPECT_EQ(Game_Controller::BESTSCORE, 14);
    Game_Controller::gameoverTrigger = true;
    // One frame consumes gameoverTrigger, while gameoverTrigger1 stays set until the replay clears
    // it.
    Step();
    EXPECT_EQ(Game_Controller::gameState, State::GAMEOVER);
    EXPECT_FALSE(Game_Controller::gameoverTrigger);
    EXPECT_EQ(Store::GetInt("BESTSCORE"), 14);
    EXPECT_EQ(Store::GetInt("COINS"), 7);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    EXPECT_FALSE(gc()->canClick);
    EXPECT_TRUE(Active(Path("[GAMEOVER]", "B_Replay")));
    EXPECT_TRUE(HasText("14"));
    EXPECT_EQ(Screenshot::pendingCount(), 0);  // taken at the end of that frame

    // A second hit is refused: one ad, one count.
    const size_t calls = host().calls().size();
    Game_Controller::gameoverTrigger = true;
    Step();
    EXPECT_EQ(host().calls().size(), calls);

    // The ball is moved well away from its start so that its return after the replay can be seen.
    ball()->transform()->setPosition(Vector3(0, 9, -1.35f));
    ASSERT_TRUE(TapObject(Path("[GAMEOVER]", "B_Replay")));
    // The state changes with the tap, but the rebuild waits half a second. Until then the score
    // stays 14 and the spawner gets no reset.
    EXPECT_EQ(Game_Controller::gameState, State::MENU);
    EXPECT_FALSE(Game_Controller::gameoverTrigger1);
    EXPECT_FALSE(Active(Path("[GAMEOVER]", "B_Replay")));
    EXPECT_TRUE(Active(Path("[MENU]", "backbtn")));
    // During the wait the menu shows the last score minus one.
    EXPECT_TRUE(Active(Path("[MENU]", "MenuScoreText")));
    // This is 27 frames, just short of the half second; the ten frames allowed next cover the
    // moment when the score clears.
    Seconds(0.45f);
    EXPECT_FALSE(gc()->canClick);
    EXPECT_FALSE(Cheese_Spawner::resetTrigger);
    EXPECT_EQ(Game_Controller::SCORE, 14);
    ASSERT_TRUE(StepUntil([] { return Game_Controller::SCORE == 0; }, 10));
    // The ball and the camera are checked one frame after the score clears, which gives them time
    // to act on the reset.
    Step();
    EXPECT_EQ(ball()->transform()->position().y, ball()->initialPosition.y);
    auto* cam = Find<Camera_Behavior>("Main Camera");
    EXPECT_EQ(cam->transform()->position(), cam->initialPos);
    // No fade image was raised for a game over, so the fade out ends at once.
    EXPECT_TRUE(gc()->canClick);
    // The tower grows by one slice per frame, so it needs these frames before it can be counted.
    Step(12);
    ASSERT_EQ(static_cast<int>(Slices().size()), spawner()->initialCheeses);
    EXPECT_FALSE(Active(Path("[MENU]", "MenuScoreText")));
}

// A run below the stored best: each label shows its own number, on each screen that shows one.
// The ball meets the enemy piece that ended the last run again once the replay's buttons are back:
// the menu stays, with no game over and no ad.
TEST_F(CheeseTest, AnEnemyMetOnTheMenuOpensNoGameOver) {
    Play();
    Game_Controller::gameoverTrigger = true;
    Step();
    ASSERT_EQ(Game_Controller::gameState, State::GAMEOVER);
    ASSERT_TRUE(TapObject(Path("[GAMEOVER]", "B_Replay")));
    // The earlier flag is raised only once clicking is back, so a refusal here comes from being in
    // the menu and not from the replay's wait.
    ASSERT_TRUE(StepUntil([&] { return gc()->canClick; }, 120));
    // The first game over already asked for an ad; clearing the record makes the check below cover
    // just the menu.
    host().Clear();
    Game_Controller::gameoverTrigger = true;  // as the ball's contact raises it
    Step(2);
    EXPECT_EQ(Game_Controller::gameState, State::MENU);
    EXPECT_FALSE(Active(Path("[GAMEOVER]", "B_Replay")));
    EXPECT_FALSE(host().HasCall("show_Inter_Ad"));
    EXPECT_TRUE(gc()->canClick);
}

// An enemy piece met while the replay still fades (game over refused, buttons off) must not carry into
// the next run: the ball bounces on the cheese it lands on there.
TEST_F(CheeseTest, AnEnemyMetDuringTheReplayFadeLeavesTheNextRunBouncing) {
    Play();
    Game_Controller::gameoverTrigger = true;
    Step();
    ASSERT_EQ(Game_Controller::gameState, State::GAMEOVER);
    ASSERT_TRUE(TapObject(Path("[GAMEOVER]", "B_Replay")));
    // This confirms that the landing below falls inside the fade, the period under test.
    ASSERT_FALSE(gc()->canClick);
    // A tower built at a low score has no enemy pieces, so one is added for the ball to meet.
    Cheese_Behavior* enemy = AddSlice("cheese-tower/Enemy0", -60);
    Step();
    ASSERT_TRUE(PieceTagged(enemy, "Enemy"));
    // The landing goes through the ball's own handler, so whatever flags it raises are the real
    // ones. A gameoverTrigger1 left set would make the next run ignore cheese.
    Land(PieceTagged(enemy, "Enemy"));
    Step();
    EXPECT_EQ(Game_Controller::gameState, State::MENU);
    ASSERT_TRUE(StepUntil([&] { return gc()->canClick; }, 120));
    // The new tower must be standing before play starts, since the landing below uses its top
    // slice.
    Step(12);
    ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
    ASSERT_EQ(Game_Controller::gameState, State::GAME);
    body()->setIsKinematic(false);
    // The ball starts out falling, so an upward speed after the landing shows the bounce.
    body()->setVelocity(Vector3(0, -3, 0));
    Land(PieceTagged(Slices()[0], "Cheese"));
    EXPECT_GT(body()->velocity().y, 0);
    // A leftover gameoverTrigger would be acted on within these frames and end the run.
    Step(2);
    EXPECT_EQ(Game_Controller::gameState, State::GAME);
}

TEST_F(CheeseTest, ARunBelowTheBestShowsTheRunsScoreAndTheBestEachInItsLabel) {
    // Stored before Play() so that the controller loads 40 as its best when it starts.
    Store::SetInt("BESTSCORE", 40);
    Play();
    // A missing or hidden label yields a text that matches no number, so the comparison fails
    // without following a null pointer.
    auto label = [&](const std::string& screen, const std::string& item) -> std::string {
        GameObject* go = Active(Path(screen, item));
        auto* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    };
    // The run's 12 and the best's 40 differ, so a label wired to the wrong number is noticed.
    Game_Controller::SCORE = 12;
    Step();
    EXPECT_EQ(label("[GAME]", "ScoreText"), "12");
    ASSERT_TRUE(TapObject(Path("[GAME]", "SetPause")));
    EXPECT_EQ(label("[PAUSE]", "PauseBestText"), "40");
    ASSERT_TRUE(TapObject(Path("[PAUSE]", "SetGameFromPause")));
    Game_Controller::gameoverTrigger = true;
    Step();
    ASSERT_EQ(Game_Controller::gameState, State::GAMEOVER);
    EXPECT_EQ(label("[GAMEOVER]", "GameoverText"), "12");
    EXPECT_EQ(label("[GAMEOVER]", "BestScoreText1"), "40");
    EXPECT_TRUE(HasText("12"));
    EXPECT_TRUE(HasText("40"));
    // The card under the numbers is opaque: nothing of the tower shows through it.
    GameObject* card = Active(Path("[GAMEOVER]", "Panel"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_EQ(Store::GetInt("BESTSCORE"), 40);
    // Back in the menu: the best, and the last score minus one while the replay waits.
    ASSERT_TRUE(TapObject(Path("[GAMEOVER]", "B_Replay")));
    EXPECT_EQ(label("[MENU]", "BestScoreText"), "40");
    EXPECT_EQ(label("[MENU]", "MenuScoreText"), "11");
}

TEST_F(CheeseTest, PauseStopsTimeStoresTheBestAndLeavingMainRestoresIt) {
    Play();
    Game_Controller::SCORE = 9;
    Step();
    ASSERT_TRUE(TapObject(Path("[GAME]", "SetPause")));
    EXPECT_EQ(Game_Controller::gameState, State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Store::GetInt("BESTSCORE"), 9);
    const Vector3 at = ball()->transform()->position();
    // With the time scale at 0, thirty frames must not move the ball at all, hence the exact
    // comparison.
    Step(30);
    EXPECT_EQ(ball()->transform()->position(), at);
    ASSERT_TRUE(TapObject(Path("[PAUSE]", "SetGameFromPause")));
    EXPECT_EQ(Time::timeScale(), 1);
    // The game is paused again so that the scene is left while time stands still. If the scale
    // stayed at 0, the next scene would start frozen.
    ASSERT_TRUE(TapObject(Path("[GAME]", "SetPause")));
    SceneManager::LoadScene("Mainmenu");
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(CheeseTest, TheTowerTurnsOnlyInPlay) {
    LoadMain();
    Transform* tower = spawner()->transform();
    // A drag is spread over ten equal moves with a frame after each, so the turn builds up from
    // per-frame differences as a finger would cause it.
    auto drag = [&](float x0, float x1) {
        Input::PointerDown(0, Vector2(x0, 640));
        Step();
        for (int i = 1; i <= 10; ++i) {
            Input::PointerMove(0, Vector2(x0 + (x1 - x0) * i / 10.0f, 640));
            Step();
        }
        Input::PointerUp(0);
        Step();
    };
    // This drag is made in the menu, where the tower must not turn even though it is three times
    // as long as the one in play.
    drag(200, 500);
    EXPECT_TRUE(Vec::Equal(tower->eulerAngles(), Vector3(0, 0, 0)));
    ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
    drag(200, 300);
    // Dragging right turns the negative way about y.
    const float expected = 360 - 100 * spawner()->angleModifier;
    EXPECT_NEAR(tower->eulerAngles().y, expected, 0.01f);
}

TEST_F(CheeseTest, SeededSpawnTopSliceThenEnemiesFromTheThreshold) {
    LoadMain();
    auto slices = Slices();
    Cheese_Behavior* top = slices[0];
    EXPECT_TRUE(Vec::Equal(top->transform()->eulerAngles(), Vector3(0, 0, 0)));
    // Template 0's layout: a gap at segments 5 to 7.
    const Transform* t = top->transform();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(t->GetChild(k)->childCount() == 0, k >= 5 && k <= 7) << k;
    for (size_t i = 1; i < slices.size(); ++i) {
        EXPECT_FALSE(PieceTagged(slices[i], "Enemy")) << i;
        // Each slice is 2 units below the one before: index 3 is at -6.
        EXPECT_NEAR(slices[i]->transform()->position().y, -2.0f * static_cast<float>(i), 1e-4f);
        const float turn = slices[i]->transform()->eulerAngles().y;
        EXPECT_GE(turn, 0);
        EXPECT_LE(turn, 145);
    }
    // The score is set to exactly the threshold, so the test also shows that the limit itself
    // counts.
    Game_Controller::SCORE = spawner()->startSpawningEnemiesAt;
    Cheese_Spawner::resetTrigger = true;
    Step(14);
    // The list is read again because the reset replaces the tower and the old pointers belong to
    // the slices it removed.
    slices = Slices();
    ASSERT_EQ(static_cast<int>(slices.size()), spawner()->initialCheeses);
    // The top slice is included, though in the first tower it used a layout without enemies.
    for (Cheese_Behavior* s : slices) EXPECT_TRUE(PieceTagged(s, "Enemy"));
}

// Static values outlive a scene, so a run left in the middle would leak into the next one unless
// the controller resets them on start.
TEST_F(CheeseTest, StaleStaticsAreClearedWhenTheControllerStarts) {
    Game_Controller::gameoverTrigger1 = true;
    Game_Controller::gameoverTrigger = true;
    Game_Controller::SCORE = 500;
    Game_Controller::gameState = State::GAME;
    Player_Controller::cheeseCombo = 2;
    Time::setTimeScale(0);
    LoadMain();
    EXPECT_EQ(Game_Controller::gameState, State::MENU);
    EXPECT_EQ(Game_Controller::SCORE, 0);
    EXPECT_FALSE(Game_Controller::gameoverTrigger1);
    EXPECT_EQ(Time::timeScale(), 1);
    // Enemies depend on the score, so a 500 cleared only after the tower was built could have
    // brought them in.
    for (Cheese_Behavior* s : Slices()) EXPECT_FALSE(PieceTagged(s, "Enemy"));
    // The ball bounces on the top slice again.
    ASSERT_TRUE(StepUntil([&] { return body()->velocity().y > 1; }, 200));
    // The stale score must not have been saved as a best on the way.
    EXPECT_EQ(Store::GetInt("BESTSCORE"), 0);
}

TEST_F(CheeseTest, DiamondsAndVideoCoinsAreStoredAtOnceAndSurviveAReload) {
    Store::SetInt("BESTSCORE", 7);
    LoadMain();
    EXPECT_TRUE(HasText("0"));
    Game_Controller::COINS += 1;  // a diamond picked up
    Step();
    EXPECT_EQ(Store::GetInt("COINS"), 1);
    auto* service = Find<shell::Service>("Main Camera");
    ASSERT_TRUE(service);
    service->CallVideo(5);
    // A refused video pays nothing, so the count stays at 1; the accepted answer below pays 20,
    // which makes 21.
    HostAnswer("GetVideoCallback", "false");
    Step();
    EXPECT_EQ(Game_Controller::COINS, 1);
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Game_Controller::COINS, 21);
    EXPECT_EQ(Store::GetInt("COINS"), 21);
    EXPECT_TRUE(HasText("21"));
    // Loading the scene again makes the controller read the count back from the store.
    ASSERT_TRUE(Load("Main"));
    Step(2);
    EXPECT_EQ(Game_Controller::COINS, 21);
    EXPECT_TRUE(HasText("21"));
    // The diamonds show in the diamond count, the best in its own label.
    EXPECT_EQ(Active(Path("[MENU]", "CoinsMenuText"))->GetComponent<Text>()->text, "21");
    EXPECT_EQ(Active(Path("[MENU]", "BestScoreText"))->GetComponent<Text>()->text, "7");
}

TEST_F(CheeseTest, TheBestScoreTextNeverTrailsTheScore) {
    Play();
    Game_Controller::SCORE = 12;
    // One frame has to be enough: labels written before the best is raised would show the old
    // value until the next frame.
    Step();
    EXPECT_EQ(gc()->ScoreText->text, "12");
    EXPECT_EQ(gc()->BestScoreText->text, "12");
    EXPECT_EQ(gc()->BestScoreText1->text, "12");
    EXPECT_EQ(gc()->PauseBestText->text, "12");
}

// The key does nothing during play, acts like the replay button on the game-over screen, and in
// the menu leads to the Mainmenu scene without asking the host to exit.
TEST_F(CheeseTest, BackKeyByScreen) {
    Play();
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(Game_Controller::gameState, State::GAME);
    Game_Controller::gameoverTrigger = true;
    Step();
    Back();
    Step();
    EXPECT_EQ(Game_Controller::gameState, State::MENU);
    EXPECT_FALSE(Active(Path("[GAMEOVER]", "B_Replay")));
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_FALSE(host().HasCall("gameExit"));
}

TEST_F(CheeseTest, ButtonsReachTheHostLinksAndTheShareWindow) {
    // The switches are set before the scene loads so that the buttons are there when the menu
    // first appears.
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(1);
    LoadMain();
    ASSERT_TRUE(TapObject(Path("[MENU]", "VideoBtn")));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    ASSERT_TRUE(TapObject(Path("[MENU]", "CommentBtn")));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
    ASSERT_TRUE(TapObject(Path("[MENU]", "RateGame")));
    ASSERT_TRUE(TapObject(Path("[MENU]", "OpenFacebookLink")));
    EXPECT_EQ(WebLink::Opened().size(), 2u);
    // Only the increase is compared, since earlier requests may still be in the list.
    const size_t shared = Share::Requests().size();
    // The process id keeps test runs going on at the same time out of each other's directories.
    const auto dir = std::filesystem::temp_directory_path() / ("cheese-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Paths::SetDataDir(dir.string());
    // The replacement writer creates a small file and reports success, so sharing can go ahead
    // without a rendered picture.
    Graphics::SetPngWriter([](const DrawList&, const std::string& path) {
        std::ofstream(path) << "png";
        return true;
    });
    ASSERT_TRUE(TapObject(Path("[MENU]", "TakeScreenshot")));
    // The picture is taken at the end of a frame, so the share request does not exist until this
    // step has run.
    Step();
    ASSERT_EQ(Share::Requests().size(), shared + 1);
    EXPECT_EQ(Share::Requests().back().path, (dir / Game_Controller::kScreenshotFile).string());
    EXPECT_TRUE(gc()->windowed);
    Share::Close();
    EXPECT_FALSE(Share::windowOpen());
    // The writer is shared by the whole process and is removed so that later tests do not write
    // files through it.
    Graphics::SetPngWriter(nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(CheeseTest, SwitchesHideTheVideoAndRatingButtons) {
    // With both switches at 0 the buttons must be hidden, the counterpart of the test above, which
    // taps them with the switches at 1.
    shell::GlobalValue::SetVideoAppear(0);
    shell::GlobalValue::SetCommentAppear(0);
    LoadMain();
    EXPECT_FALSE(Active(Path("[MENU]", "VideoBtn")));
    EXPECT_FALSE(Active(Path("[MENU]", "CommentBtn")));
}

}  // namespace cheese_tower::test
