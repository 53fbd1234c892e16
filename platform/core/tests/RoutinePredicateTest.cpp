#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace platform;

namespace {
// Predicates that own heap memory (a string, a handle) are the ones a mishandled coroutine
// temporary would free twice; run them through whole waits.
struct Waiter : Behaviour {
    int n = 0;
    int finished = 0;
    Routine Named() {
        std::string label = "a label longer than the small-string buffer";
        Ref<GameObject> self(gameObject());
        auto ready = [this, label, self] { return n >= 3 && !label.empty() && self; };
        co_await WaitUntil{ready};
        ++finished;
    }
    Routine ByReference() {
        std::string label = "another label longer than the small-string buffer";
        co_await WaitWhile{[&] { return n < 5 || label.empty(); }};
        ++finished;
    }
};
}  // namespace

TEST(RoutinePredicate, OwningPredicatesSurviveTheirWait) {
    SceneManager::Register("waits", [] { GameObject::Create("w")->AddComponent<Waiter>(); });
    ASSERT_TRUE(SceneManager::LoadImmediately("waits"));
    auto* w = GameObject::Find("w")->GetComponent<Waiter>();
    w->StartRoutine(w->Named());
    w->StartRoutine(w->ByReference());
    for (int i = 0; i < 8; ++i) {
        ++w->n;
        World::Get().Tick(1 / 60.f);
    }
    EXPECT_EQ(w->finished, 2);
}
