#include <algorithm>
#include <cmath>

#include "games/path-runner/FadingGroundController.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"

namespace path_runner::test {

using namespace platform;

namespace {
// Frames a half bounce of `seconds` takes when each frame adds one step before the comparison.
int HalfFrames(float seconds) {
    int n = 0;
    for (float t = 0; t < seconds; ++n) t += 1.0f / 60.0f;
    return n;
}
int Plays(const std::string& clip) {
    const auto& e = AudioLog::Entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const AudioLogEntry& a) { return a.clip == clip; }));
}
}  // namespace

// With G = 2: 2/12 s up to the top, 2/17 s down, one more frame, then the landing; both speeds
// grow by 0.1 every 2 s.
TEST_F(PathRunnerTest, ABounceTakesItsUpAndDownTimesAndAFrameAndSpeedsGrow) {
    StartPlaying();
    PlayerController* ball = Ball();
    EXPECT_EQ(ball->State(), PlayerState::Living);
    EXPECT_FLOAT_EQ(ball->bouncingUpSpeed, 12);
    EXPECT_FLOAT_EQ(ball->bouncingDownSpeed, 17);
    // The tap's frame and the one after it ran the first two steps of the bounce.
    const int up = HalfFrames(2.0f / 12.0f), down = HalfFrames(2.0f / 17.0f);
    Step(up - 2);
    EXPECT_NEAR(ball->transform()->position().y, ball->limitTop, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().z, 2.5f, 1e-4f);
    const float before = Manager()->currentZPos;
    Step(down);
    EXPECT_NEAR(ball->transform()->position().y, ball->originalYPos, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().z, 5, 1e-4f);
    EXPECT_EQ(Scores()->Score(), 0);
    Step(1);  // the ball rests one frame at the bottom
    EXPECT_EQ(Scores()->Score(), 0);
    Step(1);  // then the landing test
    EXPECT_EQ(Scores()->Score(), 2);
    EXPECT_FLOAT_EQ(Manager()->currentZPos, before + 5);
    Seconds(2.1f - static_cast<float>(up + down + 2) / 60.0f);
    EXPECT_NEAR(ball->bouncingUpSpeed, 12.1f, 1e-5f);
    EXPECT_NEAR(ball->bouncingDownSpeed, 17.1f, 1e-5f);
}

