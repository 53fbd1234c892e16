/*
 * Builds small scenes, steps the world a fixed number of frames and compares positions, query
 * results and callback counts with values worked out by hand. Helper functions create static boxes
 * and dynamic balls, and probe behaviours attached to the objects record the callbacks they
 * receive. The fixture sets the fixed step equal to the frame time, so expectations can count one
 * physics step per frame. World, time step and gravity are global state, so each test starts from
 * restored settings and ends with a world reset; tests that loop over variants also reset between
 * them.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

using namespace platform;

namespace {

// The frame time must match the fixed step set in SetUp, or frames and physics steps drift apart
// and the frame limits below lose their meaning. Frames(240) is four simulated seconds.
void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Tick(1 / 60.f);
}

// Counts each kind of callback on the object it is attached to. Set destroySelf before stepping to
// make the object destroy itself from inside an enter callback.
struct Counter : Behaviour {
    int enter = 0, stay = 0, exit = 0, tenter = 0, tstay = 0, texit = 0;
    Vector3 firstNormal{0}, firstRel{0};
    bool destroySelf = false;
    void OnCollisionEnter(const Collision& c) override {
        // The increment comes first in the condition, so an enter without contact points is still
        // counted. Normal and velocity are then left at zero, since a later enter no longer sees a
        // count of 0.
        if (enter++ == 0 && !c.contacts.empty()) {
            firstNormal = c.contacts[0].normal;
            firstRel = c.relativeVelocity;
        }
        if (destroySelf) Destroy(gameObject());
    }
    void OnCollisionStay(const Collision&) override { ++stay; }
    void OnCollisionExit(const Collision&) override { ++exit; }
    void OnTriggerEnter(Collider*) override {
        ++tenter;
        if (destroySelf) Destroy(gameObject());
    }
    void OnTriggerStay(Collider*) override { ++tstay; }
    void OnTriggerExit(Collider*) override { ++texit; }
};

// A box without a Rigidbody, hence static. The box takes its dimensions from the scale, so the
// default one spans y from -0.5 to 0.5 and its top is at 0.5. Tests also use it for walls by
// passing another position and scale.
GameObject* Floor(Vector3 pos = {0, 0, 0}, Vector3 scale = {20, 1, 20}) {
    auto* g = GameObject::Create("floor");
    g->transform()->setPosition(pos);
    g->transform()->setLocalScale(scale);
    g->AddComponent<BoxCollider>();
    return g;
}

// A dynamic sphere that falls from pos. Its mass stays at the default, which the force test below
// relies on being 1.
GameObject* Ball(Vector3 pos, float r = 0.5f) {
    auto* b = GameObject::Create("ball");
    b->transform()->setPosition(pos);
    b->AddComponent<Rigidbody>();
    b->AddComponent<SphereCollider>()->setRadius(r);
    return b;
}

class Physics3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::setFixedDeltaTime(1 / 60.f);
        // Gravity outlives a test, and one test sets it to zero, so it has to be set again before
        // each.
        Physics::setGravity({0, -9.81f, 0});
    }
    // Removes the objects of the finished test, which would otherwise still collide and be found
    // by queries in the next one.
    void TearDown() override { World::Get().Reset(); }
};

}  // namespace

TEST_F(Physics3DTest, BallRestsOnBox) {
    Floor();
    auto* ball = Ball({0, 5, 0});
    auto* probe = ball->AddComponent<Counter>();
    Frames(240);
    // Floor top 0.5 plus ball radius 0.5 puts the resting centre at 1.0.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(probe->enter, 1);
    EXPECT_EQ(probe->exit, 0);
    EXPECT_GT(probe->stay, 0);
    EXPECT_NEAR(probe->firstNormal.y, 1.0f, 1e-3f);
    // Relative velocity is the other side's minus the receiver's. The ball drops 4 units and lands
    // at about -8.9, the floor has 0, so the ball sees about +8.9 on y.
    EXPECT_GT(probe->firstRel.y, 5.0f);
}

// Only the parent is moved, so the kinematic body on the child has to follow its hierarchy. Both
// boxes are one unit wide and the wall is at x = 5, so they overlap while the mover is between 4
// and 6, roughly frames 40 to 60: one enter and one exit on each side.
TEST_F(Physics3DTest, KinematicTriggerMovedByParentAgainstStatic) {
    auto* parent = GameObject::Create("row");
    auto* child = GameObject::Create("mover", parent->transform());
    auto* rb = child->AddComponent<Rigidbody>();
    rb->setIsKinematic(true);
    child->AddComponent<BoxCollider>()->setIsTrigger(true);
    auto* moverProbe = child->AddComponent<Counter>();
    auto* wall = Floor({5, 0, 0}, {1, 1, 1});
    auto* wallProbe = wall->AddComponent<Counter>();
    for (int i = 0; i < 120; ++i) {
        parent->transform()->setPosition({i * 0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(moverProbe->tenter, 1);
    EXPECT_EQ(moverProbe->texit, 1);
    EXPECT_EQ(wallProbe->tenter, 1);
    EXPECT_EQ(wallProbe->texit, 1);
    // The pair counts as a trigger pair for both sides, even though the wall's own collider is
    // solid.
    EXPECT_EQ(wallProbe->enter, 0);
}

// Neither side is a dynamic body, yet the pair must be reported. The zone advances 0.4 per frame
// through an overlap range two units long (x from -1 to 1), so it is inside for several frames,
// from i = 23 to 27, and cannot jump past the tile.
TEST_F(Physics3DTest, StaticTriggerMovedByCodeMeetsKinematicBody) {
    auto* zone = GameObject::Create("Respawn");
    zone->AddComponent<BoxCollider>()->setIsTrigger(true);
    zone->transform()->setPosition({-10, 0, 0});
    auto* zoneProbe = zone->AddComponent<Counter>();
    auto* tile = GameObject::Create("tile");
    tile->AddComponent<Rigidbody>()->setIsKinematic(true);
    tile->AddComponent<BoxCollider>();
    for (int i = 0; i < 60; ++i) {
        zone->transform()->setPosition({-10 + i * 0.4f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(zoneProbe->tenter, 1);
    EXPECT_EQ(zoneProbe->texit, 1);
}

// The ray starts at the centre of the caster's sphere, which must not be reported. The box at z =
// 5 has its near face at 4.5, hence the distance, the normal toward the ray's origin and the miss
// when the length is 4.
TEST_F(Physics3DTest, RaycastFromInsideSphereSkipsItAndHitsBoxBehind) {
    auto* caster = GameObject::Create("caster");
    caster->AddComponent<SphereCollider>()->setRadius(1);
    auto* box = Floor({0, 0, 5}, {1, 1, 1});
    auto* trig = GameObject::Create("trig");
    trig->transform()->setPosition({0, 0, 10});
    trig->AddComponent<SphereCollider>()->setIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject(), box);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform, box->transform());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    // The box and the trigger count, the enclosing sphere does not; the farther one, at z = 10, is
    // expected second.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->gameObject(), trig);  // triggers are hit
    box->transform()->setPosition({0, 0, 20});       // moved by code: seen at once
    // No frame runs between the move and this query, so the query itself has to pick up the new
    // transform. With the box at 20, the trigger at 10 is now the nearest hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject(), trig);
}

TEST_F(Physics3DTest, ColliderSwitchedToTriggerStopsBlocking) {
    auto* f = Floor();
    auto* ball = Ball({0, 2, 0});
    Frames(90);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
    // Added only after the ball has landed, so it sees nothing of the solid contact and counts
    // just the trigger pair that replaces it.
    auto* probe = f->AddComponent<Counter>();
    f->GetComponent<BoxCollider>()->setIsTrigger(true);
    Frames(60);
    // One second of free fall from 1.0 covers about 4.9 units, so the ball ends near -3.9, well
    // past the point (-1.0) where it leaves the floor box.
    EXPECT_LT(ball->transform()->position().y, -2.0f);
    EXPECT_EQ(probe->tenter, 1);
    EXPECT_EQ(probe->texit, 1);
}

// The ball destroys itself in its first enter. Deliver() skips an event when the other collider is
// pending destruction, so the floor gets its enter only if it is served before the ball, which is
// why 0 and 1 are both accepted. For the same reason no stay or exit may reach the floor
// afterwards.
TEST_F(Physics3DTest, DestroyInsideCallbackStopsCallbacks) {
    auto* f = Floor();
    auto* fProbe = f->AddComponent<Counter>();
    auto* ball = Ball({0, 3, 0});
    ball->AddComponent<Counter>()->destroySelf = true;
    Ref<GameObject> ref(ball);
    Frames(120);
    EXPECT_FALSE(ref);
    EXPECT_LE(fProbe->enter, 1);
    EXPECT_EQ(fProbe->stay, 0);
    EXPECT_EQ(fProbe->exit, 0);
}

TEST_F(Physics3DTest, KinematicSwitchForcesConstraintsAndGravity) {
    auto* b = Ball({0, 10, 0});
    auto* rb = b->GetComponent<Rigidbody>();
    rb->setIsKinematic(true);
    Frames(30);
    // While kinematic, the body ignores gravity; the switch back below must let it fall, about
    // 1.27 units in 30 frames.
    EXPECT_NEAR(b->transform()->position().y, 10.0f, 1e-4f);
    rb->setIsKinematic(false);
    Frames(30);
    EXPECT_LT(b->transform()->position().y, 9.0f);
    Physics::setGravity({0, 0, 0});
    // Clears the speed gained while falling, so that the velocities checked next come only from
    // the forces applied here.
    rb->setVelocity({0, 0, 0});
    rb->AddForce({60, 0, 0});  // dv = F dt / m = 1
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
    // VelocityChange adds to the velocity without regard to mass or step length, so y becomes
    // exactly 2.
    rb->AddForce({0, 2, 0}, ForceMode::VelocityChange);
    // The body still moves at 1 along x when that axis is frozen, so the constraint has to stop
    // existing motion as well as block new motion, while y carries on.
    rb->setConstraints(RigidbodyConstraints_FreezePositionX | RigidbodyConstraints_FreezeRotation);
    float x = b->transform()->position().x;
    Frames(10);
    EXPECT_NEAR(b->transform()->position().x, x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-3f);
    // Teleport keeps the velocity.
    rb->setPosition({0, 50, 0});
    Frames(1);
    // The step after the teleport integrates from the new place: 50 plus 2 units per second over
    // 1/60 s.
    EXPECT_NEAR(b->transform()->position().y, 50.0f + 2.0f / 60, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-3f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 0));
}

TEST_F(Physics3DTest, BoxTakesScaleAndGuardsZero) {
    auto* g = GameObject::Create("wall");
    g->transform()->setLocalScale({4, 10, 1});
    auto* box = g->AddComponent<BoxCollider>();
    EXPECT_NEAR(box->bounds().size().y, 10.0f, 1e-3f);
    // A negative scale counts by its magnitude, giving height 1, and a zero scale must still give
    // a box of some positive width.
    g->transform()->setLocalScale({0, -1, 1});
    Frames(1);
    EXPECT_NEAR(box->bounds().size().y, 1.0f, 1e-3f);
    EXPECT_GT(box->bounds().size().x, 0.0f);
    // No expectation follows: the step only has to get through a box whose size is zero on all
    // axes.
    box->setSize({0, 0, 0});
    Frames(1);
}

// A collider two levels below the root starts out static and must become part of a dynamic body
// when a Rigidbody is added to its object later. The hull is a unit cube given by its corners
// alone, without indices, as it is convex.
TEST_F(Physics3DTest, BodyAddedAtRunTimeOnNestedChildAndMeshColliders) {
    Floor();
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    root->transform()->setPosition({0, 5, 0});
    auto* hull = leaf->AddComponent<MeshCollider>();
    hull->setConvex(true);
    hull->SetMesh({{-0.5f, -0.5f, -0.5f},
                   {0.5f, -0.5f, -0.5f},
                   {0.5f, 0.5f, -0.5f},
                   {-0.5f, 0.5f, -0.5f},
                   {-0.5f, -0.5f, 0.5f},
                   {0.5f, -0.5f, 0.5f},
                   {0.5f, 0.5f, 0.5f},
                   {-0.5f, 0.5f, 0.5f}},
                  {});
    Frames(10);
    // Without a body the hull stays where the hierarchy puts it, despite gravity.
    EXPECT_NEAR(leaf->transform()->position().y, 5.0f, 1e-4f);
    leaf->AddComponent<Rigidbody>();
    EXPECT_EQ(hull->attachedRigidbody(), leaf->GetComponent<Rigidbody>());
    Frames(180);
    // Floor top 0.5 plus half the cube's height.
    EXPECT_NEAR(leaf->transform()->position().y, 1.0f, 0.05f);
    // A static triangle mesh ramp.
    auto* ramp = GameObject::Create("ramp");
    ramp->transform()->setPosition({10, 0, 0});
    auto* tri = ramp->AddComponent<MeshCollider>();
    // A flat quad at y = 1 made of two triangles. Their winding gives normals pointing up, toward
    // the ray cast down on them.
    tri->SetMesh({{-2, 1, -2}, {2, 1, -2}, {2, 1, 2}, {-2, 1, 2}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, tri);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    // The sphere's lowest point is at y = 0.5, just at the floor's top edge at x = 10. A larger
    // radius would reach into the floor as well and change the count.
    EXPECT_EQ(Physics::OverlapSphere({10, 1, 0}, 0.5f).size(), 1u);
}

// The body is on the pivot and its collider on a child three units away, so turning the pivot
// swings the sphere. No frame is stepped in this test: queries have to follow transforms and
// activation by themselves.
TEST_F(Physics3DTest, CompoundOnRotatingParentAndDeactivation) {
    auto* pivot = GameObject::Create("pivot");
    auto* arm = GameObject::Create("arm", pivot->transform());
    arm->transform()->setLocalPosition({3, 0, 0});
    auto* rb = pivot->AddComponent<Rigidbody>();
    rb->setIsKinematic(true);
    arm->AddComponent<SphereCollider>();
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
    pivot->transform()->setEulerAngles({0, 90, 0});
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
    // A 90 degree turn about y takes the offset (3, 0, 0) to (0, 0, -3).
    ASSERT_TRUE(Physics::Raycast({0, 5, -3}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody, rb);
    int n = Physics::bodyCount();
    pivot->SetActive(false);
    // The arm's collider belongs to the pivot's body, so deactivating both objects removes one
    // body, not two.
    EXPECT_EQ(Physics::bodyCount(), n - 1);
    EXPECT_FALSE(Physics::Raycast({0, 5, -3}, {0, -1, 0}, hit, 10));
    pivot->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, -3}, {0, -1, 0}, hit, 10));
}

namespace {
// Returns the positions of 20 balls after each of 120 frames, frame by frame: entry 45 is ball 5
// in frame 2, counting from 0. The reset at the end gives the next run an empty world, without
// which the second run would collide with the first one's balls.
std::vector<Vector3> RunTrajectory(uint64_t seed) {
    Random::InitState(seed);
    Floor();
    std::vector<GameObject*> balls;
    // Values in a braced list are evaluated left to right, so the random draws always go to x, y
    // and z in that order.
    for (int i = 0; i < 20; ++i)
        balls.push_back(Ball({Random::Range(-3.f, 3.f), Random::Range(2.f, 10.f), Random::Range(-3.f, 3.f)}, 0.4f));
    std::vector<Vector3> out;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        for (auto* b : balls) out.push_back(b->transform()->position());
    }
    World::Get().Reset();
    return out;
}
}  // namespace

TEST_F(Physics3DTest, SameSeedSameTrajectory) {
    auto a = RunTrajectory(7);
    auto b = RunTrajectory(7);
    ASSERT_EQ(a.size(), b.size());
    // Compared exactly, without tolerance, since any difference in creation order or solver state
    // would grow from one collision to the next.
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << i;
}

// The settings are changed after the components were added, so the copy must take current values
// rather than defaults. It needs a native body of its own; sharing one would tie the two objects
// together.
TEST_F(Physics3DTest, InstantiateCopiesSettings) {
    auto* b = Ball({0, 5, 0});
    b->GetComponent<Rigidbody>()->setUseGravity(false);
    b->GetComponent<SphereCollider>()->setRadius(0.25f);
    GameObject* copy = Instantiate(b, Vector3(3, 5, 0), Quat::identity);
    EXPECT_NE(copy->GetComponent<Rigidbody>()->native(), b->GetComponent<Rigidbody>()->native());
    Frames(30);
    // Stays at its height only if the copy also has gravity turned off.
    EXPECT_NEAR(copy->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(copy->GetComponent<Collider>()->bounds().size().x, 0.5f, 1e-3f);
}

TEST_F(Physics3DTest, SphereCastStopsAtAThinWallAndSkipsWhatItStartsIn) {
    auto* wall = Floor({2, 0, 0}, {0.1f, 2, 2});
    auto* caster = Ball({0, 0, 0}, 0.3f);  // the caster's own sphere overlaps the origin and is skipped
    caster->GetComponent<Rigidbody>()->setUseGravity(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 5));
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
    // The distance is how far the sphere's centre travels: the wall's near face is at 1.95, less
    // the radius 0.3, giving 1.65. That is also why the cast of length 1.5 below misses.
    EXPECT_NEAR(hit.distance, 2 - 0.05f - 0.3f, 0.02f);
    EXPECT_NEAR(hit.point.x, 1.95f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 1.5f));  // short of the wall
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.3f, {-1, 0, 0}, hit, 5));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.3f, {0, 0, 0}, hit, 5));   // no direction
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1.0f, {1, 0, 0}, hit, 5));  // no size

    // A trigger in the way is hit or not, as asked; a wall the sphere starts in is skipped.
    wall->GetComponent<BoxCollider>()->setIsTrigger(true);
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 5, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 5, Physics::DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore));
    wall->GetComponent<BoxCollider>()->setIsTrigger(false);
    // At x = 1.9 the sphere reaches from 1.6 to 2.2 and already overlaps the wall.
    EXPECT_FALSE(Physics::SphereCast({1.9f, 0, 0}, 0.3f, {1, 0, 0}, hit, 5));
}

namespace {
struct LandingProbe : Behaviour {
    // Starting contacts at -1 tells a landing that never happened from one reported without
    // contact points.
    int enters = 0, contacts = -1;
    Vector3 normal{0};
    void OnCollisionEnter(const Collision& c) override {
        if (enters++ == 0) {
            contacts = c.contactCount();
            if (!c.contacts.empty()) normal = c.contacts[0].normal;
        }
    }
};
}  // namespace

// A small sphere at a body's feet landing flat on a box top, on a box standing still and on one that
// was lowered through its transform (as a squashed platform is): one contact, the normal straight up.
TEST_F(Physics3DTest, SphereLandingOnABoxTopGivesOneUpwardContact) {
    for (bool lowered : {false, true}) {
        SCOPED_TRACE(lowered ? "lowered box" : "box");
        GameObject* box = Floor({0, -0.25f, 0}, {1, 0.5f, 1});
        if (lowered) {
            // The box is stepped once at its first place, so the change that follows moves and
            // resizes a shape the world has already simulated. The top goes from 0 to -0.4 + 0.175
            // = -0.225.
            Frames(1);
            box->transform()->setPosition({0, -0.4f, 0});
            box->transform()->setLocalScale({1, 0.35f, 1});
        }
        auto* figure = GameObject::Create("figure");
        figure->transform()->setPosition({0.2f, 1.5f, -0.1f});
        auto* body = figure->AddComponent<Rigidbody>();
        auto* feet = figure->AddComponent<SphereCollider>();
        feet->setRadius(0.12f);
        // Raising the centre by the radius puts the bottom of the sphere at the body's origin.
        feet->setCenter({0, 0.12f, 0});
        auto* probe = figure->AddComponent<LandingProbe>();
        body->setCenterOfMass({0, 1, 0});  // does nothing: the origin stays the centre of mass
        EXPECT_EQ(body->centerOfMass(), Vector3(0, 0, 0));
        Frames(120);
        EXPECT_EQ(probe->enters, 1);
        EXPECT_EQ(probe->contacts, 1);
        EXPECT_NEAR(probe->normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(probe->normal.y, 1.0f, 1e-5f);
        EXPECT_NEAR(probe->normal.z, 0.0f, 1e-5f);
        // TearDown runs only after the whole loop, so each variant has to clear its own objects.
        World::Get().Reset();
    }
}

namespace {
enum class Rest { Box, Feet, SlidingFeet };
const char* Name(Rest r) { return r == Rest::Box ? "box" : r == Rest::Feet ? "feet" : "sliding feet"; }

// A box, or a figure standing on a small sphere at its feet (a collider off the body's origin: a
// compound shape), set down on a static floor; the sliding figure lands with some sideways speed.
GameObject* SetDown(Rest r) {
    auto* g = GameObject::Create("resting");
    // The floors used with this have their top at y = 0. The box has half height 0.25 and starts
    // 0.01 above it; the figure's lowest point is its origin, so it drops 0.3.
    g->transform()->setPosition({0.1f, r == Rest::Box ? 0.26f : 0.3f, 0});
    auto* rb = g->AddComponent<Rigidbody>();
    if (r == Rest::Box) {
        g->AddComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    } else {
        auto* feet = g->AddComponent<SphereCollider>();
        feet->setRadius(0.12f);
        feet->setCenter({0, 0.12f, 0});
        // Standing on a single point, the figure could otherwise tip or roll away.
        rb->setFreezeRotation(true);
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    }
    if (r == Rest::SlidingFeet) rb->setVelocity({1, 0, 0});
    return g;
}

// Frames until `done` holds, at most `limit`; how many were stepped.
template <class F>
int FramesUntil(F done, int limit) {
    // Counts from 1, so a condition met after the first step returns 1. If it is never met the
    // result is limit + 1, which fails the callers' upper bound: 11 against 3.
    for (int i = 1; i <= limit; ++i) {
        Frames(1);
        if (done()) return i;
    }
    return limit + 1;
}
}  // namespace

// A body that comes to rest touches its floor once and keeps touching it while it rests and sleeps,
// through the steps in which Bullet loses the resting contact point; it leaves when something lifts
// it, or when code takes the floor away.
TEST_F(Physics3DTest, ARestingBodyTouchesItsFloorUntilItLeaves) {
    enum class Lift { Impulse, MovedByCode, FloorMovedAway };
    const char* lifts[] = {"an impulse", "moved by code", "the floor moved away"};
    for (Rest rest : {Rest::Box, Rest::Feet, Rest::SlidingFeet})
        for (Lift lift : {Lift::Impulse, Lift::MovedByCode, Lift::FloorMovedAway}) {
            SCOPED_TRACE(std::string(Name(rest)) + ", " + lifts[static_cast<int>(lift)]);
            GameObject* floor = Floor({0, -0.25f, 0}, {3, 0.5f, 3});
            GameObject* g = SetDown(rest);
            auto* rb = g->GetComponent<Rigidbody>();
            auto* probe = g->AddComponent<Counter>();
            // Ten seconds, enough for landing, sliding to a stop and falling asleep.
            Frames(600);
            EXPECT_TRUE(rb->IsSleeping());
            EXPECT_EQ(probe->enter, 1);
            EXPECT_EQ(probe->exit, 0);
            // Three ways to part: a push on the sleeping body itself, moving the body, and moving
            // only the floor, where the body is left untouched and its contact must still end.
            switch (lift) {
                case Lift::Impulse: rb->AddForce({0, 3, 0}, ForceMode::Impulse); break;
                case Lift::MovedByCode:
                    g->transform()->setPosition(g->transform()->position() + Vector3(0, 1, 0));
                    break;
                case Lift::FloorMovedAway: floor->transform()->setPosition({0, -5, 0}); break;
            }
            EXPECT_LE(FramesUntil([&] { return probe->exit > 0; }, 10), 3);
            EXPECT_EQ(probe->exit, 1);
            World::Get().Reset();
        }
}

// The state in which a body falls asleep when its resting contact was lost in that step: asleep, its
// shape a rounding error above the floor, no contact point. It still stands there, and a lift still
// takes it off.
TEST_F(Physics3DTest, ABodyAsleepJustOutOfItsContactStillStands) {
    for (Rest rest : {Rest::Box, Rest::Feet}) {
        SCOPED_TRACE(Name(rest));
        Floor({0, -0.25f, 0}, {3, 0.5f, 3});
        GameObject* g = SetDown(rest);
        auto* rb = g->GetComponent<Rigidbody>();
        auto* probe = g->AddComponent<Counter>();
        Frames(600);
        ASSERT_TRUE(rb->IsSleeping());
        btTransform xf = rb->native()->getWorldTransform();
        xf.getOrigin() += btVector3(0, 1e-4f, 0);  // moved behind the engine's back: it does not wake
        rb->native()->setWorldTransform(xf);
        // Five seconds asleep with a gap of 0.0001 under the shape; an exit in this time would
        // mean that the pair was dropped merely for lacking a contact point.
        Frames(300);
        EXPECT_TRUE(rb->IsSleeping());
        EXPECT_EQ(probe->enter, 1);
        EXPECT_EQ(probe->exit, 0);
        rb->AddForce({0, 3, 0}, ForceMode::Impulse);
        EXPECT_LE(FramesUntil([&] { return probe->exit > 0; }, 10), 3);
        World::Get().Reset();
    }
}

// Bodies that part report it within two steps, a sleeping stack too: the top box lifted off the one
// below leaves it, and the one below keeps its floor.
TEST_F(Physics3DTest, BodiesThatPartReportItPromptly) {
    Floor({0, -0.25f, 0}, {3, 0.5f, 3});
    GameObject* below = SetDown(Rest::Box);
    GameObject* top = SetDown(Rest::Box);
    // Replaces the height SetDown gave it before any step runs. The lower box spans 0.01 to 0.51
    // and this one starts at 0.51, so they begin face to face.
    top->transform()->setPosition({0.1f, 0.76f, 0});
    auto* belowProbe = below->AddComponent<Counter>();
    auto* topProbe = top->AddComponent<Counter>();
    Frames(600);
    ASSERT_TRUE(top->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(belowProbe->enter, 2);  // the floor and the top box
    EXPECT_EQ(topProbe->enter, 1);
    EXPECT_EQ(belowProbe->exit + topProbe->exit, 0);
    top->GetComponent<Rigidbody>()->AddForce({0, 3, 0}, ForceMode::Impulse);
    EXPECT_LE(FramesUntil([&] { return topProbe->exit > 0; }, 10), 3);
    // Leaves time for the lower box's exit and for any wrong extra one, such as from its floor. At
    // 3 units per second upward the top box is in the air for about 36 frames, so it has not
    // landed again.
    Frames(10);
    EXPECT_EQ(topProbe->exit, 1);
    EXPECT_EQ(belowProbe->exit, 1);
}
