// The ball queue (glide, snap, drag, release), presses on the UI, glass breaks and the win timing,
// and the retry button.
#include "games/glass-ball/GlassScript.h"
#include "games/glass-ball/SelfDestroy.h"
#include "games/glass-ball/tests/GlassBallFixture.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace glass_ball::testing {

namespace {
Rigidbody2D* Body(GameObject* g) { return g ? g->GetComponent<Rigidbody2D>() : nullptr; }
GameObject* Glass(int i) { return GameObject::Find("Glass" + std::to_string(i)); }
GlassScript* Trigger(int i) {
    GameObject* g = GameObject::Find("Glass" + std::to_string(i) + "/Holder/BreakTrigger");
    return g ? g->GetComponent<GlassScript>() : nullptr;
}
int Shards() { return static_cast<int>(GameObject::FindObjectsOfType<SelfDestroy>().size()); }
}  // namespace

TEST_F(GlassBallTest, TheFrontBallGlidesToItsStartAndAPressSnapsIt) {
    ASSERT_TRUE(Open(5));
    GameObject* ball = bm()->activeBall.get();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), "Ball1");
    EXPECT_EQ(ball->transform()->localScale(), Vector3(2, 2, 2));
    const Vector3 start = bm()->initialPos;
    // Still gliding a few frames in: on its way, not there.
    EXPECT_TRUE(bm()->initialLerp);
    EXPECT_GT(glm::length(ball->transform()->position() - start), 0.05f);
    // A press during the glide puts it at its start at once.
    runner().Press(ScreenOf({0.0f, content::kBallY}));
    Step();
    EXPECT_FALSE(bm()->initialLerp);
    EXPECT_NEAR(ball->transform()->position().x, start.x, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, start.y, 1e-4f);
    runner().Release();
    Step();

    // Left alone, the next ball reaches its start 0.5 s after it is armed.
    GameObject* next = bm()->activeBall.get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), "Ball2");
    Seconds(0.55f);
    EXPECT_FALSE(bm()->initialLerp);
    EXPECT_EQ(next->transform()->position(), start);
}

TEST_F(GlassBallTest, DraggingKeepsYAndClampsXToTheRange) {
    ASSERT_TRUE(Open(5));
    Seconds(1);
    GameObject* ball = bm()->activeBall.get();
    const float y = ball->transform()->position().y;
    struct Case {
        float pointerX, expected;
    } cases[] = {{1.0f, 1.0f}, {-1.5f, -1.5f}, {9.0f, content::kXMax}, {-9.0f, content::kXMin}};
    runner().Press(ScreenOf({0.0f, content::kBallY}));
    Step();
    EXPECT_TRUE(Active("Balls/Ball1/Aim"));
    for (const Case& c : cases) {
        runner().Move(ScreenOf({c.pointerX, content::kBallY + 2.0f}));  // the pointer also moves up
        Step();
        EXPECT_NEAR(ball->transform()->position().x, c.expected, 1e-3f) << c.pointerX;
        EXPECT_FLOAT_EQ(ball->transform()->position().y, y);
    }
    // Still held: no ball has gone.
    EXPECT_EQ(bm()->balls.size(), 4u);
    EXPECT_TRUE(Body(ball)->isKinematic());
}

TEST_F(GlassBallTest, ReleaseDropsTheBallAndArmsTheNext) {
    ASSERT_TRUE(Open(5));
    Seconds(1);
    GameObject* first = bm()->activeBall.get();
    DropAt(-1.0f);
    EXPECT_FALSE(Body(first)->isKinematic());
    EXPECT_FALSE(first->transform()->Find("Aim")->gameObject()->activeSelf());
    EXPECT_EQ(bm()->balls.size(), 3u);
    EXPECT_EQ(bm()->activeBall->name(), "Ball2");
    EXPECT_TRUE(bm()->initialLerp);
    const float y0 = first->transform()->position().y;
    Seconds(0.5f);
    EXPECT_LT(first->transform()->position().y, y0 - 0.5f);  // it falls
    EXPECT_NEAR(first->transform()->position().x, -1.0f, 0.05f);
    EXPECT_TRUE(Body(bm()->activeBall.get())->isKinematic());
}

