// Aiming, the shot trigger, the volley and the stuck guard.
#include "games/ball-shooter/PlusBonus.h"
#include "games/ball-shooter/tests/BallFixture.h"

namespace ball_shooter::test {

namespace {
float Aim() {
    float z = Pointer::instance->transform()->eulerAngles().z;
    return z > 180 ? z - 360 : z;
}
}  // namespace

TEST_F(BallTest, AimLimitRefusesAMoveBeyondIt) {
    StartPlaying();
    struct Case {
        float from, dx, expected;  // degrees (positive: left of vertical), pixels moved right
    };
    for (Case c : {Case{80, -2 / 0.3f, 80}, Case{5, 300, 5}, Case{5, 10, 2}, Case{-80, 2 / 0.3f, -80}}) {
        runner().Press(Vector2(400, 900));
        Step();
        runner().Move(Vector2(400, 880));
        Step();
        pointer()->transform()->setRotation(Quat::AngleAxis(c.from, Vector3(0, 0, 1)));
        runner().Move(Vector2(400 + c.dx, 870));
        Step();
        EXPECT_NEAR(Aim(), c.expected, 0.01f) << "from " << c.from << " by " << c.dx;
        EXPECT_NEAR(Quat::Angle(pointer()->lastRotation, pointer()->transform()->rotation()), 0, 0.01f);
        // Straight up again once the finger is off.
        shooter()->ammos = 0;
        runner().Release();
        Step();
        EXPECT_NEAR(Aim(), 0, 0.01f);
        ASSERT_TRUE(WaitVolleyOver());
        shooter()->ammos = 1;
    }
}

TEST_F(BallTest, OnlyADownwardReleaseWithNothingInFlightShoots) {
    StartPlaying();
    runner().Drag(Vector2(360, 500), Vector2(360, 800), 0.3f);  // upward
    Step(2);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_FALSE(shooter()->isShooting);
    runner().Tap(Vector2(360, 600));  // no movement
    Step(2);
    EXPECT_EQ(InFlight(), 0);
    Shoot(40);
    EXPECT_GT(InFlight(), 0);
    // Dragging again while the ball flies arms nothing.
    runner().Press(Vector2(360, 800));
    Step(5);
    EXPECT_FALSE(DragHandler::instance->isDragging);
    EXPECT_FALSE(Arrow::instance->isShowing);
    runner().Move(Vector2(360, 500));
    Step(5);
    runner().Release();
    Step();
    EXPECT_EQ(InFlight(), 1);
}

TEST_F(BallTest, VolleyLeavesATenthApartAndAPlusJoinsIt) {
    StartPlaying();
    shooter()->ammos = 3;
    Shoot();
    EXPECT_EQ(InFlight(), 1);
    EXPECT_EQ(shooter()->ballsToShoot, 2);
    // The first ball takes a plus bonus before the third has left: four balls.
    GameObject* first = BallsContainer::instance->transform()->GetChild(0)->gameObject();
    Row* row = RowsGenerator::instance->GenerateRow();
    GameObject* plus =
        Instantiate(Templates::Get("ball-shooter/PlusBonus"), Vector3(0, 0, 0), Quat::identity, row->transform());
    plus->GetComponent<PlusBonus>()->OnTriggerEnter2D(first->GetComponentInChildren<Collider2D>());
    EXPECT_EQ(shooter()->ammos, 4);
    Seconds(0.1f);
    EXPECT_EQ(InFlight(), 2);
    Seconds(0.1f);
    EXPECT_EQ(InFlight(), 3);
    Seconds(0.1f);
    EXPECT_EQ(InFlight(), 4);
    Seconds(0.1f);
    EXPECT_FALSE(shooter()->isShooting);
    EXPECT_FALSE(GameObject::Find("Pointer/MainBall"));  // hidden once all have left
    ASSERT_TRUE(WaitVolleyOver());
    EXPECT_TRUE(GameObject::Find("Pointer/MainBall"));
}

TEST_F(BallTest, FirstBallBackMovesTheLaunchPoint) {
    StartPlaying();
    Shoot(120);  // aimed left: it comes back somewhere to the left
    ASSERT_TRUE(WaitVolleyOver());
    EXPECT_NE(pointer()->transform()->position().x, 0.0f);
    float x = pointer()->transform()->position().x;
    EXPECT_NEAR(GameObject::Find("Character")->transform()->position().x, x, 1e-4f);
    // A new game keeps it there.
    gm()->StartGame();
    Step(2);
    EXPECT_EQ(pointer()->transform()->position().x, x);
}

TEST_F(BallTest, ResetMidVolleyLeavesNoShootingFlag) {
    StartPlaying();
    shooter()->ammos = 5;
    Shoot();
    ASSERT_TRUE(shooter()->isShooting);
    gm()->ResetGame();
    EXPECT_FALSE(shooter()->isShooting);
    EXPECT_EQ(shooter()->ammos, 1);
    Step(3);
    EXPECT_EQ(InFlight(), 0);
    // The next volley shoots.
    Seconds(1);
    Shoot();
    EXPECT_EQ(InFlight(), 1);
}

TEST_F(BallTest, FifteenWallOnlyHitsPlaceABounceRow) {
    StartPlaying();
    Shoot();
    Ball* ball = BallsContainer::instance->transform()->GetChild(0)->GetComponent<Ball>();
    ASSERT_NE(ball, nullptr);
    Collision2D wall;
    wall.transform = GameObject::Find("GameBounds/LeftBound")->transform();
    Collision2D brick;
    brick.transform = rows()->rows.front()->transform();
    size_t before = rows()->rows.size();
    for (int i = 0; i < 10; ++i) ball->OnChildCollisionEnter2D(wall);
    ball->OnChildCollisionEnter2D(brick);  // a brick starts the count again
    for (int i = 0; i < 14; ++i) ball->OnChildCollisionEnter2D(wall);
    EXPECT_EQ(rows()->rows.size(), before);
    ball->OnChildCollisionEnter2D(wall);
    ASSERT_EQ(rows()->rows.size(), before + 1);
    Row* bouncer = rows()->rows.back();
    ASSERT_EQ(bouncer->rowObjects.size(), 1u);
    EXPECT_EQ(bouncer->rowObjects[0]->objectType, RowObject::ObjectType::BOUNCEBONUS);
    EXPECT_EQ(bouncer->rowObjects[0]->transform()->position().x, 0.0f);
    EXPECT_NEAR(bouncer->transform()->position().y, ball->rigidBody->position().y, 1e-4f);
    EXPECT_EQ(ball->boundOnlyHits, 0);
}

}  // namespace ball_shooter::test

