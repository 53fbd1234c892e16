// Physics costs: 500 bodies stepped 600 times through the engine components (transform sync, event
// collection and dispatch) against the same bodies on the raw library; one step of an idle scene, and
// of an idle level whose triggers sit among static pieces.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

using namespace platform;

namespace {

// The engine and raw versions share these, so both simulate the same 500 bodies for 600 / 60 = 10
// seconds.
constexpr int kBodies = 500;
constexpr int kSteps = 600;
constexpr float kDt = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Every body's object carries a listener, as game objects do.
struct Listener : Behaviour {
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++hits; }
    void OnCollisionEnter(const Collision&) override { ++hits; }
};

// Body i of the pile: a grid 25 wide, slightly staggered, above a floor between two walls.
Vector2 Spot2D(int i) { return {-12.0f + (i % 25) * 1.0f + ((i / 25) % 2) * 0.3f, 2.0f + (i / 25) * 1.1f}; }
// Layers of 50 bodies, 10 along x and 5 along z, with odd layers shifted by 0.3 in x. Body 73 is
// layer 1, k 23: x = -5 + 3.3 + 0.3 = -1.4, y = 2.2, z = -3 + 2.2 = -0.8.
Vector3 Spot3D(int i) {
    int layer = i / 50, k = i % 50;
    return {-5.0f + (k % 10) * 1.1f + (layer % 2) * 0.3f, 1.0f + layer * 1.2f, -3.0f + (k / 10) * 1.1f};
}

// Returns the seconds spent in the 600 ticks alone; building the pile, the first tick and the
// teardown stay outside the clock. The world is global, so it is emptied before and after. Sizes,
// positions and gravity have to match Raw2D, or the ratio compares two different piles.
double Engine2D() {
    World::Get().Reset();
    // The fixed step equals the tick length, to pair one physics step with each tick as the raw
    // loop does.
    Time::setFixedDeltaTime(kDt);
    Physics2D::setGravity({0, -9.81f});
    auto box = [](Vector2 p, Vector2 s) {
        auto* g = GameObject::Create("wall");
        g->transform()->setPosition(Vector3(p, 0));
        g->AddComponent<BoxCollider2D>()->setSize(s);
    };
    box({0, 0}, {30, 1});
    box({-14, 10}, {1, 20});
    box({14, 10}, {1, 20});
    for (int i = 0; i < kBodies; ++i) {
        auto* g = GameObject::Create("body");
        g->transform()->setPosition(Vector3(Spot2D(i), 0));
        g->AddComponent<Rigidbody2D>();
        if (i % 2) g->AddComponent<CircleCollider2D>()->setRadius(0.4f);
        else g->AddComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
        g->AddComponent<Listener>();
    }
    World::Get().Tick(0);  // starts
    auto t0 = Clock::now();
    for (int s = 0; s < kSteps; ++s) World::Get().Tick(kDt);
    auto t1 = Clock::now();
    World::Get().Reset();
    return Seconds(t0, t1);
}

// The pile of Engine2D built straight on Box2D, with no objects, listeners or transforms. The
// world is a local, so its bodies and fixtures go with it on return.
double Raw2D() {
    b2World world(b2Vec2(0, -9.81f));
    auto box = [&](b2Vec2 p, b2Vec2 s) {
        b2BodyDef def;
        def.position = p;
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half extents, while the sizes here are full ones as in Engine2D: the
        // floor's {30, 1} becomes 15 by 0.5.
        shape.SetAsBox(s.x / 2, s.y / 2);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    };
    box({0, 0}, {30, 1});
    box({-14, 10}, {1, 20});
    box({14, 10}, {1, 20});
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        Vector2 p = Spot2D(i);
        def.position.Set(p.x, p.y);
        def.angularDamping = 0.05f;
        b2Body* b = world.CreateBody(&def);
        // Both shapes may live on the stack, as CreateFixture copies the one it is given.
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        b2PolygonShape poly;
        poly.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fd;
        // The two pointer types have no common type of their own; casting one to the base lets the
        // conditional compile.
        fd.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &poly;
        fd.friction = 0.4f;
        fd.density = 1;
        b->CreateFixture(&fd);
        b2MassData md;
        b->GetMassData(&md);
        // Density 1 gives a box a mass of 0.64 and a circle about 0.5. Every body is brought to
        // mass 1 instead, and its inertia is scaled by the same ratio (1.5625 for the box) so that
        // it still fits the shape.
        float ratio = 1.0f / md.mass;
        md.I *= ratio;
        md.mass = 1;
        b->SetMassData(&md);
    }
    auto t0 = Clock::now();
    // 8 velocity and 3 position iterations per step.
    for (int s = 0; s < kSteps; ++s) world.Step(kDt, 8, 3);
    auto t1 = Clock::now();
    return Seconds(t0, t1);
}

