// Every ball of every volley comes home, whatever the aim: the volley ends, the next row comes and
// the next drag shoots.
#include "content/ball-shooter/BallContent.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/core/Random.h"

namespace ball_shooter::test {

namespace {
constexpr int kVolleyBoundFrames = 60 * 90;  // the longest volley a player may wait for
bool VolleyOver() { return BallsContainer::instance->childCount() == 0 && !ShootHandler::instance->isShooting; }
}  // namespace

TEST_F(BallTest, EveryVolleyComesHomeWhateverTheAim) {
    struct Aim {
        const char* what;
        float degrees;  // left of vertical; the limit holds it under 81.08
        bool alternate;
    };
    const Aim aims[] = {
        {"near-horizontal left", 85, false},
        {"near-horizontal right", -85, false},
        {"left and right in turn", 66, true},
        {"shallow, in turn", 78, true},
        {"into the top-left corner", 19, false},
        {"into the top-right corner", -19, false},
        {"straight up", 0, false},
        {"steep, in turn", 8, true},
    };
    for (const Aim& aim : aims)
        for (int seed : {1, 2, 3, 5, 6, 7, 10})
            for (int balls : {1, 4, 12}) {
                SCOPED_TRACE(std::string(aim.what) + ", seed " + std::to_string(seed) + ", " + std::to_string(balls) +
                             " balls");
                TearDown();
                SetUp();
                Random::InitState(seed);
                StartPlaying();
                for (int v = 0; v < 5 && gm()->gameState == State::game; ++v) {
                    shooter()->ammos = balls;
                    const int turn = scores()->score;
                    const float deg = aim.alternate && v % 2 ? -aim.degrees : aim.degrees;
                    Shoot(deg / pointer()->rotationSensibility);
                    ASSERT_TRUE(shooter()->isShooting || InFlight() > 0) << "volley " << v << ": the drag shot nothing";
                    ASSERT_TRUE(StepUntil(VolleyOver, kVolleyBoundFrames)) << "volley " << v << " never ended";
                    Seconds(1);
                    if (gm()->gameState != State::game) break;  // the bricks reached the line
                    EXPECT_EQ(scores()->score, turn + 1) << "volley " << v << ": no new row";
                    EXPECT_TRUE(Active("Pointer/MainBall")) << "volley " << v << ": no ball to shoot next";
                }
            }
}

// A ball brought to rest above the pointer, or pushed out through a wall (at rest there or flying on
// away from the field), still ends its part of the volley; the one that lands first sets the next
// launch point inside the walls.
TEST_F(BallTest, AStoppedOrStrayBallStillComesHome) {
    struct Case {
        const char* what;
        Vector2 at;     // where the ball is put mid-flight
        Vector2 speed;  // its speed from there
        bool first;     // it is the volley's only ball, so it lands
    };
    for (Case c : {Case{"at rest mid-field", {1.5f, 0.f}, {0, 0}, true},
                   Case{"at rest just above the floor", {-2, -5.7f}, {0, 0}, true},
                   Case{"beyond the right wall", {6, 0}, {0, 0}, true}, Case{"above the ceiling", {0, 7}, {0, 0}, true},
                   Case{"beyond the right wall, flying on", {6, 0}, {12, 0}, true},
                   Case{"above the ceiling, flying on", {0, 7}, {0, 12}, true},
                   Case{"beyond the left wall, flying on while another lands", {-6, 0}, {-12, 0}, false},
                   Case{"at rest while another lands", {2, 1}, {0, 0}, false},
                   Case{"crawling up the left wall", {-3.845f, -3.f}, {0, 0.21f}, true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartPlaying();
        shooter()->ammos = c.first ? 1 : 2;
        const int turn = scores()->score;
        Shoot(10);
        ASSERT_TRUE(StepUntil([] { return !ShootHandler::instance->isShooting; }));
        Step(20);
        Ball* ball = BallsContainer::instance->transform()->GetChild(0)->gameObject()->GetComponent<Ball>();
        ball->rigidBody->setPosition(c.at);
        ball->rigidBody->setVelocity(c.speed);
        // Nearly at rest is at rest: the player does not wait for a ball that barely moves.
        ASSERT_TRUE(StepUntil(VolleyOver, glm::length(c.speed) < 1 ? 60 * 3 : kVolleyBoundFrames));
        Seconds(1);
        EXPECT_EQ(scores()->score, turn + 1);
        const float x = pointer()->transform()->position().x;
        EXPECT_GT(x, content::kInnerLeft);
        EXPECT_LT(x, content::kInnerRight);
        if (c.first && c.at.x < content::kInnerRight) {
            EXPECT_NEAR(x, c.at.x, 0.01f);
        }
        // The next drag shoots again.
        Shoot(-20);
        EXPECT_GT(InFlight(), 0);
    }
}

}  // namespace ball_shooter::test
