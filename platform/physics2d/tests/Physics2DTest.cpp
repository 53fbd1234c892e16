/*
 * Builds small 2D scenes in the shared World, runs them in frames of 1/60 s and checks where
 * bodies come to rest, how joints turn and which callbacks arrive. Ground and Ball make the usual
 * objects, Frames moves time on, and Counter, placed on an object, records its collision and
 * trigger calls. The fixture sets gravity and the step length before each test and resets the
 * world after it, so pointers to objects are good only up to a reset. Some tests query with no
 * frame in between, and those need a change of pose or shape to show at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

using namespace platform;

namespace {

// The frame length equals the fixed step that SetUp sets, so the frame counts in the tests can be
// read as steps: Frames(240) is 4 s. Changing one of the two lengths without the other would upset
// the expected distances and the counts of stay calls.
void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Tick(1 / 60.f);
}

// Counts the calls that reach the object it sits on. The tests read the counts directly, so it has
// to be added before the contact it is to see, and must not be read once its object has been
// destroyed.
struct Counter : Behaviour {
    int enter = 0, stay = 0, exit = 0, tenter = 0, tstay = 0, texit = 0;
    Vector2 firstNormal{0, 0}, firstRel{0, 0};
    bool destroySelfOnEnter = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The count goes up on each enter, but the old value is compared, so only the first enter
        // can store its normal and speed. If that one brings no contacts both vectors stay zero.
        if (enter++ == 0 && !c.contacts.empty()) {
            firstNormal = c.contacts[0].normal;
            firstRel = c.relativeVelocity;
        }
        // Comes after the recording above, so the counts are up to date when the object goes.
        // Destroying from inside the callback is what DestroyInsideCallbackStopsCallbacks is
        // about.
        if (destroySelfOnEnter) Destroy(gameObject());
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stay; }
    void OnCollisionExit2D(const Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(Collider2D*) override {
        ++tenter;
        if (destroySelfOnEnter) Destroy(gameObject());
    }
    void OnTriggerStay2D(Collider2D*) override { ++tstay; }
    void OnTriggerExit2D(Collider2D*) override { ++texit; }
};

// Has no Rigidbody2D, which makes it a static collider; the tests use it for walls and plates too.
// With the default arguments the top lies at y = 0 + 1/2 = 0.5, the height from which the resting
// positions below are worked out.
GameObject* Ground(Vector2 pos = {0, 0}, Vector2 size = {20, 1}) {
    auto* g = GameObject::Create("ground");
    g->transform()->setPosition(Vector3(pos, 0));
    g->AddComponent<BoxCollider2D>()->setSize(size);
    return g;
}

// A dynamic body with a round collider. On the default ground the default ball rests with its
// centre at 0.5 + 0.5 = 1.0.
GameObject* Ball(Vector2 pos, float r = 0.5f) {
    auto* b = GameObject::Create("ball");
    b->transform()->setPosition(Vector3(pos, 0));
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<CircleCollider2D>()->setRadius(r);
    return b;
}

// Frames until both bodies sleep; false after ten seconds.
bool StepUntilAsleep(Rigidbody2D* const (&bodies)[2]) {
    // The check comes before the step, so a pair already asleep returns true without moving time
    // on. 600 frames of 1/60 s make the ten seconds.
    for (int f = 0; f < 600; ++f) {
        // Both must be asleep at the same check; one asleep beside one awake does not count.
        if (!bodies[0]->IsAwake() && !bodies[1]->IsAwake()) return true;
        Frames(1);
    }
    return false;
}

// Gravity and the step length are static settings that outlive a test, and several tests turn
// gravity off, so SetUp puts both back each time. TearDown empties the world, so that no body is
// left to collide with those of the next test.
class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::setFixedDeltaTime(1 / 60.f);
        Physics2D::setGravity({0, -9.81f});
    }
    void TearDown() override { World::Get().Reset(); }
};

}  // namespace

// The ball falls 4 m, from 5 to its resting height of 1.0, in about 0.9 s or 54 frames, which
// leaves some 186 frames to settle. It lands at about sqrt(2 * 9.81 * 4) = 8.9 m/s, well over the
// 5 asked of firstRel.
TEST_F(Physics2DTest, BallRestsOnBox) {
    Ground();
    auto* ball = Ball({0, 5});
    auto* probe = ball->AddComponent<Counter>();
    Frames(240);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.05f);
    // One enter and no exit show that the contact held without a break while the ball settled.
    EXPECT_EQ(probe->enter, 1);
    EXPECT_EQ(probe->exit, 0);
    EXPECT_GT(probe->stay, 0);
    EXPECT_NEAR(probe->firstNormal.y, 1.0f, 1e-3f);  // toward the receiver
    EXPECT_GT(probe->firstRel.y, 5.0f);              // ground relative to the falling ball: upward
}

// The wall spans x from 4.975 to 5.025. In plain steps of 1.5 m the ball would stand at 4.5 and
// then at 6.0, and with a radius of 0.2 it would touch the wall at neither place, so overlap tests
// alone can't stop it.
TEST_F(Physics2DTest, ASleepingBallPushedAtAThinWallStopsAtIt) {
    Ground({0, 0}, {40, 1});
    Ground({5, 1.5f}, {0.05f, 2});
    auto* ball = Ball({0, 0.7f}, 0.2f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Frames(120);
    ASSERT_FALSE(rb->IsAwake());  // nothing awake: the steps leave out the continuous pass
    rb->setVelocity({90, 0});     // 1.5 m a step: only the continuous pass stops it at the wall
    Frames(10);
    EXPECT_LT(ball->transform()->position().x, 5.0f);
}

// A ball resting against a thin wall (its contacts with the wall and the ground left out of the
// continuous pass while it rests) and then sent at the wall fast stops at it; one resting on a thin
// plate stays on it.
TEST_F(Physics2DTest, ABallRestingAgainstAThinWallStopsAtItWhenSentAtIt) {
    Ground({0, 0}, {40, 1});
    Ground({5, 1.5f}, {0.05f, 2});
    // The wall's near face is at 5 - 0.025 = 4.975, so the centre starts at 4.775 with the ball
    // just touching the wall. Its height of 0.7 is the ground's top plus the radius.
    auto* ball = Ball({5 - 0.025f - 0.2f, 0.7f}, 0.2f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->setVelocity({0.5f, 0});  // leaning on the wall
    Frames(60);
    ASSERT_LT(ball->transform()->position().x, 5.0f);
    rb->setVelocity({90, 0});
    Frames(10);
    EXPECT_LT(ball->transform()->position().x, 5.0f);
    // The reset ends the first scene, so ball and rb must not be used from here on. The plate that
    // follows is 0.02 thick with its top at 0.01, which puts a resting ball of radius 0.2 at 0.21.
    World::Get().Reset();
    Ground({0, 0}, {0.5f, 0.02f});
    auto* onPlate = Ball({0, 0.3f}, 0.2f);
    Frames(240);
    EXPECT_NEAR(onPlate->transform()->position().y, 0.21f, 0.02f);
}

// A body may let steps where nothing moves fast leave out the continuous pass; what a step's forces
// will add to the speeds counts as moving fast, so such a body driven at a thin wall from rest in one
// step still stops at it.
TEST_F(Physics2DTest, ABallDrivenAtAThinWallFromRestStopsAtIt) {
    enum Drive { Speed, Force, ForceAtCentre, Impulse };
    // Each way of driving the ball gets a fresh world, since the ball has to start from rest each
    // time. The trace prints the enum's number, so 2 in a failure means ForceAtCentre.
    for (Drive drive : {Speed, Force, ForceAtCentre, Impulse}) {
        SCOPED_TRACE(static_cast<int>(drive));
        World::Get().Reset();
        Ground({0, 0}, {40, 1});
        Ground({5, 1.5f}, {0.05f, 2});
        // The gap to the wall is 4.975 - 0.2 - 4.2 = 0.575 m, less than the 1.5 m of one step. A
        // plain step would put the ball at 5.7, already past the wall, so the first step must be
        // the one that stops it.
        auto* ball = Ball({4.2f, 0.7f}, 0.2f);  // the wall within one step's travel
        auto* rb = ball->GetComponent<Rigidbody2D>();
        rb->setContinuousOnlyWhenFast(true);
        Frames(10);  // settled on the ground, still awake
        ASSERT_TRUE(rb->IsAwake());
        // Worked back from dv = F dt / m: a force of 90 * m * 60 held for 1/60 s gives 90 m/s. The
        // mass is read from the body so that the speed does not depend on it.
        const Vector2 push(90 * rb->mass() * 60, 0);  // 90 m/s after one step: 1.5 m a step
        switch (drive) {
            case Speed: rb->setVelocity({90, 0}); break;
            case Force: rb->AddForce(push); break;
            // Applied at the centre of mass the force has no lever arm, so this case moves the
            // ball as AddForce does, by way of another call.
            case ForceAtCentre: rb->AddForceAtPosition(push, rb->worldCenterOfMass()); break;
            // An impulse changes the speed by J / m with no step length in it, so dividing the
            // force by 60 gives the same 90 m/s as the other cases.
            case Impulse: rb->AddForce(push / 60.0f, ForceMode2D::Impulse); break;
        }
        Frames(10);
        EXPECT_LT(ball->transform()->position().x, 5.0f);
    }
}

// With a bounciness of 1 on both colliders the ball should come back close to the height it fell
// from. Down and up take about 0.9 s each, 108 frames in all, so the 180 frames take in the top of
// the first bounce.
TEST_F(Physics2DTest, BounceMaterialBounces) {
    auto* g = Ground();
    g->GetComponent<BoxCollider2D>()->setSharedMaterial(PhysicsMaterial2D{0.4f, 1.0f});
    auto* ball = Ball({0, 5});
    ball->GetComponent<CircleCollider2D>()->setSharedMaterial(PhysicsMaterial2D{0.4f, 1.0f});
    float minY = 100, maxAfter = -100;
    bool bounced = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        float y = ball->transform()->position().y;
        // Tested before the two heights are updated, so the frame in which the ball first rises
        // counts as after the bounce. minY is then the last height on the way down: at 8.9 m/s a
        // step covers about 0.15 m, so it lies within that of the contact height 1.0, under the
        // 1.2 allowed.
        if (ball->GetComponent<Rigidbody2D>()->velocity().y > 0) bounced = true;
        if (!bounced) minY = std::min(minY, y);
        if (bounced) maxAfter = std::max(maxAfter, y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_LT(minY, 1.2f);
    EXPECT_GT(maxAfter, 4.0f);
}

// The mover has a kinematic body but is carried only by its parent's transform, so the body has to
// follow a pose it was not given itself. Two unit boxes, one at x = 5, overlap while the mover is
// between 4 and 6, about frames 40 to 60 of the 120, which makes one enter and one exit on each
// side.
TEST_F(Physics2DTest, KinematicTriggerMovedByParentAgainstStatic) {
    auto* parent = GameObject::Create("row");
    auto* child = GameObject::Create("mover", parent->transform());
    child->transform()->setLocalPosition({0, 0, 0});
    auto* rb = child->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    child->AddComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* moverProbe = child->AddComponent<Counter>();
    auto* wall = Ground({5, 0}, {1, 1});
    wall->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* wallProbe = wall->AddComponent<Counter>();
    // Also a plain static collider (no body) with a static trigger: found too.
    for (int i = 0; i < 120; ++i) {
        parent->transform()->setPosition({i * 0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(moverProbe->tenter, 1);
    EXPECT_EQ(moverProbe->texit, 1);
    EXPECT_EQ(wallProbe->tenter, 1);
    EXPECT_EQ(wallProbe->texit, 1);
    EXPECT_GT(wallProbe->tstay, 0);
}

// A static trigger beside a static wall, neither with a body, the gap between them under the margin
// of Box2D's broad phase (so each step looks at the pair): each change to either shape or pose shows in
// the trigger's calls, also when the changed shape is made anew in place.
TEST_F(Physics2DTest, AStaticTriggerFollowsEachChangeOfTheStaticShapesItMeets) {
    auto* zone = Ground({0, 0}, {1, 1});  // x from -0.5 to 0.5
    auto* zoneBox = zone->GetComponent<BoxCollider2D>();
    zoneBox->setIsTrigger(true);
    auto* probe = zone->AddComponent<Counter>();
    GameObject* wall = Ground({1.05f, 0}, {1, 1});  // from 0.55
    // One step of the story: a label for failures, the change to make, and whether the two shapes
    // touch after it. The cases build on each other, so their order matters and none can be taken
    // out without checking those behind it.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool touching;
    };
    // Traced in x, with the zone's right edge first and the wall's left edge second: 0.5 and 0.55
    // apart; 0.45 after the wall is widened; 0.55; 0.45 after it is moved; 0.55; gone; 0.45 for
    // the new wall. Then the zone's edge goes to 0.4 with the offset, 0.6 when widened and 0.4
    // when moved. Gaps and overlaps are never more than 0.15.
    const Case cases[] = {
        {"near, apart", [] {}, false},
        {"the wall widened to reach it",
         [&] {
             wall->GetComponent<BoxCollider2D>()->setSize({1.2f, 1});
         },
         true},
        {"the wall narrowed again",
         [&] {
             wall->GetComponent<BoxCollider2D>()->setSize({1, 1});
         },
         false},
        {"the wall moved onto it",
         [&] {
             wall->transform()->setPosition({0.95f, 0, 0});
         },
         true},
        {"the wall moved back",
         [&] {
             wall->transform()->setPosition({1.05f, 0, 0});
         },
         false},
        {"the wall gone", [&] { Destroy(wall); }, false},
        {"a wider wall made where it was",
         [&] {
             // The lambdas hold wall by reference, so the new object replaces the destroyed one
             // for the whole test. The old pointer is not used between the two cases.
             wall = Ground({1.05f, 0}, {1.2f, 1});
         },
         true},
        {"the trigger's box offset off it",
         [&] {
             zoneBox->setOffset({-0.1f, 0});
         },
         false},
        {"the trigger's box widened onto it",
         [&] {
             zoneBox->setSize({1.4f, 1});
         },
         true},
        {"the trigger moved off it",
         [&] {
             zone->transform()->setPosition({-0.2f, 0, 0});
         },
         false},
    };
    int enters = 0, exits = 0;
    bool was = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1);
        // The bools add as 0 or 1, so a total rises only when touching changes. The destroyed wall
        // was already apart and so must bring no exit; by the end both totals are 4.
        enters += c.touching && !was;
        exits += was && !c.touching;
        was = c.touching;
        EXPECT_EQ(probe->tenter, enters);
        EXPECT_EQ(probe->texit, exits);
        // Taken after the frame of the change, so that whatever that frame counted is left out.
        // The next three frames must then bring exactly one stay each while touching and none
        // while apart.
        int stays = probe->tstay;
        Frames(3);
        EXPECT_EQ(probe->tenter, enters);
        EXPECT_EQ(probe->texit, exits);
        if (c.touching) {
            EXPECT_EQ(probe->tstay, stays + 3);
        } else {
            EXPECT_EQ(probe->tstay, stays);
        }
    }
}

// The hinge has no connected body, so it holds the arm's left end at a fixed point of the world, x
// = -1. At 90 degrees a second the arm needs 0.5 s, or 30 frames, to reach 45; the other frames
// show that the limit holds it there against the running motor.
TEST_F(Physics2DTest, HingeMotorTurnsToLimitAndStops) {
    Physics2D::setGravity({0, 0});
    auto* arm = GameObject::Create("arm");
    arm->AddComponent<Rigidbody2D>();
    arm->AddComponent<BoxCollider2D>()->setSize({2, 0.2f});
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    hinge->setAnchor({-1, 0});
    hinge->setUseMotor(true);
    hinge->setMotor({90, 1000});
    hinge->setUseLimits(true);
    hinge->setLimits({0, 45});
    Frames(120);
    EXPECT_NEAR(hinge->jointAngle(), 45.0f, 1.0f);
    EXPECT_NEAR(arm->transform()->eulerAngles().z, 45.0f, 1.0f);
    EXPECT_NEAR(arm->GetComponent<Rigidbody2D>()->angularVelocity(), 0.0f, 1.0f);
    // Changed at run time: the other way, limits lower = upper.
    hinge->setMotor({-200, 1000});
    // Equal limits leave a single allowed angle. From 45 to -30 is 75 degrees, which takes about
    // 23 frames at 200 degrees a second, well within the 60 that follow.
    hinge->setLimits({-30, -30});
    Frames(60);
    EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);
    // Anchor stays in place.
    EXPECT_NEAR(arm->transform()->TransformPoint({-1, 0, 0}).x, -1.0f, 0.02f);
}

TEST_F(Physics2DTest, AMirroredHingeMovesAsTheMirrorImage) {
    // Two chains on the ground, one the mirror image of the other about x = 0: a heavy ball with two
    // light arms swung to angles held by limits of one angle each, as a kicking leg is. Solved with `mirrored`, the
    // second follows the first's mirror image to rounding and reads its own angles.
    struct Chain {
        // The heavy ball comes first, then the two arms from top to bottom.
        Rigidbody2D* part[3];
        // hinge[i] sits on part[i + 1] and joins it to part[i].
        HingeJoint2D* hinge[2];
    };
    // The side of 1 or -1 only flips x, so both chains have the same heights, masses and sizes.
    // The parts start at x = 1.5, 1.7 and 1.9 times the side and 1 m below each other.
    auto build = [](float side, bool mirrored) {
        Chain c{};
        for (int i = 0; i < 3; ++i) {
            auto* go = GameObject::Create("part");
            go->transform()->setPosition({side * (1.5f + 0.2f * i), -1.0f * i, 0});
            c.part[i] = go->AddComponent<Rigidbody2D>();
            c.part[i]->setMass(i == 0 ? 10.0f : 0.5f);
            if (i == 0) {
                // A round foot: one contact point, solved alike on both sides.
                go->AddComponent<CircleCollider2D>()->setRadius(0.5f);
                continue;
            }
            auto* arm = go->AddComponent<BoxCollider2D>();
            arm->setSize({0.3f, 1});
            arm->setIsTrigger(true);  // weight only: the arms touch nothing
            HingeJoint2D* h = go->AddComponent<HingeJoint2D>();
            h->setMirrored(mirrored);
            h->setConnectedBody(c.part[i - 1]);
            // The top middle of an arm 1 m high. For the first arm, centred at (1.7, -1), that is
            // (1.7, -0.5), level with the bottom of the ball.
            h->setAnchor({0, 0.5f});
            h->setUseMotor(true);
            // With no torque the motor can't turn the arm, so the limits alone swing and hold it.
            h->setMotor({-100, 0});
            h->setUseLimits(true);
            c.hinge[i - 1] = h;
        }
        return c;
    };
    // The largest departure of b from the mirror image of a. Under mirroring x and rotation change
    // sign while y stays, so x = 1.7 against -1.7 sums to 0. Rotation is in degrees and is scaled
    // by 0.01, so the bound of 1e-4 used below allows 0.01 degrees.
    auto gap = [](const Chain& a, const Chain& b) {
        float worst = 0;
        for (int i = 0; i < 3; ++i) {
            Vector2 p = a.part[i]->position(), q = b.part[i]->position();
            worst = std::max({worst, std::fabs(p.x + q.x), std::fabs(p.y - q.y),
                              std::fabs(a.part[i]->rotation() + b.part[i]->rotation()) * 0.01f});
        }
        return worst;
    };
    Ground({0, -3.5f});
    Chain one = build(1, false), two = build(-1, true);
    // The kicks are repeated without a rebuild, so a small difference between the chains is
    // carried on into the next kick and has a chance to grow past the bound.
    for (int kick = 0; kick < 3; ++kick) {
        one.hinge[0]->setLimits({-40, -40});
        one.hinge[1]->setLimits({120, 120});
        two.hinge[0]->setLimits({40, 40});
        two.hinge[1]->setLimits({-120, -120});
        Frames(20);
        EXPECT_NEAR(one.hinge[0]->jointAngle(), -40.0f, 2.0f);
        EXPECT_NEAR(two.hinge[0]->jointAngle(), 40.0f, 2.0f);
        EXPECT_NEAR(two.hinge[1]->jointAngle(), -120.0f, 2.0f);
        for (HingeJoint2D* h : {one.hinge[0], one.hinge[1], two.hinge[0], two.hinge[1]}) h->setLimits({0, 0});
        Frames(20);
        EXPECT_NEAR(two.hinge[0]->jointAngle(), 0.0f, 2.0f);
        EXPECT_LT(gap(one, two), 1e-4f) << kick;
    }
}

// The body falls for a few frames with no collider before the polygon is added, so the shape has
// to join a body already in motion. The overlap points are taken from the current position for the
// same reason.
TEST_F(Physics2DTest, PolygonAddedAtRunTimeCollides) {
    Ground();
    auto* body = GameObject::Create("poly");
    body->transform()->setPosition({0, 4, 0});
    body->AddComponent<Rigidbody2D>();
    Frames(5);
    auto* poly = body->AddComponent<PolygonCollider2D>();
    // A concave "U" outline: split into convex pieces.
    poly->CreateFromOutline({{-1, -0.5f}, {1, -0.5f}, {1, 1}, {0.5f, 1}, {0.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {-1, 1}});
    EXPECT_GE(poly->shapeCount(), 2);
    // This point lies in the left arm of the U and the next one in its notch. A convex hull of the
    // outline would hold both, so the pair shows that the hollow is kept.
    EXPECT_TRUE(poly->OverlapPoint({-0.75f, body->transform()->position().y + 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({0.0f, body->transform()->position().y + 0.5f}));
    Frames(180);
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 0.05f);  // bottom edge on the ground top (0.5)
    auto pieces = PolygonCollider2D::Decompose(
        {{0, 0}, {4, 0}, {4, 4}, {3, 1}, {2, 4}, {1, 1}, {0, 4}, {-1, 2}, {-2, 3}, {-2, 0.5f}});
    // Box2D's polygons hold 8 vertices by default, so a piece with more could not be made into one
    // shape. The outline above has 10 points and several dents, and so has to be cut.
    for (auto& p : pieces) EXPECT_LE(p.size(), 8u);
    EXPECT_GE(pieces.size(), 3u);
}

// The ball has about a second at rest before the switch and may be asleep by then, so the change
// must set it falling all the same. In the next second it falls about 4.9 m from 1.0, to near
// -3.9.
TEST_F(Physics2DTest, ColliderSwitchedToTriggerStopsBlocking) {
    auto* g = Ground();
    auto* ball = Ball({0, 2});
    Frames(90);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
    auto* probe = g->AddComponent<Counter>();
    g->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    Frames(60);
    EXPECT_LT(ball->transform()->position().y, -2.0f);
    EXPECT_GE(probe->tenter + probe->texit, 1);
}

// The ball destroys itself in its own enter call, and from then on the ground must hear no stay or
// exit about it. Which of the two is told first is left open, so the ground may have had one enter
// or none.
TEST_F(Physics2DTest, DestroyInsideCallbackStopsCallbacks) {
    auto* g = Ground();
    auto* gProbe = g->AddComponent<Counter>();
    auto* ball = Ball({0, 3});
    auto* bProbe = ball->AddComponent<Counter>();
    bProbe->destroySelfOnEnter = true;
    // A Ref turns false when its object is destroyed, whereas the plain pointers ball and bProbe
    // would dangle, so only the Ref is looked at after the frames.
    Ref<GameObject> ref(ball);
    // A second ball on the same body's object side: callbacks to a second behaviour still come once.
    Frames(120);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gProbe->stay, 0);
    EXPECT_LE(gProbe->enter, 1);
    EXPECT_EQ(gProbe->exit, 0);
}

// No frame runs in this test, so each query must see the transform change just before it. The
// child at local (2, 0) goes to (0, 2) with the turn and to (0, 4) with the scale, where its unit
// box becomes 2 wide and covers x from -1 to 1 and y from 3 to 5.
TEST_F(Physics2DTest, StaticChildFollowsRotatingScalingParent) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->setLocalPosition({2, 0, 0});
    child->AddComponent<BoxCollider2D>()->setSize({1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), child->GetComponent<Collider2D>());
    parent->transform()->setEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), child->GetComponent<Collider2D>());
    parent->transform()->setLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4.8f}), child->GetComponent<Collider2D>());
    EXPECT_NEAR(child->GetComponent<Collider2D>()->bounds().size().x, 2.0f, 1e-4f);
    // At y = 4 the ray goes through the middle of the scaled box and meets its left side at x =
    // -1, where the normal points back at the ray.
    auto hit = Physics2D::Raycast({-10, 4}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
}

// The colliders sit one and two levels below the body and must both find it by going up the
// parents. The second is at -1 + 2 = 1 from the root, so the box and the circle hold the body up
// on either side.
TEST_F(Physics2DTest, CompoundChildrenAttachToAncestorBody) {
    Ground();
    auto* root = GameObject::Create("root");
    root->transform()->setPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->setUseAutoMass(true);
    auto* a = GameObject::Create("a", root->transform());
    a->transform()->setLocalPosition({-1, 0, 0});
    auto* ca = a->AddComponent<BoxCollider2D>();
    auto* b = GameObject::Create("b", a->transform());
    b->transform()->setLocalPosition({2, 0, 0});
    auto* cb = b->AddComponent<CircleCollider2D>();
    EXPECT_EQ(ca->attachedRigidbody(), rb);
    EXPECT_EQ(cb->attachedRigidbody(), rb);
    // The areas of a unit box and a circle of radius 0.5, pi * 0.25, at a density of 1: about
    // 1.785.
    EXPECT_NEAR(rb->mass(), 1.0f + Mathf::PI * 0.25f, 1e-3f);
    Frames(180);
    EXPECT_NEAR(root->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(b->transform()->position().x, 1.0f, 0.05f);
    // Removing the body makes the colliders static where they are.
    rb->setEnabled(false);
    // Checked with no frame after the body is disabled; the overlap query then finds the box still
    // at the height where it came to rest.
    EXPECT_EQ(ca->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPoint({-1, 1}) == ca);
}

// The pair is set as (8, 9) and read as (9, 8), so the matrix must be symmetric. With the layers
// ignored the ball falls about 4.9 m in a second, to near -2.9, where a blocked one would stop at
// 1.0.
TEST_F(Physics2DTest, LayerMatrixAndDeactivation) {
    auto* g = Ground();
    g->setLayer(8);
    auto* ball = Ball({0, 2});
    ball->setLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Frames(60);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    // The matrix is a static setting that SetUp does not touch, so it is put back here for the
    // tests that follow. The EXPECT checks above do not leave the test when they fail, so this
    // line is still reached.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    // Only the difference is compared, so the test does not depend on how many bodies the ground
    // accounts for.
    int before = Physics2D::bodyCount();
    ball->SetActive(false);
    EXPECT_EQ(Physics2D::bodyCount(), before - 1);
    ball->SetActive(true);
    EXPECT_EQ(Physics2D::bodyCount(), before);
}

// Gravity is off and one body goes through forces, a kinematic move and a frozen axis in turn.
// Each block starts from the speed or position the last one left, so the blocks can't be reordered
// freely.
TEST_F(Physics2DTest, ForceModesAndTypes) {
    Physics2D::setGravity({0, 0});
    auto* b = Ball({0, 0});
    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->setMass(2);
    rb->AddForce({120, 0});  // dv = F dt / m = 120 / 60 / 2 = 1
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    // An impulse of 2 on a mass of 2 adds 1 m/s to the 1 already there.
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setVelocity({0, 0});
    // The target must be reached within one step, and the speed needed for it must not stay on the
    // body, or it would drift on afterwards.
    rb->MovePosition({5, 5});
    Frames(1);
    EXPECT_NEAR(b->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
    rb->setIsKinematic(false);
    rb->setConstraints(RigidbodyConstraints2D_FreezePositionX);
    // The x part is to have no effect while that axis is frozen. The y part moves the body 3 * 10
    // / 60 = 0.5, from 5 to about 5.5.
    rb->setVelocity({3, 3});
    Frames(10);
    EXPECT_NEAR(b->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_GT(b->transform()->position().y, 5.3f);
    rb->setAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
}

// The radius and the gravity scale are changed before copying, since defaults would not show
// whether settings are copied. With normal gravity the copy would fall over a metre in the 30
// frames, so holding its height shows that the scale of 0 came along.
TEST_F(Physics2DTest, InstantiateCopiesSettingsAndMakesItsOwnBody) {
    auto* b = Ball({0, 5});
    b->GetComponent<Rigidbody2D>()->setGravityScale(0);
    b->GetComponent<CircleCollider2D>()->setRadius(0.25f);
    GameObject* copy = Instantiate(b, Vector3(3, 5, 0), Quat::identity);
    EXPECT_NE(copy->GetComponent<Rigidbody2D>()->native(), b->GetComponent<Rigidbody2D>()->native());
    EXPECT_FLOAT_EQ(copy->GetComponent<CircleCollider2D>()->radius(), 0.25f);
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 5}), copy->GetComponent<Collider2D>());
    Frames(30);
    EXPECT_NEAR(copy->transform()->position().y, 5.0f, 1e-4f);
}

namespace {
// Returns the position of each ball after each frame, 20 * 120 = 2400 entries. Both the seeding
// and the empty world matter: a body left from an earlier run would change the contacts.
std::vector<Vector3> RunTrajectory(uint64_t seed) {
    Random::InitState(seed);
    Ground();
    std::vector<GameObject*> balls;
    // The order of the random draws is part of the result. Inside braces C++ evaluates from left
    // to right, so x is drawn before y; as plain function arguments the order would be open.
    for (int i = 0; i < 20; ++i) balls.push_back(Ball({Random::Range(-5.f, 5.f), Random::Range(2.f, 12.f)}, 0.3f));
    std::vector<Vector3> out;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        for (auto* b : balls) out.push_back(b->transform()->position());
    }
    World::Get().Reset();
    return out;
}
}  // namespace

TEST_F(Physics2DTest, SameSeedSameTrajectory) {
    auto a = RunTrajectory(42);
    auto b = RunTrajectory(42);
    ASSERT_EQ(a.size(), b.size());
    // Compared exactly, with no tolerance, because the slightest difference would grow with each
    // contact. The printed index gives the place: 45 is frame 45 / 20 = 2 and ball 45 % 20 = 5.
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << i;
}

// The button is a trigger at z = -1, and the queries must find it in spite of both. It covers y
// from 2.5 to 3.5, so the point (3, 1) falls between it and the ground's top at 0.5.
TEST_F(Physics2DTest, PointerTargetsAndQueries) {
    auto* g = Ground();
    auto* t = GameObject::Create("button");
    t->transform()->setPosition({3, 3, -1});
    t->AddComponent<CircleCollider2D>()->setIsTrigger(true);
    std::vector<Collider2D*> out;
    EXPECT_TRUE(Physics2D::PointerTargets({3, 3}, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->gameObject(), t);
    EXPECT_FALSE(Physics2D::PointerTargets({3, 1}, out));
    // The circle reaches down to 1 - 0.6 = 0.4, just under the ground's top at 0.5.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 1}, 0.6f), g->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapBox({3, 3}, {0.2f, 0.2f}, 45), t->GetComponent<Collider2D>());
    // The hits must come nearest first: the button's top at a distance of 6.5, then the ground's
    // at 10 - 0.5 = 9.5.
    auto all = Physics2D::RaycastAll({3, 10}, {0, -1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject(), t);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-3f);
}

// Writing the transform of a moving body must place the body there and leave its speed alone. At 6
// m/s ten frames cover 1 m, so it goes from 0 to 1, and after the jump from 10 to 11.
TEST_F(Physics2DTest, TransformTeleportOfDynamicBody) {
    Physics2D::setGravity({0, 0});
    auto* b = Ball({0, 0});
    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->setVelocity({6, 0});
    Frames(10);
    EXPECT_NEAR(b->transform()->position().x, 1.0f, 1e-3f);
    b->transform()->setPosition({10, 3, 0});
    b->transform()->setEulerAngles({0, 0, 30});
    Frames(10);
    EXPECT_NEAR(b->transform()->position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(b->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    // 60 degrees a second for 30 frames adds 30 to the 30 set through the transform.
    rb->setAngularVelocity(60);
    Frames(30);
    EXPECT_NEAR(b->transform()->eulerAngles().z, 60.0f, 0.5f);
}

#include "platform/physics2d/PointerColliderDispatch.h"

namespace {
// Keeps the names in the order of the calls, so that a test can check the sequence as well as the
// number.
struct Clicky : Behaviour {
    std::vector<std::string> got;
    void OnMouseDown() override { got.push_back("down"); }
    void OnMouseUp() override { got.push_back("up"); }
    void OnMouseUpAsButton() override { got.push_back("button"); }
    void OnMouseEnter() override { got.push_back("enter"); }
    void OnMouseExit() override { got.push_back("exit"); }
};
}  // namespace

TEST_F(Physics2DTest, PointerDispatchOverCollider) {
    auto* t = GameObject::Create("btn");
    t->AddComponent<BoxCollider2D>();
    auto* c = t->AddComponent<Clicky>();
    Ray r;
    // The three updates play a press, a release slightly to the side but still on the box, and a
    // move away. The first must give enter before down, the second up before button, and the last
    // only exit.
    PointerColliderDispatch::Update(true, {0, 0}, r, true, true, false);
    PointerColliderDispatch::Update(true, {0.1f, 0}, r, false, false, true);
    PointerColliderDispatch::Update(true, {5, 5}, r, false, false, false);
    EXPECT_EQ(c->got, (std::vector<std::string>{"enter", "down", "up", "button", "exit"}));
}

TEST_F(Physics2DTest, AMirroredHingeReadsAndTurnsAsTheMirrorImageHoweverItIsSet) {
    // An arm swung by a motor with torque between two limits of one angle, beside its mirror image. The
    // mirroring and the motor are set before the joint exists, on a live joint, or on a copy of a
    // mirrored hinge; each way the mirrored arm's angle and speed are the plain arm's negated, and its
    // parts follow the mirror image to rounding (a joint that lost its mirroring solves its bounds in
    // the other order and parts by more).
    enum class How { BeforeTheJoint, OnALiveJoint, OnACopy };
    struct Arm {
        // The heavy foot, then the light arm that carries the hinge.
        Rigidbody2D* part[2];
        HingeJoint2D* hinge;
    };
    auto part = [](float x, float y, float mass) {
        auto* go = GameObject::Create("part");
        go->transform()->setPosition({x, y, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setMass(mass);
        return go;
    };
    // Makes one arm, differing between the three ways only in when the mirroring and the motor are
    // set. Only the mirrored arm is ever made by copying; its plain partner is built directly.
    auto build = [&](float side, bool mirrored, How how) {
        Arm a{};
        GameObject* foot = part(side * 1.5f, 0, 10);
        foot->AddComponent<CircleCollider2D>()->setRadius(0.5f);
        a.part[0] = foot->GetComponent<Rigidbody2D>();
        GameObject* arm = nullptr;
        if (how == How::OnACopy && mirrored) {
            GameObject* model = part(side * 1.7f, -1, 0.5f);
            auto* h = model->AddComponent<HingeJoint2D>();
            h->setMirrored(true);
            h->setUseMotor(true);
            arm = Instantiate(model, Vector3(side * 1.7f, -1, 0), Quat::identity);
            // The copy must not lean on the hinge it was made from, so the model goes at once,
            // which also keeps it from adding a body beside the arm.
            Destroy(model);
        } else {
            arm = part(side * 1.7f, -1, 0.5f);
            arm->AddComponent<HingeJoint2D>();
        }
        auto* box = arm->GetComponent<BoxCollider2D>() ? arm->GetComponent<BoxCollider2D>()
                                                       : arm->AddComponent<BoxCollider2D>();
        box->setSize({0.3f, 1});
        box->setIsTrigger(true);  // weight only
        a.part[1] = arm->GetComponent<Rigidbody2D>();
        a.hinge = arm->GetComponent<HingeJoint2D>();
        a.hinge->setConnectedBody(a.part[0]);
        a.hinge->setAnchor({0, 0.5f});
        a.hinge->setUseMotor(true);
        a.hinge->setUseLimits(true);
        // No frame has run yet, so these settings have to be kept by the component until the joint
        // is made. The motor's sign is turned for the mirrored arm, as its angle is.
        if (how == How::BeforeTheJoint) {
            a.hinge->setMirrored(mirrored);
            a.hinge->setMotor({mirrored ? 100.0f : -100.0f, 40});
        }
        return a;
    };
    for (How how : {How::BeforeTheJoint, How::OnALiveJoint, How::OnACopy}) {
        World::Get().Reset();
        Ground({0, -2.5f});
        Arm one = build(1, false, how), two = build(-1, true, how);
        Frames(1);  // the joints exist
        ASSERT_NE(two.hinge->native(), nullptr);
        // The copy is left out of setMirrored on purpose: its mirroring must have come over from
        // the model, and the check of mirrored() below would fail otherwise.
        if (how != How::BeforeTheJoint) {
            if (how == How::OnALiveJoint) two.hinge->setMirrored(true);
            one.hinge->setMotor({-100, 40});
            two.hinge->setMotor({100, 40});
        }
        EXPECT_TRUE(two.hinge->mirrored()) << static_cast<int>(how);
        float worst = 0;
        for (int kick = 0; kick < 3; ++kick) {
            for (float angle : {-40.0f, 0.0f}) {
                one.hinge->setLimits({angle, angle});
                two.hinge->setLimits({-angle, -angle});
                // Compared after each frame and not only at the end of a swing, since the two arms
                // must also agree on the way to the limit.
                for (int f = 0; f < 20; ++f) {
                    Frames(1);
                    EXPECT_NEAR(two.hinge->jointAngle(), -one.hinge->jointAngle(), 0.01f) << static_cast<int>(how);
                    EXPECT_NEAR(two.hinge->jointSpeed(), -one.hinge->jointSpeed(), 0.5f) << static_cast<int>(how);
                    for (int i = 0; i < 2; ++i) {
                        Vector2 p = one.part[i]->position(), q = two.part[i]->position();
                        worst = std::max({worst, std::fabs(p.x + q.x), std::fabs(p.y - q.y)});
                    }
                }
                EXPECT_NEAR(one.hinge->jointAngle(), angle, 2.0f) << static_cast<int>(how);
            }
        }
        EXPECT_LT(worst, 1e-4f) << static_cast<int>(how);
    }
}

TEST_F(Physics2DTest, AHingedPairAsleepOnTheGroundStaysPutWhenOneIsWoken) {
    // Two boxes resting on the ground, hinged together, fall asleep; waking one wakes the other through
    // the joint. Contacts left out of a step's continuous pass are whole again after it, so neither
    // sinks into the ground in the first step awake.
    struct Case {
        // Used both to place the boxes and to find the hinge, so other sizes can be added without
        // further change.
        Vector2 size;
        int woken;
    };
    for (Case c : {Case{{1, 0.5f}, 0}, Case{{1, 0.5f}, 1}, Case{{0.6f, 0.2f}, 0}, Case{{2, 1}, 1}}) {
        World::Get().Reset();
        Ground({0, -0.5f});
        Rigidbody2D* box[2];
        for (int i = 0; i < 2; ++i) {
            auto* go = GameObject::Create("box");
            // The ground's top is at 0, so a centre at half the height starts at rest. For a width
            // of 1 the centres lie at -0.525 and 0.525, which leaves a gap of 0.05 between the
            // boxes.
            go->transform()->setPosition({(i - 0.5f) * (c.size.x + 0.05f), c.size.y / 2, 0});
            box[i] = go->AddComponent<Rigidbody2D>();
            go->AddComponent<BoxCollider2D>()->setSize(c.size);
        }
        auto* hinge = box[1]->gameObject()->AddComponent<HingeJoint2D>();
        hinge->setConnectedBody(box[0]);
        // Half a width and half the gap to the left of the second box, the middle of the gap:
        // 0.525 - 0.5 - 0.025 = 0.
        hinge->setAnchor({-c.size.x / 2 - 0.025f, 0});
        ASSERT_TRUE(StepUntilAsleep(box));
        // Measured and not worked out from the sizes, since the solver may leave a resting box
        // slightly off its ideal height and the bound below is only 0.001.
        float rest[2] = {box[0]->position().y, box[1]->position().y};
        box[c.woken]->WakeUp();
        for (int f = 0; f < 10; ++f) {
            Frames(1);
            for (int i = 0; i < 2; ++i)
                EXPECT_NEAR(box[i]->position().y, rest[i], 0.001f)
                    << "size " << c.size.x << "x" << c.size.y << ", woke " << c.woken << ", box " << i << ", frame "
                    << f;
        }
    }
}
