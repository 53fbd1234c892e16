/*
 * Checks how routines wait, resume and end. A routine runs at once up to its first wait; after
 * that the Frames and Tick calls drive it, and its steps are recorded as frame numbers, journal
 * entries or an order list. The tests start routines by call or by name, keep the handle, and then
 * change the time scale, the active state or the routine itself. The frame counts rest on steps of
 * 0.1 s, so a change of that step shifts the expected numbers.
 */
#include "platform/core/tests/CoreTestSupport.h"

using namespace coretest;

namespace {

constexpr float kDt = 0.1f;  // whole tenths keep the arithmetic readable

struct Runner : Behaviour {
    std::vector<int> frames;  // frame numbers at which each step ran
    // Must be set before WaitsOnHandle is started, because that body runs straight away and reads
    // it.
    RoutineHandle inner;
    bool innerDone = false;

    Routine Scaled(float s) {
        co_await WaitForSeconds{s};
        frames.push_back(Time::frameCount());
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        frames.push_back(Time::frameCount());
    }
    Routine Loop() {
        // Has no end of its own; it runs until it is stopped or its object goes.
        for (;;) {
            frames.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
    Routine Named() {
        for (;;) {
            Note("named");
            co_await NextFrame{};
        }
    }
    Routine Child() {
        co_await WaitForSeconds{0.3f};
        innerDone = true;
        Note("child.done");
    }
    Routine WaitsOnNested() {
        // The nested routine belongs to this wait: when the outer one is stopped, the inner one
        // stops with it.
        co_await Child();
        Note("parent.after");
    }
    Routine WaitsOnHandle() {
        co_await inner;
        Note("waiter.after");
    }
    // Ties the text name to the member function, which is what starting by string and SendMessage
    // look up.
    void DeclareMethods(Methods& m) override { m.Add("Named", &Runner::Named); }
};

Runner* MakeRunner() {
    auto* g = GameObject::Create("r");
    auto* r = g->AddComponent<Runner>();
    // One frame passes first, so the runner has started before a test takes its frame number.
    Frames(1, kDt);
    return r;
}

struct ScaleCase {
    float scale;
    float wait;
    int framesUntilDone;  // after the frame it was started in
};

TEST(Routine, ScaledWaitFollowsTheTimeScale) {
    // Frames needed are the wait divided by 0.1 times the scale: 0.3 / 0.1 = 3, 0.4 / 0.2 = 2, 0.1
    // / 0.05 = 2. A wait of zero still takes one frame.
    const ScaleCase cases[] = {{1.0f, 0.3f, 3}, {2.0f, 0.4f, 2}, {0.5f, 0.1f, 2}, {1.0f, 0.0f, 1}};
    for (const auto& c : cases) {
        Time::setTimeScale(c.scale);
        Runner* r = MakeRunner();
        int start = Time::frameCount();
        r->StartRoutine(r->Scaled(c.wait));
        // More frames than the longest case needs, so a routine that resumed twice would show in
        // the size check.
        Frames(10, kDt);
        ASSERT_EQ(r->frames.size(), 1u) << "scale " << c.scale;
        EXPECT_EQ(r->frames[0] - start, c.framesUntilDone) << "scale " << c.scale << " wait " << c.wait;
        Destroy(r->gameObject());
    }
}

TEST(Routine, ScaledWaitNeverEndsAtScaleZeroButRealtimeWaitDoes) {
    Runner* r = MakeRunner();
    Time::setTimeScale(0.0f);
    int start = Time::frameCount();
    r->StartRoutine(r->Scaled(0.1f));
    r->StartRoutine(r->Realtime(0.3f));
    Frames(20, kDt);
    // Just the realtime wait has ended, after 0.3 / 0.1 = 3 frames; the scaled one gained no time
    // in twenty.
    ASSERT_EQ(r->frames.size(), 1u);
    EXPECT_EQ(r->frames[0] - start, 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), kDt, 1e-6);
    Time::setTimeScale(1.0f);
    Frames(2, kDt);
    EXPECT_EQ(r->frames.size(), 2u);  // the scaled wait resumes once time moves again
}

TEST(Routine, ZeroWaitAndNextFrameLandOnTheNextFrame) {
    Runner* r = MakeRunner();
    int start = Time::frameCount();
    r->StartRoutine(r->Loop());
    EXPECT_EQ(r->frames, (std::vector<int>{start}));  // runs synchronously up to its first wait
    r->StartRoutine(r->Scaled(0.0f));
    EXPECT_EQ(r->frames.size(), 1u);
    Frames(2, kDt);
    // The loop adds one entry at the start and one in each of the two frames; the zero wait adds
    // the second start + 1.
    EXPECT_EQ(r->frames, (std::vector<int>{start, start + 1, start + 1, start + 2}));
}

TEST(Routine, DeactivatingOrDestroyingEndsRoutinesDisablingDoesNot) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->Loop());
    r->setEnabled(false);
    Frames(2, kDt);
    EXPECT_TRUE(h.running());
    // One step when started plus one in each of two frames, although the component was disabled.
    EXPECT_EQ(r->frames.size(), 3u);
    r->setEnabled(true);

    r->gameObject()->SetActive(false);
    // Checked without a frame in between: deactivation ends routines at once, whereas the Destroy
    // below needs the frame to finish.
    EXPECT_FALSE(h.running());
    size_t n = r->frames.size();
    r->gameObject()->SetActive(true);  // reactivation does not bring it back
    Frames(2, kDt);
    EXPECT_EQ(r->frames.size(), n);

