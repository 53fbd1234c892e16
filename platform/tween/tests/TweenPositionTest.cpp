/*
 * Runs the position component through whole world ticks and checks where the object stands,
 * whether it still plays and how often the finish method was called. One test covers the local
 * position of a plain transform, the other the anchored position of a RectTransform with a zero
 * duration.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {
void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
}

class Listener : public Behaviour {
public:
    int finished = 0;
    void Done() { ++finished; }
    // The component finds its finish method by this string, so it must match onFinishedMethod
    // below.
    void DeclareMethods(Methods& m) override { m.Add("Done", &Listener::Done); }
};
}  // namespace

TEST(TweenPosition, PlaysForwardFinishesOnceAndResets) {
    World::Get().Reset();
    auto* go = GameObject::Create("popup");
    auto* tw = go->AddComponent<TweenPosition>();
    auto* l = go->AddComponent<Listener>();
    tw->from = Vector3(0, 0, 0);
    tw->to = Vector3(0, 10, 0);
    tw->duration = 1;
    tw->onFinishedTarget = l;
    tw->onFinishedMethod = "Done";
    Frames(3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0) << "nothing moves before it is played";
    tw->PlayForward();
    Frames(5);
    EXPECT_NEAR(go->transform()->localPosition().y, 5, 1e-3);
    EXPECT_TRUE(tw->isPlaying());
    // Five of these frames reach the end; the other five show that the position holds and Done is
    // not called again.
    Frames(10);
    EXPECT_NEAR(go->transform()->localPosition().y, 10, 1e-4);
    EXPECT_FALSE(tw->isPlaying());
    EXPECT_EQ(l->finished, 1);
    tw->ResetToBeginning();
    EXPECT_NEAR(go->transform()->localPosition().y, 0, 1e-6);
    Frames(3);
    EXPECT_NEAR(go->transform()->localPosition().y, 0, 1e-6);
    EXPECT_EQ(l->finished, 1);
    tw->PlayForward();  // a finished tween plays again from its beginning
    // One frame more than the ten that the duration needs.
    Frames(11);
    EXPECT_EQ(l->finished, 2);
}

TEST(TweenPosition, DrivesAnchoredPositionAndZeroDurationIsSafe) {
    World::Get().Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("good", canvas->transform());
    auto* tw = go->AddComponent<TweenPosition>();
    tw->from = Vector3(0, -50, 0);
    tw->to = Vector3(0, 150, 0);
    tw->duration = 0;
    tw->onFinishedMethod = "Missing";  // no target: nothing is called
    tw->PlayForward();
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Checked before any frame has run: PlayForward itself made the jump.
    EXPECT_NEAR(rt->anchoredPosition().y, 150, 1e-4);
    EXPECT_FALSE(tw->isPlaying());
    Frames(2);
    go->SetActive(false);
    // The reset writes the position directly, so it needs no Update from the inactive object.
    tw->ResetToBeginning();
    EXPECT_NEAR(rt->anchoredPosition().y, -50, 1e-4);
}
