/*
 * Checks delayed calls and object destruction by running whole ticks and looking at the frame in
 * which each effect shows. The Invoke tests step by 0.1, so due times map directly to frame
 * numbers, which Caller records. The Destroy tests read the callback journal for order and Ref
 * handles for lifetime. Both depend on a fresh clock and journal in each test.
 */
#include "platform/core/tests/CoreTestSupport.h"

using namespace coretest;

namespace {

constexpr float kDt = 0.1f;

struct Caller : Behaviour {
    int pings = 0, pongs = 0;
    std::vector<int> pingFrames;
    void Ping() {
        ++pings;
        pingFrames.push_back(Time::frameCount());
    }
    void Pong() { ++pongs; }
    void Takes(int) {}
    // Invoke finds methods by these names. Takes is declared with a parameter so that a call
    // without an argument can be seen to fail.
    void DeclareMethods(Methods& m) override {
        m.Add("Ping", &Caller::Ping);
        m.Add("Pong", &Caller::Pong);
        m.Add("Takes", &Caller::Takes);
    }
};

Caller* MakeCaller() {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    Frames(1, kDt);  // time 0.1, frame 1
    return c;
}

TEST(Invoke, DelayedCallFiresOnceAfterScaledDelay) {
    Caller* c = MakeCaller();
    // Called at time 0.1, so it is due at 0.4: frames 2 and 3 pass without a call and frame 4
    // makes it.
    c->Invoke("Ping", 0.3f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    EXPECT_FALSE(c->IsInvoking("Pong"));
    Frames(2, kDt);
    EXPECT_EQ(c->pings, 0);
    Frames(1, kDt);
    EXPECT_EQ(c->pingFrames, (std::vector<int>{4}));
    EXPECT_FALSE(c->IsInvoking("Ping"));
    Frames(5, kDt);
    EXPECT_EQ(c->pings, 1);
}

TEST(Invoke, ManyPendingCallsOfOneNameAllFireAndCancelByNameStopsThemAll) {
    Caller* c = MakeCaller();
    // Due at 0.2, 0.3, 0.3 and 0.6. The next two ticks are frames 2 and 3, so three calls are made
    // and the last is left to be cancelled.
    for (float d : {0.1f, 0.2f, 0.2f, 0.5f}) c->Invoke("Ping", d);
    c->Invoke("Pong", 0.5f);
    Frames(2, kDt);
    EXPECT_EQ(c->pingFrames, (std::vector<int>{2, 3, 3}));
    EXPECT_TRUE(c->IsInvoking("Ping"));
    c->CancelInvoke("Ping");
    EXPECT_FALSE(c->IsInvoking("Ping"));
    EXPECT_TRUE(c->IsInvoking("Pong"));
    EXPECT_TRUE(c->IsInvoking());
    // Frames 4 to 8, which pass 0.6: Pong fires there, while the cancelled Ping does not.
    Frames(5, kDt);
    EXPECT_EQ(c->pings, 3);
    EXPECT_EQ(c->pongs, 1);
    EXPECT_FALSE(c->IsInvoking());
}

TEST(Invoke, RepeatingUntilCancelledAndCancelAll) {
    Caller* c = MakeCaller();
    c->InvokeRepeating("Ping", 0.2f, 0.3f);
    Frames(8, kDt);  // fires at 0.3, 0.6, 0.9 (frames 3, 6, 9)
    EXPECT_EQ(c->pingFrames, (std::vector<int>{3, 6, 9}));
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // Due at 1.9, well within the 20 frames below, so a count of zero shows that the cancel
    // without a name reached it.
    c->Invoke("Pong", 1.0f);
    c->CancelInvoke();
    Frames(20, kDt);
    EXPECT_EQ(c->pings, 3);
    EXPECT_EQ(c->pongs, 0);
}

TEST(Invoke, MissingMethodIsLoggedAndNothingIsPending) {
    Caller* c = MakeCaller();
    LogCapture log;
    c->Invoke("Nope", 0.1f);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_FALSE(c->IsInvoking("Nope"));
    c->InvokeRepeating("Ping", 0.0f, 0.0f);  // no rate: once
    Frames(3, kDt);
    EXPECT_EQ(c->pings, 1);
    // The name is found, so an entry is made and no warning comes yet. The warning comes from
    // FireInvokes in the next tick.
    c->Invoke("Takes", 0.0f);  // needs an argument: logged, nothing happens
    Frames(1, kDt);
    EXPECT_TRUE(log.Contains("Takes"));
}

TEST(Invoke, FiresOnDisabledComponentButNotAfterDestroy) {
    Caller* c = MakeCaller();
    // FireInvokes asks whether the target is dead or about to be destroyed, not whether it is
    // enabled.
    c->setEnabled(false);
    c->Invoke("Ping", 0.1f);
    Frames(1, kDt);
    EXPECT_EQ(c->pings, 1);
    // Due at 0.4, but the object is deleted at the end of the next tick, at 0.3, so the entry
    // loses its target first.
    c->Invoke("Ping", 0.2f);
    Ref<Caller> ref(c);
    Destroy(c->gameObject());
    Frames(5, kDt);
    EXPECT_FALSE(ref);
}

// ---- destroy ----

TEST(Destroy, LookupsSkipAtOnceAndHandlesReadEmptyAfterTheFrame) {
    auto* g = GameObject::Create("victim");
    g->setTag("Enemy");
    auto* child = GameObject::Create("kid", g->transform());
    auto* p = AddProbe(g, "v");
    Ref<GameObject> rg(g), rc(child);
    Ref<Probe> rp(p);
    Frames(1);
    Destroy(g);
    EXPECT_TRUE(rg && rc && rp);  // still there for the rest of the frame
    EXPECT_TRUE(rg.pendingDestroy());
    EXPECT_TRUE(rc.pendingDestroy());
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    EXPECT_EQ(GameObject::Find("kid"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    Frames(1);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    EXPECT_EQ(rg, nullptr);
    // The one Update comes from the tick before Destroy. In the next tick the pending flag holds
    // it back, and the object is deleted at the end.
    EXPECT_EQ(CountOf("v.Update"), 1);  // none in the frame after Destroy
    EXPECT_TRUE(IndexOf("v.OnDisable") < IndexOf("v.OnDestroy"));
    // Destroying what is gone or missing does nothing.
    Destroy(rg);
    Destroy(static_cast<Object*>(nullptr));
    Frames(1);
}

TEST(Destroy, DestroyedInUpdateSkipsLaterPhasesOfTheFrame) {
    auto* a = GameObject::Create("a");
    AddProbe(a, "a");
    Frames(1);
    Journal().clear();
    // Called between two ticks, so the whole next tick sees the object as pending: its update
    // passes skip it, and the end of that tick calls OnDestroy.
    Destroy(a);
    Frames(1);
    EXPECT_EQ(CountOf("a.Update"), 0);
    EXPECT_EQ(CountOf("a.LateUpdate"), 0);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
}

TEST(Destroy, DelayedDestroyUsesScaledTime) {
    auto* g = GameObject::Create("g");
    Ref<GameObject> r(g);
    Frames(1, kDt);
    // Due at 0.4. Two ticks reach 0.3, five more at time scale 0 leave the clock there, and a
    // single tick at normal scale reaches the due time.
    Destroy(g, 0.3f);
    Frames(2, kDt);
    EXPECT_TRUE(r);
    EXPECT_FALSE(r.pendingDestroy());
    EXPECT_EQ(GameObject::Find("g"), g);
    Time::setTimeScale(0.0f);
    Frames(5, kDt);
    EXPECT_TRUE(r);
    Time::setTimeScale(1.0f);
    Frames(1, kDt);
    EXPECT_FALSE(r);
}

TEST(Destroy, ComponentOnItsOwn) {
    auto* g = GameObject::Create("g");
    auto* p = AddProbe(g, "p");
    auto* q = AddProbe(g, "q");
    Frames(1);
    Destroy(p);
    Frames(1);
    // Only p is taken from the object's component list. The object and q are not part of the
    // teardown.
    EXPECT_EQ(g->GetComponents<Probe>(), (std::vector<Probe*>{q}));
    EXPECT_EQ(CountOf("p.OnDestroy"), 1);
    EXPECT_EQ(CountOf("q.OnDestroy"), 0);
    EXPECT_TRUE(GameObject::Find("g"));
    // The transform cannot go on its own.
    LogCapture log;
    Destroy(g->transform());
    Frames(1);
    EXPECT_TRUE(GameObject::Find("g"));
    EXPECT_TRUE(log.Contains("transform"));
}

// OnDestroy that destroys another object, adds a component, or instantiates.
struct Chain : Behaviour {
    // A handle instead of a plain pointer, since the target may be deleted before this OnDestroy
    // runs.
    Ref<GameObject> next;
    bool addOnDestroy = false;
    void OnDestroy() override {
        Note(name() + ".OnDestroy");
        if (next) Destroy(next);
        if (addOnDestroy) gameObject()->AddComponent<Probe>("late");
    }
};

// The chain takes three rounds of ProcessDestroys within one tick. The probe added by c's
// OnDestroy wakes at once, as no build is open, and is torn down in the same pass. It has no Start
// entry, because RunStarts does not run in between.
TEST(Destroy, DestroyInsideOnDestroyRunsInTheSameFrame) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Chain>()->next = c;
    auto* cc = c->AddComponent<Chain>();
    cc->next = a;  // a cycle: a is already going
    cc->addOnDestroy = true;
    Ref<GameObject> ra(a), rb(b), rc(c);
    Frames(1);
    Destroy(a);
    Frames(1);
    EXPECT_FALSE(ra || rb || rc);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy", "late.Awake",
                                                   "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
    Frames(2);  // nothing dangling in the frame lists
}

TEST(Destroy, InstantiateOfAnObjectPendingDestructionCopiesItWhole) {
    auto* g = GameObject::Create("orig");
    AddProbe(g, "o");
    auto* kid = GameObject::Create("kid", g->transform());
    auto* gone = GameObject::Create("goneKid", g->transform());
    Frames(1);
    // Destroyed by itself before its parent, so it carries destroyRequested. The other child gets
    // only the pending flag from its parent, and that difference decides which of them the copy
    // contains.
    Destroy(gone);
    Destroy(g);
    GameObject* copy = Instantiate(g);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isPendingDestroy());
    EXPECT_TRUE(copy->GetComponent<Probe>());
    EXPECT_TRUE(copy->transform()->Find("kid"));
    EXPECT_FALSE(copy->transform()->Find("goneKid"));  // destroyed on its own: left out
    (void)kid;
    Ref<GameObject> rc(copy);
    // This tick deletes the original. The copy must outlive it, so it may not share the original's
    // pending state.
    Frames(1);
    EXPECT_TRUE(rc);
    EXPECT_EQ(GameObject::Find("orig(Clone)"), copy);
    EXPECT_EQ(GameObject::Find("orig"), nullptr);
}

}  // namespace
