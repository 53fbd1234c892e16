/*
 * Tests the engine's clocks, the Event class, the random generator and the math helpers. The clock
 * tests drive the world with chosen frame lengths and compare the totals with sums worked out by
 * hand, the random tests rely on a fixed seed to be repeatable, and the math tests use small known
 * values. Time settings and the random state are global, so the order of setting and measuring
 * matters within a test.
 */
#include "platform/core/tests/CoreTestSupport.h"

#include <set>

using namespace coretest;

namespace {

// ---- time ----

struct StepCounter : Behaviour {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside FixedUpdate, deltaTime gives the fixed step and not the frame's length.
        fixedDelta = Time::deltaTime();
    }
};

TEST(Time, ScaledAndUnscaledClocks) {
    GameObject::Create("g");
    Time::setTimeScale(0.5f);
    // Four frames of 0.1 s at half speed: 0.2 s scaled, 0.4 s unscaled.
    Frames(4, 0.1f);
    EXPECT_NEAR(Time::time(), 0.2f, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-5);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_EQ(Time::frameCount(), 4);
    // A frame longer than the maximum counts as the maximum in scaled time.
    Time::setTimeScale(1.0f);
    World::Get().Tick(2.0f);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6);
    // Bad values are refused with a log line and change nothing.
    LogCapture log;
    Time::setTimeScale(-1.0f);
    Time::setFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Time, FixedStepsFollowTheStepSetAtRunTime) {
    auto* s = GameObject::Create("g")->AddComponent<StepCounter>();
    Frames(10, 0.1f);  // 1 s of 0.02 steps
    EXPECT_EQ(s->fixed, 50);
    EXPECT_NEAR(s->fixedDelta, 0.02f, 1e-6);
    Time::setFixedDeltaTime(0.05f);
    s->fixed = 0;
    Frames(10, 0.1f);
    EXPECT_EQ(s->fixed, 20);
    EXPECT_NEAR(s->fixedDelta, 0.05f, 1e-6);
    // At time scale 0 there are no fixed steps.
    Time::setTimeScale(0.0f);
    s->fixed = 0;
    Frames(10, 0.1f);
    EXPECT_EQ(s->fixed, 0);
}

TEST(Time, CatchUpIsCapped) {
    auto* s = GameObject::Create("g")->AddComponent<StepCounter>();
    Time::setFixedDeltaTime(0.001f);
    World::Get().Tick(0.3f);  // 300 steps due
    EXPECT_GT(s->fixed, 0);
    // At most 20 of the 300 due steps run in one frame.
    EXPECT_LE(s->fixed, 20);
    int first = s->fixed;
    World::Get().Tick(0.001f);  // the backlog was dropped, not carried over
    // This tick is worth one step of 0.001; a backlog carried over would have added many more.
    EXPECT_LE(s->fixed - first, 2);
}

// ---- events ----

TEST(Event, SubscribeAndUnsubscribeWhileRaising) {
    Event<int> e;
    std::vector<std::string> calls;
    uint64_t second = 0, late = 0;
    // The lambda captures the ids by reference because second and late get their values only
    // later, before or during the first raise.
    uint64_t first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.Unsubscribe(second);  // another one, not yet called
        if (!late) late = e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    // Declared before it is assigned so the handler can capture it and remove itself while it
    // runs.
    uint64_t self = 0;
    self = e.Subscribe([&](int v) {
        calls.push_back("self" + std::to_string(v));
        e.Unsubscribe(self);
    });
    EXPECT_EQ(e.count(), 3u);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "self1"}));  // the new one waits for the next raise
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));
    e.Unsubscribe(first);
    e.Unsubscribe(9999);  // unknown: nothing
    EXPECT_EQ(e.count(), 1u);
    e.Clear();
    EXPECT_TRUE(e.empty());
}