// The next ball glides in from the queue across the drop height; it must not knock the released one
// aside, wherever along the range it was let go, also when a press snaps the next ball in at once.
TEST_F(GlassBallTest, AReleasedBallFallsWhereItWasLetGo) {
    for (float x : {content::kXMin, -1.0f, 0.0f, 0.5f, 1.0f, 1.6f, content::kXMax}) {
        for (bool snap : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "x " << x << (snap ? " snapped" : " glided"));
            ASSERT_TRUE(Open(5));
            Seconds(1);
            GameObject* first = bm()->activeBall.get();
            DropAt(x);
            if (snap) {
                runner().Press(ScreenOf({0.0f, content::kBallY}));
                Step();
            }
            for (int f = 0; f < 20; ++f) {
                Step();
                ASSERT_NEAR(first->transform()->position().x, x, 0.01f) << "frame " << f;
            }
            EXPECT_LT(first->transform()->position().y, content::kBallY - 0.3f);
            if (snap) runner().Release();
            Step();
        }
    }
}

// Released balls still meet each other: a second ball dropped on the first lands on it.
TEST_F(GlassBallTest, ReleasedBallsStillCollide) {
    ASSERT_TRUE(Open(5));
    Seconds(1);
    GameObject* first = bm()->activeBall.get();
    DropAt(content::kXMin);
    Seconds(3);
    GameObject* second = bm()->activeBall.get();
    DropAt(content::kXMin);
    Seconds(3);
    const float apart = glm::length(first->transform()->position() - second->transform()->position());
    EXPECT_GT(apart, 0.4f);  // two radii of the dropped size, 0.44
}

TEST_F(GlassBallTest, APressOnThePauseButtonOrTheTutorialDropsNothing) {
    ASSERT_TRUE(Open(1));  // the tutorial is closed by a tap: nothing fell
    Seconds(1);
    EXPECT_EQ(bm()->balls.size(), 4u);
    EXPECT_TRUE(Body(GameObject::Find("Balls/Ball1"))->isKinematic());

    // The pause button, then resume: neither press nor the release on the resume button drops.
    ASSERT_TRUE(TapObject("ButtonCanvas/InGamePanel/pauseBtn"));
    Step();
    ASSERT_TRUE(Active("ButtonCanvas/pausePanel"));
    ASSERT_TRUE(TapObject("ButtonCanvas/pausePanel/Box/ClosePausepanel"));
    Step(2);
    EXPECT_EQ(bm()->balls.size(), 4u);
    // A drag that begins on the music button and ends on the field does not aim either.
    GameObject* ball = bm()->activeBall.get();
    const Vector3 before = ball->transform()->position();
    runner().Drag({640, 1220}, ScreenOf({-1.0f, 0.0f}), 0.3f);
    EXPECT_EQ(bm()->balls.size(), 4u);
    EXPECT_EQ(ball->transform()->position(), before);
    // A press on the field still works afterwards.
    DropAt(0.5f);
    EXPECT_EQ(bm()->balls.size(), 3u);
}

namespace {
// The first level with two glasses and nothing else in the way.
int TwoGlassLevel() {
    const auto& rows = content::Levels();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].glasses.size() == 2 && rows[i].pieces.empty()) return static_cast<int>(i + 1);
    return 0;
}

int BreakSounds() {
    int n = 0;
    for (auto& e : AudioLog::Entries()) n += e.clip == "glass-ball/break";
    return n;
}
}  // namespace

TEST_F(GlassBallTest, AGlassBreaksOnTheGroundOrAPlatformAndTheWinFollows) {
    const int level = TwoGlassLevel();
    ASSERT_GT(level, 0);
    ASSERT_TRUE(Open(level));
    ASSERT_EQ(GlassesLeft(), 2);
    // Glass 1 laid on its side on the ground; glass 2 dropped on its side onto glass 1's shelf.
    Glass(1)->transform()->setPosition({0, content::kGroundTop + 0.25f, 0});
    Glass(1)->transform()->setEulerAngles({0, 0, 90});
    ASSERT_TRUE(StepUntil([&] { return GlassesLeft() == 1; }, 30));
    EXPECT_EQ(Shards(), 1);
    EXPECT_FALSE(canvas()->IsInvoking("WaitWin"));
    Vector3 shelf = GameObject::Find("Shelf1")->transform()->position();
    Glass(2)->transform()->setPosition({shelf.x, shelf.y + 0.5f, 0});
    Glass(2)->transform()->setEulerAngles({0, 0, 90});
    ASSERT_TRUE(StepUntil([&] { return GlassesLeft() == 0; }, 60));
    EXPECT_TRUE(canvas()->IsInvoking("WaitWin"));
    Step();
    EXPECT_EQ(BreakSounds(), 2);

    host().Clear();
    Seconds(1.9f);
    EXPECT_FALSE(Active("ButtonCanvas/LevelCompletePanel"));
    EXPECT_FALSE(canvas()->IsInvoking("LevelCompleted"));
    Seconds(0.15f);  // 2 s: the win sound and the effects, the panel 1 s later
    bool won = false;
    for (auto& e : AudioLog::Entries()) won |= e.clip == "glass-ball/win";
    EXPECT_TRUE(won);
    EXPECT_TRUE(canvas()->IsInvoking("LevelCompleted"));
    EXPECT_FALSE(Active("ButtonCanvas/LevelCompletePanel"));
    Seconds(1.0f);
    EXPECT_TRUE(Active("ButtonCanvas/LevelCompletePanel"));
    EXPECT_FALSE(Active("Balls"));
    EXPECT_EQ(Store::GetInt(ButtonCanvas::LevelKey(1000 + level), 0), 1);
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 1);
}