// Steering moves by the change of the pointer's distance from x = 0, not by the distance it travelled.
TEST_F(PathRunnerTest, SteeringFollowsTheChangeOfDistanceFromTheMiddle) {
    StartPlaying();
    Camera::main()->GetComponent<CameraController>()->setEnabled(false);
    const float w0 = PlayerController::PointerWorldX(Vector3(360, 640, 0));
    const float perPixel = (PlayerController::PointerWorldX(Vector3(460, 640, 0)) - w0) / 100;
    ASSERT_GT(perPixel, 0);
    const auto screenX = [&](float worldX) { return 360 + (worldX - w0) / perPixel; };
    struct Case {
        float from, to, moved;
    };
    const float k = 30.0f / 60.0f;  // thresholdSpeed x one frame
    for (const Case& c :
         {Case{-1, 1, 0}, Case{0, 1, k}, Case{1, 0, -k}, Case{-1, -2, -k}, Case{-2, -1, k}, Case{2, -1, -k}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const float x0 = Ball()->transform()->position().x;
        runner().Press(Vector2(screenX(c.from), 300));
        Step(1);
        runner().Move(Vector2(screenX(c.to), 300));
        Step(1);
        runner().Release();
        Step(1);
        EXPECT_NEAR(Ball()->transform()->position().x - x0, c.moved, 1e-3f);
    }
}

// Landing tests on the prepared path: the ball is put over a tile and tested there.
TEST_F(PathRunnerTest, LandingsScoreTheCentreTwoAndTheRestOne) {
    struct Case {
        float x;
        int score;
        float fadeScale;
    };
    for (const Case& c : {Case{0, 2, 4}, Case{0.8f, 1, 2}, Case{-1.1f, 1, 2}}) {
        SCOPED_TRACE(c.x);
        LoadGameplay();
        GameManager1* gm = Manager();
        PathController* tile = Tiles()[2];
        const float z = gm->currentZPos;
        Ball()->transform()->setPosition(Vector3(c.x, -1.3f, 10));
        Physics::SyncTransforms();
        Ball()->CheckLanding();
        EXPECT_EQ(Scores()->Score(), c.score);
        EXPECT_FLOAT_EQ(gm->currentZPos, z + 5);  // one more tile
        ASSERT_FALSE(gm->listFadingGroundControl.empty());
        FadingGroundController* fade = gm->listFadingGroundControl.back().get();
        ASSERT_TRUE(fade && fade->gameObject()->activeSelf());
        Step(30);
        const Vector3 s = fade->transform()->localScale();
        EXPECT_NEAR(s.x, 1 + (c.fadeScale - 1) * 0.5f, 0.1f);  // halfway to the factor, flattening
        EXPECT_LT(s.y, 0.6f);
        Seconds(1);
        EXPECT_FALSE(fade->gameObject()->activeSelf());  // back in its pool
        // Only a centre landing fades the tile's mark.
        EXPECT_FLOAT_EQ(tile->centerPoint->transform()->localScale().x, c.score == 2 ? 4.0f : 1.0f);
    }
}

TEST_F(PathRunnerTest, AMissFallsAndEndsTheRunWithoutANewTile) {
    StartPlaying();
    StateLog log;
    GameManager1* gm = Manager();
    const float z = gm->currentZPos;
    Ball()->transform()->setPosition(Vector3(6, -1.3f, 10));
    Physics::SyncTransforms();
    Ball()->CheckLanding();
    EXPECT_EQ(Plays("path-runner/fallDown"), 1);
    EXPECT_FALSE(Ball()->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(Ball()->GetComponent<SphereCollider>()->isTrigger());
    EXPECT_EQ(Ball()->State(), PlayerState::Living);
    Step(1);
    EXPECT_EQ(Ball()->State(), PlayerState::Die);
    EXPECT_EQ(gm->GameState(), GameState1::GameOver);
    EXPECT_FLOAT_EQ(gm->currentZPos, z);
    EXPECT_EQ(Scores()->Score(), 0);
    Seconds(1.2f);
    EXPECT_FALSE(Ball()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(Ball()->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(log.seen, std::vector<GameState1>{GameState1::GameOver});
}

// The fifth centre landing since the last wave starts one and the count starts again; plain landings
// leave the count alone.
TEST_F(PathRunnerTest, EveryFifthCentreLandingStartsAColourWave) {
    LoadGameplay();
    PlayerController* ball = Ball();
    GameManager1* gm = Manager();
    auto land = [&](float x) {
        ball->transform()->setPosition(Vector3(x, -1.3f, 10));
        Physics::SyncTransforms();
        ball->CheckLanding();
    };
    for (int i = 0; i < 4; ++i) land(0);
    land(0.9f);
    EXPECT_EQ(ball->centerPointCount, 4);
    EXPECT_EQ(gm->previousColorIndex, 0);  // no wave yet
    land(0);
    EXPECT_EQ(ball->centerPointCount, 0);
    EXPECT_NE(gm->previousColorIndex, 0);
    const Color wave = gm->groundColors[static_cast<size_t>(gm->previousColorIndex)];
    Seconds(2);
    for (PathController* t : Tiles()) EXPECT_EQ(t->groundOriginalColor, wave);
}

// An obstacle kills at once; a second cause afterwards plays its sound again but announces nothing.
TEST_F(PathRunnerTest, AnObstacleEndsTheRunAndASecondCauseChangesNoState) {
    StartPlaying();
    StateLog log;
    GameManager1* gm = Manager();
    Step(2);
    GameObject* block = gm->GetObstacle();
    ASSERT_NE(block, nullptr);
    block->transform()->setPosition(Ball()->transform()->position() - Vector3(0, 0.45f, 0));
    block->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return Plays("path-runner/explode") > 0; }, 5));
    EXPECT_FALSE(Ball()->GetComponent<MeshRenderer>()->enabled());
    bool effect = false;
    for (ParticleSystem* ps : GameObject::FindObjectsOfType<ParticleSystem>())
        effect = effect || ps->gameObject()->name().rfind("PlayerExplode", 0) == 0;
    EXPECT_TRUE(effect);
    Step(2);
    EXPECT_EQ(Ball()->State(), PlayerState::Die);
    EXPECT_EQ(gm->GameState(), GameState1::GameOver);
    Ball()->transform()->setPosition(Vector3(6, -1.3f, 10));
    Physics::SyncTransforms();
    Ball()->CheckLanding();
    Step(3);
    EXPECT_EQ(Plays("path-runner/fallDown"), 1);
    EXPECT_EQ(log.seen, std::vector<GameState1>{GameState1::GameOver});
    Seconds(0.6f);
    EXPECT_NE(Active("Canvas/GameOverUI/RestartBtn"), nullptr);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
}

// The stored choice is outside input (the pen game reads and the store may hold anything): the ball
// clamps it to the list as the shop does.
TEST_F(PathRunnerTest, TheBallWearsTheSelectedCharacterClampedToTheList) {
    struct Case {
        int stored;
        int expected;
    };
    for (const Case& c : {Case{3, 3}, Case{12, 7}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        Store::SetInt("VARNEL_CURRENT_CHARACTER", c.stored);
        LoadGameplay();
        CharacterManager1* cm = CharacterManager1::Instance.get();
        ASSERT_EQ(cm->characters.size(), 8u);
        GameObject* look = cm->characters[static_cast<size_t>(c.expected)].get();
        EXPECT_EQ(Ball()->GetComponent<MeshFilter>()->meshPtr(), look->GetComponent<MeshFilter>()->meshPtr());
        EXPECT_EQ(Ball()->GetComponent<MeshRenderer>()->sharedMaterial(),
                  look->GetComponent<MeshRenderer>()->sharedMaterial());
    }
}

}  // namespace path_runner::test
