/*
 * Walks one small scene through loading, frame order, routines, delayed calls by name, cloning and
 * destruction in a single test. The probes write their callbacks to the shared events list, and
 * the test compares or searches that list and clears it between stages.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace platform;

namespace {
std::vector<std::string> events;

struct Probe : Behaviour {
    std::string id;
    Probe() = default;
    // Set at construction: assigning a literal to the member after inlining into the scene builder
    // trips a false -Wrestrict in GCC 12's std::string.
    explicit Probe(std::string i) : id(std::move(i)) {}
    Ref<GameObject> other;
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override { events.push_back(id + ".Update"); }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
    void Ping() { events.push_back(id + ".Ping"); }
    // StartRoutine and Invoke take a method by its string name, and these entries are what such a
    // name is matched with.
    void DeclareMethods(Methods& m) override {
        m.Add("Ping", &Probe::Ping);
        m.Add("Blink", &Probe::Blink);
    }
    Routine Blink() {
        events.push_back(id + ".blink0");
        co_await WaitForSeconds{0.1f};
        events.push_back(id + ".blink1");
        co_await NextFrame{};
        events.push_back(id + ".blink2");
    }
};
}  // namespace

TEST(Smoke, SceneLifecycleRoutinesInvokeAndClone) {
    SceneManager::Register("A", [] {
        auto* a = GameObject::Create("a");
        a->AddComponent<Probe>("a");
        auto* b = GameObject::Create("b", a->transform());
        auto* pb = b->AddComponent<Probe>("b");
        pb->other = a;
        auto* c = GameObject::Create("c");
        // Switched off before the component is added, so c's probe never wakes and no event of c
        // appears in the exact lists below.
        c->SetActive(false);
        c->AddComponent<Probe>("c");
    });
    ASSERT_TRUE(SceneManager::LoadImmediately("A"));
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    events.clear();
    World::Get().Tick(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
    events.clear();
    GameObject* a = GameObject::Find("a");
    ASSERT_TRUE(a);
    Probe* pa = a->GetComponent<Probe>();
    pa->StartRoutine("Blink");
    pa->Invoke("Ping", 0.05f);
    // Twelve ticks are 0.2 s: enough for Ping at 0.05 s and for Blink's 0.1 s wait plus one more
    // frame.
    for (int i = 0; i < 12; ++i) World::Get().Tick(1 / 60.f);
    auto has = [](const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); };
    EXPECT_TRUE(has("a.blink0") && has("a.blink1") && has("a.blink2") && has("a.Ping"));
    events.clear();

    GameObject* copy = Instantiate(a, Vector3(1, 2, 3), Quat::identity);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "a(Clone)");
    Transform* cb = copy->transform()->Find("b");
    ASSERT_TRUE(cb);
    // In the original, other points at the parent a; in the clone it must point at the cloned
    // parent.
    EXPECT_EQ(cb->GetComponent<Probe>()->other.get(), copy);
    EXPECT_NEAR(cb->position().y, 2.0f, 1e-5);
    events.clear();
    Ref<GameObject> ra(a);
    Destroy(a);
    // Destroy takes effect in two steps: Find stops seeing the object at once, but the Ref stays
    // valid until the next tick.
    EXPECT_TRUE(ra);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    World::Get().Tick(1 / 60.f);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(GameObject::Find("a(Clone)"));
    GameObject* c = GameObject::Find("c");
    // Find skips inactive objects, so c is not found though nothing destroyed it.
    EXPECT_EQ(c, nullptr);
}