TEST_F(GlassBallTest, TwoContactsBeforeTheDestroyBreakTheGlassOnceAndWinOnce) {
    ASSERT_TRUE(Open(1));
    ASSERT_EQ(GlassesLeft(), 1);
    AudioLog::Clear();
    auto* ground = GameObject::Find("Ground")->GetComponent<Collider2D>();
    auto* shelf = GameObject::Find("Shelf1")->GetComponent<Collider2D>();
    GlassScript* trigger = Trigger(1);
    ASSERT_TRUE(ground && shelf && trigger);
    // Two contacts in one step (or in two steps of one frame) reach the trigger before its glass is gone.
    trigger->OnTriggerEnter2D(ground);
    trigger->OnTriggerEnter2D(shelf);
    Step();
    EXPECT_EQ(Shards(), 1);
    EXPECT_EQ(BreakSounds(), 1);
    EXPECT_EQ(Glass(1), nullptr);
    Seconds(3.5f);
    EXPECT_TRUE(Active("ButtonCanvas/LevelCompletePanel"));
    Seconds(3);
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 1);
}

TEST_F(GlassBallTest, OnlyPlatformsAndTheGroundBreakAGlass) {
    ASSERT_TRUE(Open(1));
    auto* wall = GameObject::Find("WallL")->GetComponent<Collider2D>();
    auto* ball = GameObject::Find("Balls/Ball2")->GetComponent<Collider2D>();
    GlassScript* trigger = Trigger(1);
    ASSERT_TRUE(wall && ball && trigger);
    trigger->OnTriggerEnter2D(wall);
    trigger->OnTriggerEnter2D(ball);
    trigger->OnTriggerEnter2D(nullptr);
    Step();
    EXPECT_EQ(GlassesLeft(), 1);
    // Standing on its own shelf, it stays whole.
    Seconds(3);
    EXPECT_EQ(GlassesLeft(), 1);
}

TEST_F(GlassBallTest, RetryShowsFiveSecondsAfterTheLastBallAndStaysAfterALateWin) {
    // Level 1's one glass; every ball goes down the far side.
    const content::GlassAt& g = content::Levels()[0].glasses[0];
    const float away = g.shelf.x + g.dx > 0 ? content::kXMin : content::kXMax;
    ASSERT_TRUE(Open(1));
    Seconds(1);
    for (int i = 0; i < 4; ++i) {
        DropAt(away);
        Seconds(0.7f);
    }
    ASSERT_TRUE(bm()->ballsOver);
    ASSERT_GE(GlassesLeft(), 1);
    Seconds(4.0f);
    EXPECT_FALSE(Active("ButtonCanvas/retryBtn"));
    Seconds(1.2f);
    EXPECT_TRUE(Active("ButtonCanvas/retryBtn"));
    // The glass breaks after all: still won, and the retry button stays.
    ASSERT_NE(Trigger(1), nullptr);
    Trigger(1)->Break();
    Seconds(3.5f);
    EXPECT_TRUE(Active("ButtonCanvas/LevelCompletePanel"));
    EXPECT_TRUE(Active("ButtonCanvas/retryBtn"));
    // The retry button restarts the level.
    ASSERT_TRUE(TapObject("ButtonCanvas/retryBtn"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1001");
    EXPECT_FALSE(Active("ButtonCanvas/LevelCompletePanel"));
    EXPECT_FALSE(Active("ButtonCanvas/retryBtn"));
    ASSERT_NE(bm(), nullptr);
    EXPECT_EQ(bm()->balls.size(), 4u);
}

}  // namespace glass_ball::testing
