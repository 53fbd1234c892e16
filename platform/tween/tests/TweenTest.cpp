/*
 * Drives the tween engine through world ticks and compares positions, scales, colours and callback
 * counts with values worked out by hand. A frame lasts a tenth of a second unless told otherwise,
 * so five frames are half a second. Linear easing is set where it keeps the expected value a
 * simple proportion of the elapsed time.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

using namespace platform;

namespace {
void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
}
}  // namespace

TEST(Tween, ValuesOverTimeForLinearAndDefaultEase) {
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    Tweens::LocalMoveX(a, 10, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(b, 10, 1);  // OutQuad
    struct Row {
        int frames;
        float linear, outQuad;
    };
    int done = 0;
    // OutQuad is 1 - (1 - t)^2, so after two frames t is 0.2 and the value is 10 * (1 - 0.64) =
    // 3.6. The frame counts are totals since the start, hence the subtraction of done below.
    for (Row r : {Row{2, 2, 3.6f}, Row{5, 5, 7.5f}, Row{8, 8, 9.6f}, Row{10, 10, 10}}) {
        Frames(r.frames - done);
        done = r.frames;
        EXPECT_NEAR(a->localPosition().x, r.linear, 1e-4) << r.frames;
        EXPECT_NEAR(b->localPosition().x, r.outQuad, 1e-4) << r.frames;
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_NEAR(EaseValue(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
    // The loop bound relies on InOutBounce being the last enumerator; a kind added after it would
    // not be tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
}

TEST(Tween, YoyoLoopsGoThereAndBackAndCountSteps) {
    auto* t = GameObject::Create("t")->transform();
    int steps = 0, done = 0;
    Tweens::Scale(t, 2, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++done; });
    Frames(5);
    EXPECT_NEAR(t->localScale().x, 2, 1e-4);
    // The second cycle is 0.2 s into its 0.5 s, so the scale has gone 40% of the way from 2 back
    // to 1.
    Frames(2);  // 0.7 s: on the way back
    EXPECT_NEAR(t->localScale().x, 1.6f, 1e-4);
    // This makes 1.1 s, past both cycles. A yoyo with an even number of loops ends at its start
    // value.
    Frames(4);
    EXPECT_NEAR(t->localScale().y, 1, 1e-4);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 1);

    auto* u = GameObject::Create("u")->transform();
    Tweens::LocalMoveY(u, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // Two finished cycles add 1 each and half of the third adds 0.5.
    Frames(25);
    EXPECT_NEAR(u->localPosition().y, 2.5f, 1e-3);
}

TEST(Tween, DestroyedTargetKillsTweenWithoutCallbacks) {
    auto* go = GameObject::Create("victim");
    int calls = 0;
    // All three callbacks share one counter, so a call from any of them after the target's death
    // would show.
    Tween tw =
        Tweens::Move(go->transform(), {5, 0, 0}, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; }).OnUpdate([&] {
            ++calls;
        });
    Frames(1);
    EXPECT_EQ(calls, 1);
    Destroy(go);
    Frames(1);  // destroyed at the end of this frame
    // Drops the updates counted while the object still lived, leaving only calls made after its
    // destruction.
    calls = 0;
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true);  // harmless on a dead target
    EXPECT_EQ(calls, 0);
}

TEST(Tween, KillByTargetAndGameObjectOptionallyCompletes) {
    auto* go = GameObject::Create("g");
    int done = 0;
    Tweens::LocalMove(go->transform(), {1, 2, 3}, 1).OnComplete([&] { ++done; });
    Tweens::Scale(go->transform(), 3, 1);
    // Completing writes the end values and fires OnComplete inside this call, so the checks below
    // need no frame.
    EXPECT_EQ(Tweens::Kill(go, true), 2);  // the object stands for its transform
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Vec::Equal(go->transform()->localPosition(), {1, 2, 3}));
    EXPECT_NEAR(go->transform()->localScale().z, 3, 1e-5);
    Tweens::Scale(go->transform(), 5, 1).OnComplete([&] { ++done; });
    // Without completion the scale stays at 3 and OnComplete stays silent, even after enough
    // frames to have finished.
    Tweens::KillAll();
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(go->transform()->localScale().z, 3, 1e-5);
}

TEST(Tween, ZeroDurationAppliesEndOnceOnNextUpdate) {
    auto* t = GameObject::Create("z")->transform();
    int done = 0;
    // Endless loops are asked for on purpose: with a zero duration they must still give a single
    // completion.
    Tweens::LocalMove(t, {4, 0, 0}, 0).SetLoops(-1).OnComplete([&] { ++done; });
    EXPECT_EQ(t->localPosition().x, 0);
    Frames(3);
    EXPECT_EQ(t->localPosition().x, 4);
    EXPECT_EQ(done, 1);
    float v = 0;
    // A negative duration takes the same path as zero.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 7, -1);
    Frames(1);
    EXPECT_EQ(v, 7);
}

TEST(Tween, RelativeRotationTurnsFullCircle) {
    auto* t = GameObject::Create("r")->transform();
    Tweens::LocalRotateBy(t, {0, 0, 360}, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t->localEulerAngles().z, 180, 1e-3);  // no shortest path: half way is half a turn
    Frames(5);
    EXPECT_NEAR(Quat::Angle(t->localRotation(), Quat::identity), 0, 0.05f);
    // Absolute rotation takes the short way: 350 from 0 goes -10.
    Tweens::Rotate(t, {0, 0, 350}, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t->eulerAngles().z, 355, 1e-2);
    // One moving axis among fixed others matches the full Euler rotation, for each axis.
    for (int axis = 0; axis < 3; ++axis) {
        auto* o = GameObject::Create("o")->transform();
        o->setLocalRotation(Quat::Euler(30, 40, 50));
        Vector3 by(0), expect(30, 40, 50);
        by[axis] = 60;
        expect[axis] += 30;
        Tweens::LocalRotateBy(o, by, 1).SetEase(Ease::Linear);
        Frames(5);
        EXPECT_LT(Quat::Angle(o->localRotation(), Quat::Euler(expect)), 0.05f) << axis;
    }
}

TEST(Tween, DelayUnscaledPauseAndLastUpdatedWins) {
    float v = 0;
    auto get = [&] { return v; };
    auto set = [&](float x) { v = x; };
    Tween slow = Tweens::To(get, set, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(4);
    EXPECT_EQ(v, 0);
    // Ten frames in total: 0.5 s of delay, then half of the one second tween.
    Frames(6);
    EXPECT_NEAR(v, 5, 1e-3);
    // A later tween on the same value starts from what the earlier one wrote this frame and wins.
    Tweens::To(get, set, -100, 10).SetEase(Ease::Linear);
    Frames(1);
    // The earlier tween writes 6 first. The new one reads that as its start and covers 1% of the
    // way to -100, giving 4.94.
    EXPECT_NEAR(v, 6 + (-100 - 6) * 0.01f, 1e-3);
    Tweens::KillAll();

    float w = 0;
    Tween u = Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // Scaled time stands still from here, so only a tween on unscaled time can move w.
    Time::setTimeScale(0);
    Frames(5);
    EXPECT_NEAR(w, 0.5f, 1e-4);
    u.Pause();
    Frames(2);
    EXPECT_NEAR(w, 0.5f, 1e-4);
    EXPECT_FALSE(u.IsPlaying());
    u.Play();
    // Paused frames did not count: the remaining half second still has to run in full.
    Frames(5);
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(w, 1);
    // The time scale is global, so it is put back for the tests that follow.
    Time::setTimeScale(1);
}

TEST(Tween, CurveEaseAndColourFade) {
    AnimationCurve c({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5);
    // With flat tangents the segment is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-5);  // flat tangents: smoothstep
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1, 1e-5);
    auto* go = GameObject::Create("c");
    float angle = 0;
    Tweens::To([&] { return angle; }, [&](float a) { angle = a; }, 90, 1, go).SetEase(c);
    Color col = Color::red();
    Tweens::Color(
        go, [&] { return col; }, [&](Color x) { col = x; }, Color::blue(), 1)
        .SetEase(Ease::Linear);
    // Created after the colour tween, so it updates later in each frame. It changes only alpha,
    // which leaves red and blue to the colour tween.
    Tweens::Fade(
        go, [&] { return col; }, [&](Color x) { col = x; }, 0, 1)
        .SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(angle, 45, 1e-3);
    EXPECT_NEAR(col.r, 0.5f, 1e-4);
    EXPECT_NEAR(col.b, 0.5f, 1e-4);
    EXPECT_NEAR(col.a, 0.5f, 1e-4);  // the fade, updated after the colour tween, owns alpha
    EXPECT_TRUE(Tweens::IsTweening(go));
}

TEST(Tween, SequenceRunsAppendedJoinedCallbacksInOrder) {
    auto* t = GameObject::Create("s")->transform();
    std::vector<std::string> log;
    Sequence q = Sequence::Create();
    // The move and the scale share 0 to 0.5 s, the interval lasts until 0.7 s, where the callback
    // fires, and the second move ends at 1.0 s.
    q.Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move"); }))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(Tweens::LocalMoveY(t, 1, 0.3f).SetEase(Ease::Linear));
    q.OnComplete([&] { log.push_back("done"); });
    EXPECT_NEAR(q.Duration(), 1.0f, 1e-5);
    Frames(3);
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-4);
    EXPECT_NEAR(t->localScale().x, 1.6f, 1e-4);
    EXPECT_EQ(t->localPosition().y, 0);
    // At 0.9 s the last move has run 0.2 s of its 0.3 s, hence two thirds.
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "cb"}));
    EXPECT_NEAR(t->localPosition().y, 2.0f / 3.0f, 1e-3);
    Frames(2);
    EXPECT_EQ(log.back(), "done");
    EXPECT_NEAR(t->localPosition().y, 1, 1e-5);
}

TEST(Tween, CallbacksMayKillAndChainSafely) {
    auto* t = GameObject::Create("k")->transform();
    int chained = 0;
    // The callback runs while the engine is stepping its tweens, so it checks that killing them
    // all and adding a new one at that moment is handled. The new tween starts in the next frame.
    Tweens::LocalMoveX(t, 1, 0.1f).OnComplete([&] {
        Tweens::KillAll();
        Tweens::LocalMoveX(t, 2, 0.1f).OnComplete([&] { ++chained; });
    });
    Frames(4);
    EXPECT_EQ(chained, 1);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-5);
    EXPECT_FALSE(Tweens::LocalMove(nullptr, {}, 1).IsActive());  // logs, does nothing
}

TEST(Tween, ShortcutsDriveRendererAndUiValues) {
    auto* go = GameObject::Create("sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* cam = go->AddComponent<Camera>();
    auto* group = GameObject::Create("panel")->AddComponent<CanvasGroup>();
    Tweens::Fade(sr, 0, 1).SetEase(Ease::Linear);
    Tweens::Color(cam, Color::black(), 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4);
    // The fade hands back whole colours, so this checks that red comes through unchanged.
    EXPECT_EQ(sr->color.r, 1);
    EXPECT_NEAR(group->alpha, 0, 1e-6);
    EXPECT_LT(cam->backgroundColor.b, 0.47f);
    // The cast picks the overload; a bare nullptr would fit the renderer, graphic and canvas group
    // forms alike.
    EXPECT_FALSE(Tweens::Fade(static_cast<SpriteRenderer*>(nullptr), 0, 1).IsActive());
}
