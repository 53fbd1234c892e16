/*
 * Runs the "Gameplay" scene from its waiting state through play, game over and revive, and checks
 * the path laid at the start, the state events, the widening of the path, tile reuse and the
 * camera. The tests go through the one GameManager1 of the loaded scene, sometimes setting its
 * fields directly to isolate one behaviour. Its static isRestart outlives a scene and decides
 * whether the next load waits or plays, so it has to be set before loading. The easing curves are
 * checked as plain functions, without a scene.
 */
#include <algorithm>
#include <cmath>

#include "games/path-runner/CoinController.h"
#include "games/path-runner/EasyType.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/render/Camera.h"

namespace path_runner::test {

using namespace platform;

// Ten straight tiles five apart beyond the first tile, nothing on them; the first run waits on its start screen.
TEST_F(PathRunnerTest, PreparationLaysTenStraightTilesAndWaitsOnTheStartScreen) {
    LoadGameplay();
    GameManager1* gm = Manager();
    EXPECT_EQ(gm->GameState(), GameState1::Prepare);
    EXPECT_FLOAT_EQ(gm->GroundBottomPosition(), -2);
    std::vector<PathController*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 11u);
    EXPECT_EQ(tiles[0]->gameObject()->name(), "firstGround");
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Vector3 p = tiles[i]->transform()->position();
        EXPECT_FLOAT_EQ(p.x, 0);
        EXPECT_FLOAT_EQ(p.y, -2);
        EXPECT_FLOAT_EQ(p.z, 5.0f * static_cast<float>(i));
    }
    // This is the z of the farthest tile, 5 * 10 = 50, and the next tile is laid 5 beyond it, at
    // 55.
    EXPECT_FLOAT_EQ(gm->currentZPos, 50);
    EXPECT_TRUE(GameObject::FindObjectsOfType<CoinController>().empty());
    EXPECT_TRUE(GameObject::FindWithTag("Finish") == nullptr);
    EXPECT_NE(Active("Canvas/GameOverUI/PlayBtn"), nullptr);
    EXPECT_NE(Active("Canvas/GameOverUI/backBtn"), nullptr);
    EXPECT_EQ(Active("Canvas/GameOverUI/RestartBtn"), nullptr);
    EXPECT_EQ(Active("Canvas/gameplayUI"), nullptr);
    // Time alone must not start the run; only the tap on PlayBtn does.
    Seconds(2);
    EXPECT_EQ(gm->GameState(), GameState1::Prepare);
}

// A new, empty texture of the screen's size in 32-bit ARGB, for whatever screen size is in force.
TEST_F(PathRunnerTest, TheLoadedScreenshotIsAnEmptyScreenSizedArgbTexture) {
    LoadGameplay();
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{540, 960}}) {
        Screen::SetSize(w, h);
        const std::shared_ptr<Texture2D> t = Manager()->LoadedScrenshot();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), w);
        EXPECT_EQ(t->height(), h);
        EXPECT_EQ(t->format(), TextureFormat::ARGB32);
        // For 720 by 1280 this is 3,686,400 bytes, four to a pixel. The cast comes first so that
        // the whole product is computed in size_t.
        ASSERT_EQ(t->pixels().size(), static_cast<size_t>(w) * h * 4);
        EXPECT_TRUE(std::all_of(t->pixels().begin(), t->pixels().end(), [](uint8_t b) { return b == 0; }));
        // The first texture is still held by t, so a new one cannot land on the same address and
        // the pointer comparison is sound.
        EXPECT_NE(Manager()->LoadedScrenshot(), t);  // a new one each time
    }
    Screen::SetSize(720, 1280);
}

TEST_F(PathRunnerTest, AfterAGameOverTheNextGameplayPlaysAtOnce) {
    // Set before the load because the scene's start reads it. No tap on PlayBtn is needed
    // afterwards.
    GameManager1::isRestart = true;
    LoadGameplay();
    EXPECT_EQ(Manager()->GameState(), GameState1::Playing);
    EXPECT_NE(Active("Canvas/gameplayUI"), nullptr);
    EXPECT_EQ(Active("Canvas/GameOverUI"), nullptr);
}

TEST_F(PathRunnerTest, EachStateChangeRaisesOneEventAndRepeatsRaiseNone) {
    LoadGameplay();
    StateLog log;
    GameManager1* gm = Manager();
    // The state is already Prepare, so setting it again must stay silent.
    gm->SetGameState(GameState1::Prepare);
    EXPECT_TRUE(log.seen.empty());
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
    gm->GameOver();
    gm->GameOver();
    gm->Revive();
    gm->Revive();
    // The tap, two GameOver calls and two Revive calls give three events, since the second call of
    // each pair changes nothing.
    EXPECT_EQ(log.seen, (std::vector<GameState1>{GameState1::Playing, GameState1::GameOver, GameState1::Revive}));
    EXPECT_TRUE(GameManager1::isRestart);
}

