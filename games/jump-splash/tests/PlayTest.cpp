// A run: the start screen, the launch, landings and slams, the fall, coins and a played run to 10.
#include "games/jump-splash/tests/JumpSplashFixture.h"
#include "platform/audio/Audio.h"
#include "shell/GlobalValue.h"

namespace jump_splash::test {

using namespace platform;

namespace {
int Plays(const std::string& clip) {
    int n = 0;
    for (auto& e : AudioLog::Entries())
        if (e.clip == clip && e.object == "Main Camera") ++n;
    return n;
}
}  // namespace

TEST_F(JumpSplashTest, StartScreenShowsTitleBackAndTheAllowedButtons) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(0);
    LoadGame();
    EXPECT_TRUE(Active("Canvas/backgame"));
    EXPECT_TRUE(Active("Canvas/mainMenu"));
    EXPECT_TRUE(Active("Canvas/mainMenu/VideoBtn"));
    EXPECT_FALSE(Active("Canvas/mainMenu/CommentBtn"));
    EXPECT_FALSE(Active("Canvas/gameMenu"));
    EXPECT_FALSE(Active("Canvas/gameOverMenu"));
    EXPECT_TRUE(HasText("跳跃溅射"));
    EXPECT_FALSE(Player()->enabled());
}

TEST_F(JumpSplashTest, CameraSideAndTheThirdTileAgree) {
    bool seen[2] = {false, false};
    for (uint64_t seed = 1; seed <= 12 && !(seen[0] && seen[1]); ++seed) {
        Random::InitState(seed);
        LoadGame();
        Transform* cam = Camera::main()->transform();
        const std::string third = Player()->spawnedObje[2]->name();
        if (OnCamera<tapToPlay>()->random == 0) {
            EXPECT_EQ(third, "right");
            EXPECT_NEAR(cam->position().x, -6.5f, 1e-4f);
            EXPECT_NEAR(cam->eulerAngles().y, 45, 1e-3f);
        } else {
            EXPECT_EQ(third, "left");
            EXPECT_NEAR(cam->position().x, 6.5f, 1e-4f);
            EXPECT_NEAR(cam->eulerAngles().y, 315, 1e-3f);
        }
        EXPECT_NEAR(cam->position().z, -6.5f, 1e-4f);
        seen[OnCamera<tapToPlay>()->random] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(JumpSplashTest, AButtonTapDoesNotLaunch) {
    shell::GlobalValue::SetVideoAppear(1);
    LoadGame();
    ASSERT_TRUE(TapObject("Canvas/mainMenu/VideoBtn"));
    EXPECT_FALSE(Player()->enabled());
    EXPECT_TRUE(Active("Canvas/mainMenu"));
}

TEST_F(JumpSplashTest, FirstTapOnTheFieldLaunchesTheBall) {
    Store::SetInt("score", 7);
    LoadGame();
    Input::PointerDown(0, Vector2(360, 640));
    Step();
    EXPECT_NEAR(Body()->velocity().y, 12, 0.5f);
    Input::PointerUp(0, Vector2(360, 640));
    Step();
    EXPECT_TRUE(Player()->enabled());
    EXPECT_TRUE(OnCamera<followCamera>()->enabled());
    EXPECT_FALSE(OnCamera<tapToPlay>()->enabled());
    EXPECT_FALSE(Active("Canvas/backgame"));
    EXPECT_FALSE(Active("Canvas/mainMenu"));
    EXPECT_TRUE(Active("Canvas/gameMenu"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    EXPECT_EQ(Store::GetInt("score"), 0);
    EXPECT_EQ(Plays("jump-splash/tap"), 1);
    EXPECT_NEAR(Camera::main()->transform()->position().y, followCamera::kHeight, 1e-4f);
}

// A tap in the frame of a landing, or just after it, slams the ball into the tile it stands on: the ball
// must bounce on from there, never rest on the tile deaf to taps with the run unable to end. The tap
// comes in each frame around the first landing (the ball reaches the tile some 15 frames after it
// falls through 1.5).
TEST_F(JumpSplashTest, ASlamAtTheMomentOfALandingStillBouncesOn) {
    for (int tapAt = 10; tapAt <= 20; ++tapAt) {
        SCOPED_TRACE(tapAt);
        Launch();
        ASSERT_TRUE(
            StepUntil([] { return Body()->velocity().y < 0 && Player()->transform()->position().y < 1.5f; }, 400));
        for (int f = 0; f < 40; ++f) {
            if (f == tapAt) TapField();
            else Step();
        }
        ASSERT_NE(Player(), nullptr);
        const Vector3 at = Player()->transform()->position();
        const bool resting = std::abs(at.y - kRestY) < 0.05f && std::abs(Body()->velocity().y) < 0.2f;
        EXPECT_FALSE(resting) << "rests on the tile at " << at.x << ", " << at.z;
    }
}

TEST_F(JumpSplashTest, OneSlamPerBounce) {
    Launch();
    ASSERT_TRUE(UntilLanded());
    // The landing on the start tile ("forward") throws the ball toward the next tile.
    EXPECT_NEAR(Body()->velocity().z, 3.5f, 0.2f);
    EXPECT_NEAR(Player()->transform()->eulerAngles().y, 270, 1e-2f);
    Step(20);  // high enough that the slam's flight lasts a few frames
    TapField();
    EXPECT_FALSE(Player()->playerState);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
    EXPECT_LT(Body()->velocity().y, -11.5f);
    EXPECT_EQ(Plays("jump-splash/slam"), 1);
    const float vy = Body()->velocity().y;
    TapField();  // the same flight: nothing
    EXPECT_EQ(Plays("jump-splash/slam"), 1);
    EXPECT_LT(Body()->velocity().y, vy - 0.05f);  // still falling faster under gravity, not reset to -12
}

TEST_F(JumpSplashTest, ALandingOnAPaintTileScoresSplashesAndRemovesIt) {
    Launch();
    ASSERT_TRUE(PlayBounce());  // from the start tile onto the first paint tile
    GameObject* tile = Player()->spawnedObje[1].get();
    ASSERT_TRUE(StepUntil([] { return Player()->scoreInt == 1; }, 300));
    EXPECT_EQ(Store::GetInt("score"), 1);
    EXPECT_TRUE(HasText("1"));
    EXPECT_EQ(Plays("jump-splash/splash"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->tag(), "destroy");
    EXPECT_EQ(Player()->spawnedObje.size(), 4u);
    EXPECT_NE(GameObject::Find("splashTexture(Clone)"), nullptr);
    Ref<GameObject> gone(tile);
    Seconds(1.5f);
    EXPECT_FALSE(gone);
}

TEST_F(JumpSplashTest, ARunPlayedOnTimeReachesTen) {
    Random::InitState(7);
    Launch();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(PlayBounce()) << "bounce " << i << " score " << Player()->scoreInt;
    ASSERT_TRUE(StepUntil([] { return Player() && Player()->scoreInt >= 10; }, 300));
    EXPECT_EQ(Store::GetInt("score"), 10);
    EXPECT_FALSE(Active("Canvas/gameOverMenu"));
}

namespace {
std::string TextAt(const std::string& path) {
    platform::GameObject* go = platform::GameObject::Find(path);
    auto* t = go && go->activeInHierarchy() ? go->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : std::string("(not shown)");
}
}  // namespace

// Played runs that end below, and then above, the stored best: the in-game label shows the run's
// score, the result card the run's score and the best in their own labels.
TEST_F(JumpSplashTest, EachLabelShowsItsOwnNumber) {
    struct Case {
        int best, bounces, shownBest;
    };
    for (const Case& c : {Case{7, 3, 7}, Case{2, 3, 3}}) {
        SCOPED_TRACE(c.best);
        Store::SetInt("highScore", c.best);
        Random::InitState(7);
        Launch();
        for (int i = 0; i < c.bounces; ++i) ASSERT_TRUE(PlayBounce()) << i;
        ASSERT_TRUE(StepUntil([&] { return Player()->scoreInt == c.bounces; }, 300));
        EXPECT_EQ(TextAt("Canvas/gameMenu/score"), std::to_string(c.bounces));
        Body()->setUseGravity(false);
        Body()->setVelocity(Vector3(0, 0, 0));
        Body()->setPosition(Vector3(50, playerScript::kFallY, 50));  // off the path
        Step();
        ASSERT_TRUE(Active("Canvas/gameOverMenu"));
        EXPECT_EQ(TextAt("Canvas/gameOverMenu/Card/score"), std::to_string(c.bounces));
        EXPECT_EQ(TextAt("Canvas/gameOverMenu/Card/Hscore"), std::to_string(c.shownBest));
        EXPECT_EQ(Store::GetInt("highScore"), c.shownBest);
    }
}

TEST_F(JumpSplashTest, TheFallEndsTheRunAtExactlyTheLimit) {
    for (float y : {-0.88f, playerScript::kFallY}) {
        Launch();
        Rigidbody* body = Body();
        body->setUseGravity(false);
        body->setVelocity(Vector3(0, 0, 0));
        body->setPosition(Vector3(50, y, 50));  // away from every tile
        Step();
        const bool ended = Active("Canvas/gameOverMenu") != nullptr;
        EXPECT_EQ(ended, y <= playerScript::kFallY) << y;
        if (ended) {
            Step();
            EXPECT_EQ(GameObject::Find("gameObje"), nullptr);
            EXPECT_FALSE(OnCamera<followCamera>()->enabled());
            EXPECT_FALSE(Active("Canvas/gameMenu"));
            EXPECT_NE(GameObject::Find("gameTexture(Clone)"), nullptr);
            EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
        }
    }
}

TEST_F(JumpSplashTest, ACoinTouchedVanishesUncounted) {
    Launch();
    const int coins = Store::GetInt("Coin");
    Vector3 at = Player()->transform()->position();
    GameObject* coin = Instantiate(Player()->coin.get(), at, Quat::identity);
    coin->setName("coin");
    Ref<GameObject> ref(coin);
    Step(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Store::GetInt("Coin"), coins);
    EXPECT_EQ(Player()->scoreInt, 0);
}

}  // namespace jump_splash::test
