/*
 * Checks when the engine calls Awake, OnEnable, Start, the update phases, OnDisable and OnDestroy,
 * and in what order. Objects are built in a registered scene or directly; probes and small
 * behaviours write entries to the shared Journal or keep their own counters, and the tests compare
 * those. Waking and activation act at once, while Start, updates and destruction need a frame, so
 * the place of each Frames or Tick call decides what the journal may hold. Some tests clear it
 * midway to judge just the next stretch.
 */
#include "platform/core/tests/CoreTestSupport.h"

using namespace coretest;

namespace {

// A missing entry gives a negative index and makes the result false, so a passing order check also
// proves that both entries were written.
bool Before(const std::string& a, const std::string& b) {
    long ia = IndexOf(a), ib = IndexOf(b);
    return ia >= 0 && ib >= 0 && ia < ib;
}

TEST(Lifecycle, SceneAwakesAllBeforeStartsAndStartsBeforeFirstStep) {
    SceneManager::Register("S", [] {
        auto* a = GameObject::Create("a");
        AddProbe(a, "a");
        auto* b = GameObject::Create("b", a->transform());
        AddProbe(b, "b");
        AddProbe(GameObject::Create("c"), "c");
    });
    ASSERT_TRUE(SceneManager::LoadImmediately("S"));
    // Awake and OnEnable happen during the load; nothing has started yet.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    World::Get().Tick(0.05f);  // long enough for two fixed steps
    // Each id is paired with all three, itself included: a Start must precede the first step of
    // the other objects too, not just that of its own.
    for (const char* id : {"a", "b", "c"}) {
        for (const char* other : {"a", "b", "c"}) {
            EXPECT_TRUE(Before(std::string(id) + ".Start", std::string(other) + ".FixedUpdate")) << id << other;
            EXPECT_TRUE(Before(std::string(id) + ".Start", std::string(other) + ".Update")) << id << other;
        }
    }
    // Two steps out of 0.05 s hold for a fixed step above a third and up to half of that time;
    // another step length would change this count.
    EXPECT_EQ(CountOf("a.FixedUpdate"), 2);
    EXPECT_EQ(CountOf("a.Start"), 1);
    EXPECT_TRUE(Before("a.Update", "a.LateUpdate"));
}

struct Spawner : Behaviour {
    bool spawned = false;
    std::vector<std::string> seenInsideInstantiate;
    Ref<GameObject> made;
    void Update() override {
        // Spawns once. Without this guard the second frame would make another clone and the
        // t.Awake count at the end would be 2.
        if (spawned) return;
        spawned = true;
        GameObject* t = Templates::Get("Prefab/Thing");
        made = Instantiate(t, Vector3(1, 0, 0), Quat::identity);
        // A copy is taken because the journal keeps growing. The host has no probe, so the
        // snapshot holds just what the clone wrote.
        seenInsideInstantiate = Journal();  // what happened synchronously
        // Marks the return from Instantiate, so the test can show that the clone's Start comes
        // after it.
        Note("spawner.afterInstantiate");
    }
};

TEST(Lifecycle, InstantiatedMidFrameWakesInsideInstantiateAndStartsBeforeItsFirstUpdate) {
    Templates::Register("Prefab/Thing", [] {
        auto* g = GameObject::Create("Thing");
        AddProbe(g, "t");
        return g;
    });
    auto* host = GameObject::Create("host");
    auto* sp = host->AddComponent<Spawner>();
    // The clone is made during this frame's Update and gets neither Start nor Update in it; both
    // wait for the next frame.
    Frames(1);
    ASSERT_TRUE(sp->made);
    EXPECT_EQ(sp->seenInsideInstantiate, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(CountOf("t.Start"), 0);
    EXPECT_EQ(CountOf("t.Update"), 0);
    Frames(1);
    EXPECT_TRUE(Before("t.Start", "t.Update"));
    EXPECT_TRUE(Before("spawner.afterInstantiate", "t.Start"));
    EXPECT_EQ(sp->made->name(), "Thing(Clone)");
    // The template itself never runs anything.
    EXPECT_EQ(CountOf("t.Awake"), 1);
}

// Looks at its children as it wakes, as a screen does that gathers its elements.
struct ChildCounter : Behaviour {
    std::vector<size_t> found;
    // Adds one number per enable. The count includes the component itself, and false leaves out
    // inactive objects, so the result depends on the active state already being up to date when
    // OnEnable runs.
    void OnEnable() override { found.push_back(GetComponentsInChildren<ChildCounter>(false).size()); }
};

TEST(Lifecycle, AnActivatedObjectSeesItsActiveChildrenAsActiveWhenItWakes) {
    auto* screen = GameObject::Create("screen");
    // Turned off before the component is added; on an active object it would wake at once and
    // record a count before the children exist.
    screen->SetActive(false);
    auto* counter = screen->AddComponent<ChildCounter>();
    auto* shown = GameObject::Create("shown", screen->transform());
    shown->AddComponent<ChildCounter>();
    auto* hidden = GameObject::Create("hidden", screen->transform());
    hidden->SetActive(false);
    hidden->AddComponent<ChildCounter>();
    screen->SetActive(true);
    // Itself and the active child; the child that is off itself stays out, and wakes with nothing.
    EXPECT_EQ(counter->found, (std::vector<size_t>{2}));
    // A leaf finds just itself.
    EXPECT_EQ(shown->GetComponent<ChildCounter>()->found, (std::vector<size_t>{1}));
    EXPECT_TRUE(hidden->GetComponent<ChildCounter>()->found.empty());
    // A second cycle must count afresh and append another 2, which shows the child's state is
    // restored before the parent's OnEnable each time.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(counter->found, (std::vector<size_t>{2, 2}));
}

TEST(Lifecycle, InactiveObjectsWakeOnlyWhenFirstActivated) {
    SceneManager::Register("S", [] {
        auto* off = GameObject::Create("off");
        off->SetActive(false);
        AddProbe(off, "off");
        auto* child = GameObject::Create("child", off->transform());
        AddProbe(child, "child");  // active itself, but under an inactive parent
    });
    SceneManager::LoadImmediately("S");
    Frames(3);
    EXPECT_TRUE(Journal().empty());

    // Found through its path even while inactive, then woken by activation.
    GameObject* off = nullptr;
    // Walks the world's object list because GameObject::Find skips inactive objects.
    for (GameObject* g : World::Get().Objects())
        if (g->name() == "off") off = g;
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->transform()->Find("child")->gameObject()->activeInHierarchy());
    off->SetActive(true);
    // Activation wakes the whole subtree before SetActive returns, the parent's component before
    // the child's.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"off.Awake", "off.OnEnable", "child.Awake", "child.OnEnable"}));
    Journal().clear();
    Frames(1);
    EXPECT_TRUE(Before("off.Start", "off.Update"));
    EXPECT_TRUE(Before("child.Start", "child.Update"));

    // Deactivating and reactivating does not wake again.
    Journal().clear();
    off->SetActive(false);
    off->SetActive(true);
    // The frame gives a wrongly repeated Start the chance to appear before the counts are taken.
    Frames(1);
    EXPECT_EQ(CountOf("off.Awake"), 0);
    EXPECT_EQ(CountOf("off.Start"), 0);
    EXPECT_EQ(CountOf("off.OnDisable"), 1);
    EXPECT_EQ(CountOf("off.OnEnable"), 1);
    // The child's own flag never changed; it is disabled because its parent went inactive.
    EXPECT_EQ(CountOf("child.OnDisable"), 1);
}

TEST(Lifecycle, DisabledComponentWakesButGetsNoStartOrUpdateUntilEnabled) {
    SceneManager::Register("S", [] {
        auto* g = GameObject::Create("g");
        // This works because waking is held back until the build ends. Outside a build the probe
        // would already have logged p.OnEnable before it was switched off.
        AddProbe(g, "p")->setEnabled(false);
    });
    SceneManager::LoadImmediately("S");
    Frames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake"}));
    Probe* p = GameObject::Find("g")->GetComponent<Probe>();
    p->setEnabled(true);
    // No frame lies between the switch and this check: setEnabled calls OnEnable and OnDisable
    // directly.
    EXPECT_EQ(Journal().back(), "p.OnEnable");
    Frames(1);
    EXPECT_TRUE(Before("p.Start", "p.Update"));
    p->setEnabled(false);
    EXPECT_EQ(Journal().back(), "p.OnDisable");
    int updates = CountOf("p.Update");
    Frames(2);
    EXPECT_EQ(CountOf("p.Update"), updates);
    EXPECT_EQ(CountOf("p.Start"), 1);
}

// Execution order per class, then creation order.
template <int Order, char Name>
struct Ordered : Behaviour {
    // Lower values run first, so -5 comes before 0 and 0 before 10.
    int executionOrder() const override { return Order; }
    // Name is a char, so it is added to a std::string; added to a bare literal it would move the
    // pointer instead.
    void Awake() override { Note(std::string("awake.") + Name); }
    void Start() override { Note(std::string("start.") + Name); }
    void Update() override { Note(std::string("update.") + Name); }
};

TEST(Lifecycle, PhasesRunByClassOrderThenCreationOrder) {
    // By order value and then by creation this sorts to c and e (-5), a and d (0), b (10), which
    // differs from the order of creation.
    SceneManager::Register("S", [] {
        GameObject::Create("1")->AddComponent<Ordered<0, 'a'>>();
        GameObject::Create("2")->AddComponent<Ordered<10, 'b'>>();
        GameObject::Create("3")->AddComponent<Ordered<-5, 'c'>>();
        GameObject::Create("4")->AddComponent<Ordered<0, 'd'>>();
        GameObject::Create("5")->AddComponent<Ordered<-5, 'e'>>();
    });
    SceneManager::LoadImmediately("S");
    Frames(1);
    // A component added at run time joins its class's place in the order.
    GameObject::Create("6")->AddComponent<Ordered<-5, 'f'>>();
    // Cleared after the sixth object is made, since that one wakes at once and awake.f would
    // otherwise lead the list.
    Journal().clear();
    Frames(2);
    // One start for the newcomer, then two frames of six updates. f was created last, so it
    // follows c and e but still runs ahead of a.
    std::vector<std::string> expected{"start.f",  "update.c", "update.e", "update.f", "update.a",
                                      "update.d", "update.b", "update.c", "update.e", "update.f",
                                      "update.a", "update.d", "update.b"};
    EXPECT_EQ(Journal(), expected);
}

TEST(Lifecycle, AwakeOrderInALoadFollowsClassOrder) {
    SceneManager::Register("S", [] {
        GameObject::Create("1")->AddComponent<Ordered<0, 'a'>>();
        GameObject::Create("2")->AddComponent<Ordered<-5, 'c'>>();
    });
    SceneManager::LoadImmediately("S");
    Frames(1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"awake.c", "awake.a", "start.c", "start.a", "update.c", "update.a"}));
}

