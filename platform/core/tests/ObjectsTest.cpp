/*
 * Checks copying of live objects, lookups by name, path, tag and type, and the arithmetic of
 * transforms. Each test builds a small hierarchy directly, changes it, and compares pointers or
 * positions with what the hierarchy implies. Copies are checked from the copy's side and then from
 * the original's, since a reference inside the copied tree must move to the copy while one outside
 * must stay. The lookup and transform tests also repeat queries after a change, so that a
 * remembered answer or a cached matrix that was not renewed would show.
 */
#include "platform/core/tests/CoreTestSupport.h"

#include <cstring>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

using namespace coretest;

namespace {

// ---- copying a live object ----

struct Holder : Behaviour {
    int value = 0;
    std::string label;
    Ref<GameObject> inner;  // points into the copied hierarchy
    Ref<GameObject> outer;  // points outside it
    Ref<Holder> innerComp;  // a component inside
    // The test mixes inner and outer targets in here, so remapping has to decide for each element
    // and not for the list as a whole.
    std::vector<Ref<GameObject>> list;
};

TEST(Copy, RemapsInnerReferencesKeepsOuterOnesAndCopiesValuesAndFlags) {
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("root");
    root->setTag("Player");
    root->setLayer(5);
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", a->transform());
    // Off before its component is added, so that component never wakes; its value must be copied
    // all the same.
    b->SetActive(false);
    a->transform()->setLocalPosition(Vector3(1, 2, 3));
    auto* h = root->AddComponent<Holder>();
    auto* hb = b->AddComponent<Holder>();
    hb->value = 7;
    h->value = 42;
    h->label = "hello";
    // Targets two levels down, and one of them a component, so the mapping must cover the whole
    // subtree and not just the direct children.
    h->inner = b;
    h->outer = outside;
    h->innerComp = hb;
    h->list = {Ref<GameObject>(a), Ref<GameObject>(outside)};
    h->setEnabled(false);
    Frames(1);
    h->value = 43;  // current values are copied, not the ones at creation

    GameObject* copy = Instantiate(root, Vector3(10, 0, 0), Quat::identity);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_TRUE(ch);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->value, 43);
    EXPECT_EQ(ch->label, "hello");
    EXPECT_FALSE(ch->enabled());
    // Transform::Find also sees inactive objects, which is why the switched-off b can be reached.
    Transform* cb = copy->transform()->Find("a/b");
    ASSERT_TRUE(cb);
    EXPECT_FALSE(cb->gameObject()->activeSelf());
    // Must be the b of the copy. A plain member copy would still point at the original b.
    EXPECT_EQ(ch->inner.get(), cb->gameObject());
    EXPECT_EQ(ch->innerComp.get(), cb->GetComponent<Holder>());
    EXPECT_EQ(cb->GetComponent<Holder>()->value, 7);
    EXPECT_EQ(ch->outer.get(), outside);
    ASSERT_EQ(ch->list.size(), 2u);
    EXPECT_EQ(ch->list[0].get(), copy->transform()->Find("a")->gameObject());
    EXPECT_EQ(ch->list[1].get(), outside);
    // The child's local position (1, 2, 3) is kept under a root placed at x = 10, which gives 11,
    // 2, 3.
    EXPECT_TRUE(Vec::Equal(copy->transform()->Find("a")->position(), Vector3(11, 2, 3)));
    // The original is untouched.
    EXPECT_EQ(h->inner.get(), b);
    EXPECT_EQ(h->list[0].get(), a);
}

TEST(Copy, CopyUnderAParentAndOfAComponent) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->setPosition(Vector3(5, 0, 0));
    auto* src = GameObject::Create("src");
    auto* h = src->AddComponent<Holder>();
    h->value = 3;
    GameObject* c1 = Instantiate(src, parent->transform());
    EXPECT_EQ(c1->transform()->parent(), parent->transform());
    // The source sat at the origin. Its local pose is kept under the parent at x = 5, so the copy
    // stands at 5; keeping the world pose would have left it at 0.
    EXPECT_TRUE(Vec::Equal(c1->transform()->position(), Vector3(5, 0, 0)));
    // Given a component, Instantiate copies the object that holds it and returns the matching
    // component of the copy.
    Holder* c2 = Instantiate(h, Vector3(0, 1, 0), Quat::identity);
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->value, 3);
    EXPECT_NE(c2->gameObject(), src);
    LogCapture log;
    // The cast gives the null a type to choose the overload by. A null source returns null and
    // logs a message.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("missing"));
}

// ---- lookups ----