    RoutineHandle h2 = r->StartRoutine(r->Loop());
    EXPECT_TRUE(h2.running());
    Destroy(r->gameObject());
    Frames(1, kDt);
    EXPECT_FALSE(h2.running());

    // Starting on an inactive object is refused with a log line.
    LogCapture log;
    auto* off = GameObject::Create("off");
    auto* r2 = off->AddComponent<Runner>();
    off->SetActive(false);
    // A refused start gives a handle that tests as false.
    EXPECT_FALSE(r2->StartRoutine(r2->Loop()));
    EXPECT_TRUE(log.Contains("could not start"));
}

TEST(Routine, DeactivatingAParentEndsRoutinesOfChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Loop());
    // The child's own flag stays on; losing its active state through the parent is enough to end
    // the routine.
    parent->SetActive(false);
    EXPECT_FALSE(h.running());
}

TEST(Routine, WaitingOnANestedRoutineAndOnAHandle) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->WaitsOnNested());
    // The child waits 0.3 s, so after two frames of 0.1 s nothing may have happened yet.
    Frames(2, kDt);
    EXPECT_EQ(CountOf("parent.after"), 0);
    Frames(1, kDt);
    // The waiter goes on in the same frame the child ends.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.done", "parent.after"}));

    Journal().clear();
    r->inner = r->StartRoutine(r->Child());
    RoutineHandle w = r->StartRoutine(r->WaitsOnHandle());
    Frames(3, kDt);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.done", "waiter.after"}));
    EXPECT_FALSE(w.running());

    // Waiting on a routine that has already ended goes straight on.
    Journal().clear();
    // inner still holds the finished handle from above. No frame is run, so the entry must come
    // from the start call itself.
    r->StartRoutine(r->WaitsOnHandle());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"waiter.after"}));
}

TEST(Routine, StoppingTheParentStopsItsNestedRoutine) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->WaitsOnNested());
    r->StopRoutine(h);
    // Five frames outlast the child's 0.3 s, so a child left running would have set its flag.
    Frames(5, kDt);
    EXPECT_FALSE(r->innerDone);
    EXPECT_TRUE(Journal().empty());
}

TEST(Routine, StopByHandleByNameAndAll) {
    Runner* r = MakeRunner();
    RoutineHandle a = r->StartRoutine(r->Loop());
    RoutineHandle b = r->StartRoutine("Named");
    RoutineHandle c = r->StartRoutine("Named");
    ASSERT_TRUE(a && b && c);
    r->StopRoutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    Frames(1, kDt);
    // Two entries from the two starts and two from the frame that followed.
    EXPECT_EQ(CountOf("named"), 4);
    r->StopRoutine("Named");  // every routine of that name
    EXPECT_FALSE(b.running());
    EXPECT_FALSE(c.running());
    Frames(1, kDt);
    EXPECT_EQ(CountOf("named"), 4);

    RoutineHandle d = r->StartRoutine(r->Loop());
    RoutineHandle e = r->StartRoutine("Named");
    r->StopAllRoutines();
    EXPECT_FALSE(d.running());
    EXPECT_FALSE(e.running());

    // A name that is not a routine is logged and starts nothing; a routine started by name through
    // the method table (Invoke, SendMessage) can be stopped by that name too.
    LogCapture log;
    EXPECT_FALSE(r->StartRoutine("Missing"));
    EXPECT_TRUE(log.Contains("Missing"));
    // No handle comes back from this call, so the name is the way left to stop the routine.
    r->gameObject()->SendMessage("Named");
    Frames(1, kDt);
    int before = CountOf("named");
    r->StopRoutine("Named");
    Frames(1, kDt);
    EXPECT_EQ(CountOf("named"), before);
}

struct SelfStopper : Behaviour {
    int steps = 0;
    Routine Body() {
        for (;;) {
            // Stopping is an ordinary call that returns here, so the body goes on to the co_await
            // and is not resumed after it. The routine's state must therefore outlive the call.
            if (++steps == 3) StopAllRoutines();
            co_await NextFrame{};
        }
    }
};

TEST(Routine, ARoutineCanStopItself) {
    auto* g = GameObject::Create("g");
    auto* s = g->AddComponent<SelfStopper>();
    RoutineHandle h = s->StartRoutine(s->Body());
    Frames(5, kDt);
    // One step at the start and one in each of the first two frames; the other three frames add
    // nothing.
    EXPECT_EQ(s->steps, 3);
    EXPECT_FALSE(h.running());
}

struct Stepper : Behaviour {
    std::vector<std::string> order;
    void FixedUpdate() override { order.push_back("fixed"); }
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        order.push_back("r.fixed");
    }
    Routine End() {
        co_await WaitForEndOfFrame{};
        order.push_back("r.end");
    }
    Routine Frame() {
        co_await NextFrame{};
        order.push_back("r.frame");
    }
};

TEST(Routine, WaitsLandInTheirPhaseOfTheFrame) {
    auto* g = GameObject::Create("g");
    auto* s = g->AddComponent<Stepper>();
    World::Get().Tick(0.02f);
    // Started in an order unlike the expected one, with End before Frame, so that the phase and
    // not the order of starting decides.
    s->StartRoutine(s->Fixed());
    s->StartRoutine(s->End());
    s->StartRoutine(s->Frame());
    // Clears what the earlier tick recorded. The routines have just reached their first waits and
    // added nothing so far.
    s->order.clear();
    World::Get().Tick(0.02f);
    // Each routine resumes after the behaviour's own method of that phase; the end-of-frame wait
    // comes after LateUpdate.
    EXPECT_EQ(s->order, (std::vector<std::string>{"fixed", "r.fixed", "update", "r.frame", "late", "r.end"}));
}

}  // namespace
