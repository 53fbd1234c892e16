// Movers and rotators, the pendulum's rope, shards, and the music keeper.
#include "content/kit/Kit.h"
#include "games/glass-ball/Movement1.h"
#include "games/glass-ball/Pendulum.h"
#include "games/glass-ball/SelfDestroy.h"
#include "games/glass-ball/tests/GlassBallFixture.h"
#include "platform/audio/Audio.h"

namespace glass_ball::testing {

namespace {
// One scene serves two tests: a mover crossing from x = -1 to 1 in 2 seconds, a rotator, a hanging
// weight with its rope line, and an object with a 1.2 second lifeline. The tests find them again
// by these names, so a rename here must be made there too.
void RegisterField() {
    SceneManager::Register("gb-field", [] {
        kit::Camera({.size = 5});
        GameObject* mover = GameObject::Create("Mover");
        auto* m = mover->AddComponent<Movement1>();
        m->startPosition = {-1, 0, 0};
        m->endPosition = {1, 0, 0};
        m->time = 2;
        mover->transform()->setPosition(m->startPosition);
        auto* r = GameObject::Create("Rotator")->AddComponent<Movement1>();
        r->shouldRotate = true;
        r->time = 2;
        GameObject* pivot = GameObject::Create("Pendulum");
        pivot->transform()->setPosition({0, 2, 0});
        pivot->AddComponent<LineRenderer>();
        GameObject* bob = GameObject::Create("Bob");
        bob->transform()->setPosition({1, 1, 0});
        pivot->AddComponent<Pendulum>()->bob = bob;
        GameObject::Create("Shards")->AddComponent<SelfDestroy>()->lifeline = 1.2f;
    });
}
}  // namespace

// The checkpoints follow from 60 frames a second and a 2 second crossing: the mover is at x = 0
// after 60 frames, at 1 after 120, back through 0 after 180, at -1 after 240 and at 1 again after
// 360. The rotator is sampled on the same frames.
TEST_F(GlassBallTest, AMoverGoesThereAndBackAndARotatorKeepsTurning) {
    RegisterField();
    ASSERT_TRUE(Load("gb-field"));
    Transform* mover = GameObject::Find("Mover")->transform();
    Transform* rot = GameObject::Find("Rotator")->transform();
    float turned = 0, last = rot->eulerAngles().z;
    auto track = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            float z = rot->eulerAngles().z;
            // The angle wraps at 360, so the total is summed from signed differences between
            // frames. A turn per 2 seconds is 3 degrees a frame, far below the half turn at which
            // the direction would become ambiguous; a step backwards would lower the sum.
            turned += Mathf::DeltaAngle(last, z);
            last = z;
        }
    };
    track(60);
    EXPECT_NEAR(mover->position().x, 0.0f, 0.05f);
    track(60);  // 2 s
    EXPECT_NEAR(mover->position().x, 1.0f, 0.03f);
    track(60);
    EXPECT_NEAR(mover->position().x, 0.0f, 0.1f);
    track(60);  // 4 s
    EXPECT_NEAR(mover->position().x, -1.0f, 0.06f);
    track(120);  // and again
    EXPECT_NEAR(mover->position().x, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(mover->position().y, 0.0f);
    // 6 s at one turn per 2 s: about three turns, always the same way.
    EXPECT_GT(turned, 360.0f * 2.8f);
    // Six seconds make 1080 degrees. The bounds are 1008 and 1098, so a rotator that pauses at
    // each end or runs fast fails as well as one that reverses.
    EXPECT_LT(turned, 360.0f * 3.05f);
}