double Engine3D() {
    World::Get().Reset();
    Time::setFixedDeltaTime(kDt);
    Physics::setGravity({0, -9.81f, 0});
    auto* floor = GameObject::Create("floor");
    // Scaled to 40 x 1 x 40 and centred at y -0.5, the floor has its top at y 0, as the raw floor
    // does.
    floor->transform()->setLocalScale({40, 1, 40});
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>();
    for (int i = 0; i < kBodies; ++i) {
        auto* g = GameObject::Create("body");
        g->transform()->setPosition(Spot3D(i));
        g->AddComponent<Rigidbody>();
        if (i % 2) g->AddComponent<SphereCollider>()->setRadius(0.5f);
        else g->AddComponent<BoxCollider>();
        g->AddComponent<Listener>();
    }
    World::Get().Tick(0);
    auto t0 = Clock::now();
    for (int s = 0; s < kSteps; ++s) World::Get().Tick(kDt);
    auto t1 = Clock::now();
    World::Get().Reset();
    return Seconds(t0, t1);
}

double Raw3D() {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Locals are destroyed in reverse order, so the world goes before the solver, broadphase,
    // dispatcher and configuration it points to. Keep it declared after them.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet by default refreshes the bounds of every object at each step; this limits it to
    // active ones, so sleeping bodies and the floor cost less.
    world.setForceUpdateAllAabbs(false);
    btBoxShape floorShape(btVector3(20, 0.5f, 20));
    btCollisionObject floorObj;
    floorObj.setCollisionShape(&floorShape);
    floorObj.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floorObj.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Group 2, mask 1 | 8. A pair is kept only if each side's mask holds the other's group: the
    // bodies below are group 1 with mask -1, so they meet the floor and one another.
    world.addCollisionObject(&floorObj, 2, 1 | 8);
    std::vector<btCollisionShape*> shapes;
    std::vector<btRigidBody*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        btCollisionShape* s = i % 2 ? static_cast<btCollisionShape*>(new btSphereShape(0.5f))
                                    : new btBoxShape(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia;
        s->calculateLocalInertia(1, inertia);
        // With no motion state, the body takes its starting pose from m_startWorldTransform, which
        // must therefore be set before the body is constructed.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, s, inertia);
        Vector3 p = Spot3D(i);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        info.m_friction = 0.6f;
        auto* b = new btRigidBody(info);
        world.addRigidBody(b, 1, -1);
        shapes.push_back(s);
        bodies.push_back(b);
    }
    auto t0 = Clock::now();
    // The drag loop is inside the timed part, and its factor is 1 - 0.05 / 60, about 0.99917 a
    // step.
    for (int s = 0; s < kSteps; ++s) {
        // The same per-body drag the engine applies (angular drag 0.05).
        for (btRigidBody* b : bodies)
            if (b->isActive()) b->setAngularVelocity(b->getAngularVelocity() * (1 - kDt * 0.05f));
        // Zero substeps makes Bullet advance exactly once by kDt, with no time carried over
        // between calls.
        world.stepSimulation(kDt, 0);
    }
    auto t1 = Clock::now();
    // The world does not own bodies or shapes. Each body leaves the world before it is deleted,
    // and the shapes go last because the bodies point to them.
    for (btRigidBody* b : bodies) {
        world.removeRigidBody(b);
        delete b;
    }
    for (auto* s : shapes) delete s;
    world.removeCollisionObject(&floorObj);
    return Seconds(t0, t1);
}