// Changing the active flag from inside OnEnable / OnDisable leaves a consistent state.
struct Flipper : Behaviour {
    int mode = 0;  // 1: turn the object off again in OnEnable, 2: back on in OnDisable
    int enables = 0, disables = 0;
    void OnEnable() override {
        ++enables;
        if (mode == 1) {
            // Cleared before the flip so that it happens once; left set, each later enable would
            // turn the object off again.
            mode = 0;
            gameObject()->SetActive(false);
        }
    }
    void OnDisable() override {
        ++disables;
        if (mode == 2) {
            mode = 0;
            gameObject()->SetActive(true);
        }
    }
};
// Enables minus disables is 1 while the component is enabled and 0 while it is not, however many
// times it was switched.
struct Counter : Behaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(Lifecycle, SetActiveOffInsideOnEnableLeavesEverythingDisabled) {
    auto* g = GameObject::Create("g");
    // Added before the other component, so the flip comes while the activation is still under way.
    auto* f = g->AddComponent<Flipper>();
    auto* c = g->AddComponent<Counter>();
    auto* child = GameObject::Create("child", g->transform());
    auto* cc = child->AddComponent<Counter>();
    // Switched off first so that the flip meets a real activation. The components here have one
    // enable and one disable each by now.
    g->SetActive(false);
    f->mode = 1;
    g->SetActive(true);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());
    // Each component saw balanced enable/disable calls.
    EXPECT_EQ(f->enables - f->disables, 0);
    EXPECT_EQ(c->enables - c->disables, 0);
    EXPECT_EQ(cc->enables - cc->disables, 0);
}