TEST_F(GlassBallTest, ThePendulumRopeFollowsItsWeightAndShardsGo) {
    RegisterField();
    ASSERT_TRUE(Load("gb-field"));
    // One frame lets the pendulum set up its line before the points, width and colour are read.
    Step();
    auto* lr = GameObject::Find("Pendulum")->GetComponent<LineRenderer>();
    ASSERT_EQ(lr->positionCount(), 2);
    EXPECT_FLOAT_EQ(lr->startWidth, 0.05f);
    EXPECT_EQ(lr->startColor, Color::black());
    EXPECT_EQ(lr->GetPosition(0), Vector3(0, 2, 0));
    // The weight is moved by hand to a place it would not reach by itself, so the second point can
    // match only if the rope is redrawn from the weight's current position.
    GameObject::Find("Bob")->transform()->setPosition({-0.5f, 1.2f, 0});
    Step();
    EXPECT_EQ(lr->GetPosition(1), Vector3(-0.5f, 1.2f, 0));
    // Two single steps came before, so this look is at about 1.03 seconds, short of the 1.2 second
    // lifeline. The next 0.3 seconds bring it to about 1.33, past the end.
    Seconds(1.0f);
    EXPECT_NE(GameObject::Find("Shards"), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(GameObject::Find("Shards"), nullptr);
}

// Takes the first authored level that has a pendulum piece instead of a fixed number, so
// reordering the levels does not break it. Level numbers start at 1, which leaves 0 to mean that
// none was found.
TEST_F(GlassBallTest, ThePendulumInALevelSwings) {
    const auto& rows = content::Levels();
    int level = 0;
    for (size_t i = 0; i < rows.size() && !level; ++i)
        for (auto& p : rows[i].pieces)
            if (p.kind == content::Piece::Pendulum) level = static_cast<int>(i + 1);
    ASSERT_GT(level, 0);
    ASSERT_TRUE(Open(level));
    GameObject* bob = nullptr;
    // The weights in a level carry a number in their names; the first one present among Bob1 to
    // Bob4 is enough.
    for (int i = 1; i <= 4 && !bob; ++i) bob = GameObject::Find("Bob" + std::to_string(i));
    ASSERT_NE(bob, nullptr);
    // Both extremes start far outside the playfield on the wrong side, so the first frame replaces
    // them. The swing is then the widest spread of x over 240 frames, or 4 seconds.
    float minX = 99, maxX = -99;
    for (int f = 0; f < 240; ++f) {
        Step();
        minX = std::min(minX, bob->transform()->position().x);
        maxX = std::max(maxX, bob->transform()->position().x);
    }
    EXPECT_GT(maxX - minX, 1.0f);
}

TEST_F(GlassBallTest, TheKeeperPlaysOnceAcrossTheGameAndRestartsAfterLeaving) {
    // Counts starts from the audio log and leaves out one-shot plays of the clip. It is a running
    // total, so an unchanged count means that the music was not started again.
    auto musicStarts = [] {
        int n = 0;
        for (auto& e : AudioLog::Entries()) n += e.clip == "glass-ball/music" && !e.oneShot;
        return n;
    };
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    AdMobManager* first = AdMobManager::AdMobInstance();
    ASSERT_NE(first, nullptr);
    platform::Ref<AdMobManager> firstAlive(first);  // a new keeper may reuse the old one's address
    ASSERT_TRUE(first->audioManager->isPlaying());
    EXPECT_EQ(musicStarts(), 1);
    // A level and the title hold keepers of their own: they leave without restarting the music.
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/2"));
    Step(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "1002");
    EXPECT_EQ(AdMobManager::AdMobInstance(), first);
    // The same instance alone would not show that the level's own keeper went; a single remaining
    // object does.
    EXPECT_EQ(GameObject::FindObjectsOfType<AdMobManager>().size(), 1u);
    EXPECT_EQ(musicStarts(), 1);
    ASSERT_TRUE(Load("Menu2"));
    Step();
    EXPECT_EQ(AdMobManager::AdMobInstance(), first);
    EXPECT_EQ(musicStarts(), 1);
    // The music must have advanced by now, or the near-zero time checked on the second keeper
    // would not tell a restart from a continued play.
    const float at = first->audioManager->time();
    EXPECT_GT(at, 0.0f);
    // Destroyed by the way out, a new keeper plays the music from its start.
    AdMobManager::DestroyKeeper();
    Step();
    EXPECT_EQ(AdMobManager::AdMobInstance(), nullptr);
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    AdMobManager* second = AdMobManager::AdMobInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstAlive);
    EXPECT_EQ(musicStarts(), 2);
    EXPECT_LT(second->audioManager->time(), 0.1f);
}

// Muting is seen in the volume, 0 against 0.8. The third tap checks that the button still mutes
// after a full round, and the four balls at the end show that no tap on it was also taken as a
// drop.
TEST_F(GlassBallTest, TheMusicButtonMutesAndUnmutes) {
    ASSERT_TRUE(Open(4));
    AudioSource* music = AdMobManager::AdMobInstance()->audioManager.get();
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(TapObject("ButtonCanvas/InGamePanel/SoundOnandOff"));
    Step();
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    ASSERT_TRUE(TapObject("ButtonCanvas/InGamePanel/SoundOnandOff"));
    Step();
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    ASSERT_TRUE(TapObject("ButtonCanvas/InGamePanel/SoundOnandOff"));
    Step();
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    // Nothing dropped on the way.
    EXPECT_EQ(bm()->balls.size(), 4u);
}

}  // namespace glass_ball::testing