// The half-width grows by 0.1 a second from 1 and stops after 31 steps, a hair above 4; it goes on
// across the game over.
TEST_F(PathRunnerTest, TheSpreadGrowsForThirtyOneSecondsThenStays) {
    StartPlaying();
    GameManager1* gm = Manager();
    EXPECT_FLOAT_EQ(gm->xPathDistance, 1);
    // The extra half second keeps the check away from a step's edge: ten steps are done, so 1 + 10
    // * 0.1 = 2.
    Seconds(10.5f);
    EXPECT_NEAR(gm->xPathDistance, 2.0f, 1e-4f);
    // Now 31.5 s in, 31 steps are done: 1 + 31 * 0.1 = 4.1.
    Seconds(21);
    EXPECT_NEAR(gm->xPathDistance, 4.1f, 1e-4f);
    EXPECT_GE(gm->xPathDistance, gm->maxXPathDistance);
    const float settled = gm->xPathDistance;
    Seconds(5);
    // Compared exactly, because not even one small step may be added once the limit is reached.
    EXPECT_EQ(gm->xPathDistance, settled);
}

TEST_F(PathRunnerTest, APoolGrowsByOneOnlyWhenEveryEntryIsInUse) {
    LoadGameplay();
    GameManager1* gm = Manager();
    const size_t tiles = gm->listPathControl.size();
    // Every tile is in use after the load, so this call has to make one. It comes back inactive,
    // and the caller must activate it.
    PathController* fresh = gm->GetPathControl();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(gm->listPathControl.size(), tiles + 1);
    EXPECT_FALSE(fresh->gameObject()->activeSelf());
    // Asked again while it is still unused, the pool hands out the same tile.
    EXPECT_EQ(gm->GetPathControl(), fresh);
    EXPECT_EQ(gm->listPathControl.size(), tiles + 1);
    // Being active is what marks a tile as taken, so the next request has to grow the pool again.
    fresh->gameObject()->SetActive(true);
    EXPECT_NE(gm->GetPathControl(), fresh);
    EXPECT_EQ(gm->listPathControl.size(), tiles + 2);
}

TEST_F(PathRunnerTest, TheCameraStandsStillOutsidePlayAndFollowsDuringIt) {
    LoadGameplay();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 start = cam->transform()->position();
    Seconds(1);
    EXPECT_EQ(cam->transform()->position(), start);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
    Seconds(1.5f);
    EXPECT_GT(cam->transform()->position().z, start.z + 1);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, start.y);
    Manager()->GameOver();
    // The resting position is sampled a frame after the game over, so a last follow move within
    // that frame does not count.
    Step(1);
    const Vector3 stopped = cam->transform()->position();
    Seconds(1);
    EXPECT_EQ(cam->transform()->position(), stopped);
}

// Far ahead of the camera, the follow keeps the starting distance behind the ball and its x.
TEST_F(PathRunnerTest, TheFollowTargetKeepsTheStartingDistance) {
    LoadGameplay();
    Camera* cam = Camera::main();
    auto* follow = cam->GetComponent<CameraController>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(follow->originalZDistance, 10);
    // Writing the field skips SetGameState, so nothing that listens for the state event reacts.
    Manager()->gameState = GameState1::Playing;  // the follow only; the ball stays put
    Ball()->transform()->setPosition(Vector3(3, -1.3f, 40));
    Seconds(5);
    // The ball is at x 3 and z 40, so the target is x 3 and z 40 - 10 = 30. The tolerance leaves
    // room for the last bit of the approach.
    EXPECT_NEAR(cam->transform()->position().x, 3, 0.01f);
    EXPECT_NEAR(cam->transform()->position().z, 30, 0.01f);
}

TEST_F(PathRunnerTest, EaseOutCubicAndFriends) {
    EXPECT_FLOAT_EQ(EasyType::EaseOutCubic(0), 0);
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(EasyType::EaseOutCubic(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(EasyType::EaseOutCubic(1), 1);
    // The in-out curves join two halves at 0.5, so both sides are sampled: 2 * 0.25^2 = 0.125
    // here, and 1 - 2 * 0.25^2 = 0.875 at 0.75.
    EXPECT_FLOAT_EQ(EasyType::EaseInOutQuad(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EasyType::EaseInOutQuad(0.75f), 0.875f);
    EXPECT_FLOAT_EQ(EasyType::EaseInOutCubic(0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(EasyType::EaseInOutQuart(0.75f), 1 - 8 * std::pow(0.25f, 4.0f));
    EXPECT_FLOAT_EQ(EasyType::EaseInOutQuint(0.25f), 16 * std::pow(0.25f, 5.0f));
    // 1 - (1 - 2)^5 = 1 + 1 = 2, so an input past 1 overshoots the end value.
    EXPECT_FLOAT_EQ(EasyType::EaseOutQuint(2), 2);  // not clamped
}

}  // namespace path_runner::test