TEST(Lifecycle, SetActiveOnInsideOnDisableLeavesEverythingEnabled) {
    auto* g = GameObject::Create("g");
    auto* f = g->AddComponent<Flipper>();
    auto* c = g->AddComponent<Counter>();
    auto* child = GameObject::Create("child", g->transform());
    auto* cc = child->AddComponent<Counter>();
    f->mode = 2;
    g->SetActive(false);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(g->activeInHierarchy());
    EXPECT_TRUE(child->activeInHierarchy());
    // One more enable than disable. The flipper, for example, ends at two enables and one disable.
    EXPECT_EQ(f->enables - f->disables, 1);
    EXPECT_EQ(c->enables - c->disables, 1);
    EXPECT_EQ(cc->enables - cc->disables, 1);
    // No frame has run yet, so this also shows that Start still arrives after the flip.
    Frames(1);
    EXPECT_TRUE(c->started());
}

TEST(Lifecycle, ComponentsAddedAndRemovedAtRunTime) {
    auto* g = GameObject::Create("g");
    Frames(1);
    auto* p = AddProbe(g, "p");  // outside a build: wakes at once
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(1);
    EXPECT_EQ(CountOf("p.Start"), 1);
    Destroy(p);
    EXPECT_EQ(g->GetComponent<Probe>(), p);  // still there until the end of the frame
    Frames(1);
    // Gone after the frame. The remaining checks read the journal and no longer go through p.
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(CountOf("p.OnDestroy"), 1);
    EXPECT_TRUE(Before("p.OnDisable", "p.OnDestroy"));
}

}  // namespace