// Runs the raw and the engine version once per iteration and reports their own clocks' sum as the
// iteration's time, which needs UseManualTime at registration. The counters are means: engine runs
// totalling 0.6 s and raw runs totalling 0.3 s over 3 iterations give 200 ms, 100 ms and a ratio
// of 2.
void Compare(benchmark::State& state, double (*engine)(), double (*raw)()) {
    double e = 0, r = 0;
    int n = 0;
    for (auto _ : state) {
        double re = raw();
        double en = engine();
        r += re;
        e += en;
        ++n;
        state.SetIterationTime(en + re);
    }
    state.counters["engine_ms"] = e / n * 1e3;
    state.counters["raw_ms"] = r / n * 1e3;
    state.counters["ratio"] = e / r;
}

void BM_Physics2D_500Bodies_600Steps(benchmark::State& state) { Compare(state, Engine2D, Raw2D); }
void BM_Physics3D_500Bodies_600Steps(benchmark::State& state) { Compare(state, Engine3D, Raw3D); }

// One frame of an idle scene: 50 static colliders (25 2D, 25 3D), nothing moving.
void BM_IdleScene50StaticColliders(benchmark::State& state) {
    World::Get().Reset();
    Time::setFixedDeltaTime(kDt);
    for (int i = 0; i < 25; ++i) {
        auto* a = GameObject::Create("static2d");
        a->transform()->setPosition({i * 2.0f, 0, 0});
        a->AddComponent<BoxCollider2D>();
        auto* b = GameObject::Create("static3d");
        b->transform()->setPosition({i * 2.0f, 0, 0});
        b->AddComponent<BoxCollider>();
    }
    // An untimed tick of zero length takes the first-frame work out of the loop.
    World::Get().Tick(0);
    for (auto _ : state) World::Get().Tick(kDt);
    World::Get().Reset();
}

// One frame of an idle level: 10 static triggers, each over 6 static pieces it touches or nearly
// touches (as a glass's catch zones among its walls, the ground and the supports), nothing moving.
void BM_IdleStaticTriggersAmongPieces(benchmark::State& state) {
    World::Get().Reset();
    Time::setFixedDeltaTime(kDt);
    for (int i = 0; i < 10; ++i) {
        // Groups stand 10 apart and reach only 1.45 to either side, so no zone meets another
        // group's pieces.
        float x = i * 10.0f;
        auto* zone = GameObject::Create("zone");
        zone->transform()->setPosition({x, 0, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->setSize({2, 2});
        box->setIsTrigger(true);
        zone->AddComponent<Listener>();
        for (int k = 0; k < 6; ++k) {
            auto* piece = GameObject::Create("piece");
            // The zone spans -1 to 1 on both axes and a piece is 0.4 by 0.2. Pieces 0 and 5, at x
            // offsets -1.25 and 1.25, miss its sides by 0.05; 1 and 3 straddle its top edge; 2 and
            // 4 lie inside it.
            piece->transform()->setPosition({x - 1.25f + k * 0.5f, k % 2 ? 1.05f : -0.9f, 0});
            piece->AddComponent<BoxCollider2D>()->setSize({0.4f, 0.2f});
        }
    }
    World::Get().Tick(0);
    for (auto _ : state) World::Get().Tick(kDt);
    World::Get().Reset();
}

// PHYSICS_BENCH_ITERATIONS lowers the pile runs, e.g. to 1 under callgrind.
int PileIterations() {
    const char* s = std::getenv("PHYSICS_BENCH_ITERATIONS");
    // atoi gives 0 for text that is not a number, so that, zero and negative values all fall back
    // to 3.
    int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 3;
}

}  // namespace

// PileIterations runs while this registration is initialised, before main, so the variable must be
// in the environment when the process starts.
BENCHMARK(BM_Physics2D_500Bodies_600Steps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(PileIterations());
BENCHMARK(BM_Physics3D_500Bodies_600Steps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(PileIterations());
// No manual time or fixed count here: the library times the loop itself and picks the number of
// iterations.
BENCHMARK(BM_IdleScene50StaticColliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleStaticTriggersAmongPieces)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