TEST(Find, ByNamePathAndTag) {
    auto* canvas = GameObject::Create("Canvas");
    // Two siblings share a name and just the second has the button, so a path search that stopped
    // at the first match would miss it.
    auto* ui1 = GameObject::Create("GameOverUI", canvas->transform());
    auto* ui2 = GameObject::Create("GameOverUI", canvas->transform());
    auto* back = GameObject::Create("backBtn", ui2->transform());  // only under the second one
    auto* hidden = GameObject::Create("hidden", ui1->transform());
    hidden->SetActive(false);
    struct Case {
        const char* query;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Canvas", canvas},
        {"GameOverUI", ui1},                  // first active match
        {"Canvas/GameOverUI/backBtn", back},  // through the second same-named child
        {"/Canvas/GameOverUI/backBtn", back},
        {"/GameOverUI", nullptr},  // a leading slash means a root
        {"backBtn", back},
        {"Canvas/GameOverUI/hidden", nullptr},  // inactive: not found by the object search
        {"hidden", nullptr},
        {"Canvas/nothing", nullptr},
        {"", nullptr},
        {"nothing", nullptr},
    };
    // The query is printed on failure to tell which row broke.
    for (const auto& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

    // Transform::Find looks below one object, inactive ones included.
    struct TCase {
        const char* path;
        GameObject* expected;
    };
    // Empty parts from doubled or trailing slashes are skipped, yet a wholly empty path finds
    // nothing instead of the start object.
    const TCase tcases[] = {
        {"GameOverUI", ui1},           {"GameOverUI/backBtn", back}, {"GameOverUI/hidden", hidden},
        {"GameOverUI//backBtn", back}, {"GameOverUI/", ui1},         {"", nullptr},
        {"Canvas", nullptr},   // not itself
        {"backBtn", nullptr},  // only direct children at each step
    };
    for (const auto& c : tcases) {
        Transform* t = canvas->transform()->Find(c.path);
        EXPECT_EQ(t ? t->gameObject() : nullptr, c.expected) << c.path;
    }
    EXPECT_EQ(back->transform()->path(), "Canvas/GameOverUI/backBtn");
}

TEST(Find, TagsInCreationOrderAndTagChangesAtRunTime) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* d = GameObject::Create("d");
    // Tagged as d, b, a so that a list kept in tagging order would fail against the expected
    // creation order.
    for (auto* g : {d, b, a}) g->setTag("Coin");
    c->setTag("Coin");
    // Has the tag but is inactive, so it must stay out of the results.
    c->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Coin"), (std::vector<GameObject*>{a, b, d}));
    EXPECT_EQ(GameObject::FindWithTag("Coin"), a);
    // Leaving the tag must take effect at once: the next in creation order, b, becomes the first
    // match.
    a->setTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Coin"), b);
    EXPECT_TRUE(b->CompareTag("Coin"));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("None").empty());
}

TEST(Find, ComponentLookupsInChildrenAndParent) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    auto* pm = mid->AddComponent<Probe>("m");
    auto* pl = leaf->AddComponent<Probe>("l");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pm);
    // The upward search begins at the object itself, so the leaf's own probe wins over the one on
    // mid.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), pl);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pm, pl}));
    // This makes the leaf inactive in the hierarchy as well, so neither probe is found unless
    // inactive ones are asked for.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pm);
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
}

// ---- transforms ----

TEST(Transform, ParentingKeepsWorldPoseAndRefusesCycles) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // Moved, scaled and turned, so that local and world pose of a child differ and a mix-up of the
    // two cannot pass.
    a->transform()->setPosition(Vector3(1, 0, 0));
    a->transform()->setLocalScale(Vector3(2, 2, 2));
    a->transform()->setEulerAngles(Vector3(0, 90, 0));
    b->transform()->setPosition(Vector3(3, 4, 5));
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(Vec::Equal(b->transform()->position(), Vector3(3, 4, 5)));
    b->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(Vec::Equal(b->transform()->position(), Vector3(3, 4, 5)));
    // With false the local values stay as they are and are read relative to the new parent, so the
    // world position may change.
    b->transform()->SetParent(a->transform(), false);
    EXPECT_TRUE(Vec::Equal(b->transform()->localPosition(), Vector3(3, 4, 5)));
    LogCapture log;
    // b is a child of a at this point, so this would close a loop. The call is refused, logged,
    // and leaves a without a parent.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
    // There is one child, so index 3 is out of range and yields null.
    EXPECT_EQ(a->transform()->GetChild(3), nullptr);
}