TEST(Event, SubscriberWhoseOwnerIsGoneIsSkippedAndDropped) {
    static Event<> e;
    int hits = 0;
    auto* g = GameObject::Create("owner");
    auto* p = AddProbe(g, "p");
    e.Subscribe([&] { ++hits; }, p);
    e.Subscribe([&] { hits += 10; });
    e.Invoke();
    EXPECT_EQ(hits, 11);
    Destroy(g);
    Frames(1);
    // The owned subscription no longer counts, even before the next raise; that raise then adds
    // only 10 to the 11.
    EXPECT_EQ(e.count(), 1u);
    e.Invoke();
    EXPECT_EQ(hits, 21);
}

// ---- random ----

TEST(Random, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(Random::Range(0.0f, 100.0f) + static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), a);
    Random::InitState(43);
    EXPECT_NE(draw(), a);
}

TEST(Random, Ranges) {
    Random::InitState(7);
    struct IntCase {
        int lo, hi;
        std::set<int> allowed;
    };
    const IntCase cases[] = {
        {0, 3, {0, 1, 2}},  // max excluded
        {-2, 0, {-2, -1}},
        {5, 5, {5}},     // empty range: min
        {3, 1, {2, 3}},  // reversed: (max, min]
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // 400 draws over at most three values all but surely hit each one, so comparing sets
        // checks both that nothing falls outside and that nothing is missed.
        for (int i = 0; i < 400; ++i) seen.insert(Random::Range(c.lo, c.hi));
        EXPECT_EQ(seen, c.allowed) << c.lo << ".." << c.hi;
    }
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // With 200000 even draws about 200 fall below 0.001 and as many above 0.999, so both ends must
    // be reached.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_FLOAT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

// ---- math ----

TEST(Math, EulerAppliesZThenXThenY) {
    // Turning about Y first would take forward to (1, 0, 0), which the X turn leaves alone, so the
    // result tells the two orders apart.
    const Vector3 v(0, 0, 1);
    Quaternion q = Quat::Euler(90, 90, 0);
    // X by 90 turns forward to down; then Y by 90 leaves down alone.
    EXPECT_TRUE(Vec::Equal(q * v, Vector3(0, -1, 0)));
    // The rightmost factor acts first: Z by 10, then X by 20, then Y by 30.
    Quaternion manual = Quat::AngleAxis(30, Vector3(0, 1, 0)) * Quat::AngleAxis(20, Vector3(1, 0, 0)) *
                        Quat::AngleAxis(10, Vector3(0, 0, 1));
    EXPECT_LT(Quat::Angle(Quat::Euler(20, 30, 10), manual), 1e-3f);
}

TEST(Math, EulerRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},   {80, 0, 0},  {300, 45, 10}, {0, 270, 0},
                             {45, 180, 90}, {30, 350, 359}, {89, 10, 0}, {0, 0, 180}};
    for (const Vector3& e : cases) {
        Quaternion q = Quat::Euler(e);
        Vector3 back = Quat::ToEuler(q);
        EXPECT_LT(Quat::Angle(Quat::Euler(back), q), 1e-2f) << e.x << " " << e.y << " " << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // With x inside (-90, 90) the same three angles come back.
        if (e.x < 89.5f || e.x > 270.5f) {
            // DeltaAngle takes the short way round, so 359.999 and 0 count as close.
            for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(Mathf::DeltaAngle(back[i], e[i])), 1e-2f) << i;
        }
    }
    auto* g = GameObject::Create("g");
    g->transform()->setEulerAngles(Vector3(10, 20, 30));
    Vector3 e = g->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Math, Helpers) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The factor is held to 1, so 2 gives the end value and not 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    float vel = 0;
    float x = 0;
    // vel carries the speed from call to call. 200 steps of 1/60 s are about 3.3 s, eleven times
    // the 0.3 s smoothing time, so x has settled.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 5.0f, vel, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(x, 5.0f, 1e-2);
}

}  // namespace