#include "platform/desktop/Offscreen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

namespace ball_shooter::test {

namespace {
uint32_t Rgb(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}
Color SpriteColor(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    SpriteRenderer* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr;
    EXPECT_TRUE(sr) << path;
    return sr ? sr->color : Color(1, 0, 1, 1);
}
}  // namespace

TEST_F(BallTest, TheFigureIsTheLaunchersBaseUnderTheBall) {
    // Drawn where the player sees it: right under the resting ball, on the floor, wherever the
    // launcher rests, and still there while the volley flies (the resting ball hidden).
    StartPlaying();
    ASSERT_TRUE(Camera::main());
    const uint32_t base = Rgb(SpriteColor("Character/Body")), wall = Rgb(SpriteColor("GameBounds/BottomBound"));
    const uint32_t ground = Rgb(Camera::main()->backgroundColor);
    Ref<GameObject> restingBall = GameObject::Find("Pointer/MainBall");
    ASSERT_TRUE(restingBall);
    const float floor = GameObject::Find("GameBounds/BottomBound")->GetComponent<SpriteRenderer>()->bounds().max().y;
    for (bool flying : {false, true}) {
        for (float x : {-3.85f, -1.5f, 0.0f, 2.8f, 3.85f}) {
            SCOPED_TRACE(testing::Message() << (flying ? "volley in flight" : "at rest") << ", launcher at " << x);
            Vector3 p = pointer()->transform()->position();
            pointer()->transform()->setPosition(Vector3(x, p.y, p.z));
            restingBall->SetActive(!flying);
            Step(2);
            EXPECT_NEAR(GameObject::Find("Character")->transform()->position().x, x, 1e-4f);
            platform::desktop::OffscreenFrame frame;
            ASSERT_TRUE(frame.Render(Graphics::frame()));
            auto pixel = [&](float wx, float wy) {
                Vector3 s = Camera::main()->WorldToScreenPoint(Vector3(wx, wy, 0));
                return frame.PixelRGB(static_cast<int>(s.x), 1280 - 1 - static_cast<int>(s.y));
            };
            // Between the ball's bottom and the floor: the base, no gap of board ground.
            const float ballBottom = p.y - 0.15f;
            EXPECT_EQ(pixel(x, (ballBottom + floor) / 2), base);
            EXPECT_EQ(pixel(x, floor + 0.02f), base);
            // Nothing of it below the floor, and it is narrow: board ground a little to either side.
            EXPECT_EQ(pixel(x, floor - 0.1f), wall);
            for (float side : {-0.6f, 0.6f}) {
                if (std::fabs(x + side) < 3.9f) {
                    EXPECT_EQ(pixel(x + side, floor + 0.05f), ground) << side;
                }
            }
            if (!flying) {
                EXPECT_EQ(pixel(x, p.y), Rgb(Color::white()));  // the first skin's ball on top
            }
        }
    }
}

}  // namespace ball_shooter::test