// Lookups by type remember each dynamic type's answer: asked in turns, every type keeps its own.
struct Animal : Behaviour {};
struct Dog : Animal {};
// Not a component type; the virtual destructor makes it polymorphic, so a lookup can ask for it by
// dynamic type.
struct Barker {
    virtual ~Barker() = default;
};
// Barker is a second base, so its address can differ from that of the component. A lookup must
// return the adjusted pointer.
struct LoudDog : Dog, Barker {};

TEST(Lookup, ByTypeGivesEachDynamicTypeItsOwnAnswer) {
    auto* cat = GameObject::Create("cat")->AddComponent<Animal>();
    auto* dog = GameObject::Create("dog")->AddComponent<Dog>();
    auto* loud = GameObject::Create("loud")->AddComponent<LoudDog>();
    // The first round asks afresh and the later ones repeat the questions, so an answer remembered
    // for one type must not leak to another, null answers included.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cat->GetComponent<Dog>(), nullptr);
        EXPECT_EQ(cat->GetComponent<Animal>(), cat);
        EXPECT_EQ(dog->GetComponent<Animal>(), dog);
        EXPECT_EQ(dog->GetComponent<Barker>(), nullptr);
        EXPECT_EQ(loud->GetComponent<Barker>(), static_cast<Barker*>(loud));  // beside Component
        EXPECT_EQ(loud->GetComponent<Dog>(), loud);
        EXPECT_EQ(GameObject::FindObjectsOfType<Dog>(), (std::vector<Dog*>{dog, loud}));
        EXPECT_EQ(GameObject::FindObjectsOfType<Animal>().size(), 3u);
    }
}

// The world matrix is composed by hand; it must be the very floats glm's products give, down to the
// sign of a zero (a mirrored body's angle is atan2 of such an entry: +0 gives pi, -0 gives -pi).
TEST(Transform, WorldMatrixIsGlmsProductBitForBit) {
    // A fixed seed gives the same number sequence on each run.
    std::mt19937 rng(7);
    auto pick = [&](std::initializer_list<float> v) { return *(v.begin() + rng() % v.size()); };
    // Both zeros are in the set because their sign is part of what is compared.
    auto any = [&] { return pick({0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -2.25f, 3.1f, 1e-7f}); };
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    for (int i = 0; i < 2000; ++i) {
        for (Transform* t : {a->transform(), b->transform()}) {
            t->setLocalPosition(Vector3(any(), any(), any()));
            // The last argument cannot become zero: the picks plus 0.25 come no nearer than 0.25.
            // So the quaternion is never all zeros.
            t->setLocalRotation(Quaternion(any(), any(), any(), any() + 0.25f));
            t->setLocalScale(Vector3(any(), any(), any()));
        }
        // Reads the pose back from the transform, so both sides start from the stored values even
        // if a setter were to alter its input.
        auto glmLocal = [](const Transform* t) {
            return glm::translate(Matrix4x4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                   glm::scale(Matrix4x4(1.0f), t->localScale());
        };
        // The parent's matrix stands on the left: a point goes through the child's local pose
        // first.
        const Matrix4x4 wa = glmLocal(a->transform()), wb = wa * glmLocal(b->transform());
        // Compares bytes because == treats -0 and +0 as equal. ASSERT ends the test at the first
        // differing round, whose number is printed.
        ASSERT_EQ(std::memcmp(&wa, &a->transform()->localToWorldMatrix(), sizeof wa), 0) << i;
        ASSERT_EQ(std::memcmp(&wb, &b->transform()->localToWorldMatrix(), sizeof wb), 0) << i;
    }
}

TEST(Transform, InverseFollowsEveryMoveOfTheParent) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    b->transform()->setLocalScale(Vector3(-2, 1, 1));
    const Vector3 p(3, 4, 0);
    // x is 3 / -2 = -1.5. This call also fills the cached inverse that the next step must drop.
    EXPECT_TRUE(Vec::Equal(b->transform()->InverseTransformPoint(p), Vector3(-1.5f, 4, 0)));
    a->transform()->setPosition(Vector3(1, 0, 0));  // through the parent: the cached inverse must go
    // With the parent at x = 1 the result is (3 - 1) / -2 = -1; a stale inverse would still give
    // -1.5.
    EXPECT_TRUE(Vec::Equal(b->transform()->InverseTransformPoint(p), Vector3(-1, 4, 0)));
    b->transform()->setPosition(p);
    EXPECT_TRUE(Vec::Equal(b->transform()->position(), p));
}

}  // namespace
