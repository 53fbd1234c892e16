/*
 * Checks Animator and ParticleSystem by building objects in the shared World, ticking it in fixed
 * steps and comparing the state reached. Hero supplies the controller for the first two animator
 * tests, and Listener records the animation events that arrive as messages. Expected numbers
 * follow from the default 0.1 s step, so changing it or a clip's length changes them.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
}

struct Listener : Behaviour {
    std::vector<std::string> heard;
    void Footstep(int foot) { heard.push_back("step" + std::to_string(foot)); }
    void Landed() { heard.push_back("landed"); }
    // Hero's events name their methods as strings, so the names registered here must match those
    // in its clips.
    void DeclareMethods(Methods& m) override {
        m.Add("Footstep", &Listener::Footstep);
        m.Add("Landed", &Listener::Landed);
    }
};

// Body's y rises from 0 to 1 over the 0.5 s run clip, and the root's x scale from 1 to 2 over the
// 0.3 s jump clip, so a test can read playback time from the pose. Jump returns to Idle by exit
// time alone.
AnimatorControllerPtr Hero() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"RUN", AnimParamType::Bool}, {"Jump", AnimParamType::Trigger}, {"Speed", AnimParamType::Float}};
    auto idle = std::make_shared<AnimClip>();
    idle->name = "idle";
    idle->length = 1;
    auto run = std::make_shared<AnimClip>();
    run->name = "run";
    run->length = 0.5f;
    run->tracks.push_back({"Body", AnimProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.5f, 1), {}});
    run->events = {{0.0f, "Footstep", 1}, {0.25f, "Footstep", 2}};
    auto jump = std::make_shared<AnimClip>();
    jump->name = "jump";
    jump->length = 0.3f;
    jump->tracks.push_back({"", AnimProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 0.3f, 2), {}});
    jump->events = {{0.25f, "Landed", {}}};
    c->states = {{"Idle", idle, true, 1}, {"Run", run, true, 1}, {"Jump", jump, false, 1}};
    using Op = AnimCondition::Op;
    c->transitions = {
        {"*", "Jump", {{Op::If, "Jump", 0}}, false, 1, false},
        {"Idle", "Run", {{Op::If, "RUN", 0}}, false, 1, false},
        {"Run", "Idle", {{Op::IfNot, "RUN", 0}}, false, 1, false},
        {"Jump", "Idle", {}, true, 1.0f, false},
    };
    return c;
}
}  // namespace

TEST(Animator, BoolAndTriggerTransitionsWithEvents) {
    auto* go = GameObject::Create("Hero");
    auto* body = GameObject::Create("Body", go->transform());
    auto* ears = go->AddComponent<Listener>();
    auto* an = go->AddComponent<Animator>();
    an->setController(Hero());
    EXPECT_EQ(an->currentStateName(), "Idle");
    Frames(2);
    an->SetBool("RUN", true);
    EXPECT_TRUE(an->GetBool("RUN"));
    Frames(1);
    EXPECT_TRUE(an->IsInState("Run"));
    EXPECT_EQ(ears->heard, std::vector<std::string>{"step1"});  // the event at time 0
    // The entry frame already played 0.1 s. The clip then passes 0.25, wraps at 0.5, which repeats
    // the event at 0, and ends 0.2 s into the second loop, where y = 0.2 / 0.5 = 0.4.
    Frames(6);                                                  // 0.7 s into the 0.5 s loop: one wrap
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"step1", "step2", "step1"}));
    EXPECT_NEAR(body->transform()->localPosition().y, 0.4f, 1e-3);

    // With RUN off and Jump set, both the any-state jump and Run to Idle qualify; the any-state
    // one is expected to win.
    an->SetBool("RUN", false);
    an->SetTrigger("Jump");
    Frames(1);
    EXPECT_TRUE(an->IsInState("Jump"));
    Frames(1);
    EXPECT_TRUE(an->IsInState("Jump"));  // the trigger was used up
    EXPECT_NEAR(go->transform()->localScale().x, 1 + 0.2f / 0.3f, 1e-3);
    Frames(1);
    EXPECT_EQ(ears->heard.back(), "landed");
    Frames(2);  // exit time reached: back to Idle
    EXPECT_TRUE(an->IsInState("Idle"));
    EXPECT_EQ(an->GetCurrentClipCount(0), 1);

    an->SetBool("NoSuch", true);  // logs, ignored
    EXPECT_FALSE(an->GetBool("NoSuch"));
    an->Play("Missing");  // logs, stays
    EXPECT_TRUE(an->IsInState("Idle"));
    an->Play("Jump");
    EXPECT_TRUE(an->IsInState("Jump"));
}

// Had the copy kept the tracks resolved for the original, its own Body would stay still.
TEST(Animator, CopiesAnimateTheirOwnChildren) {
    auto* go = GameObject::Create("Hero");
    GameObject::Create("Body", go->transform());
    go->AddComponent<Animator>()->setController(Hero());
    // RUN has to be true, or the Run to Idle transition would leave the state on a later tick.
    go->GetComponent<Animator>()->SetBool("RUN", true);
    go->GetComponent<Animator>()->Play("Run");
    GameObject* copy = Instantiate(go);
    auto* an = copy->GetComponent<Animator>();
    ASSERT_TRUE(an->IsInState("Run"));
    Frames(2);
    EXPECT_GT(copy->transform()->Find("Body")->localPosition().y, 0.1f);
}

TEST(Animator, SpriteAlphaTrackFadesAChildSprite) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimClip>();
    clip->length = 1;
    clip->tracks.push_back({"Skin", AnimProperty::SpriteAlpha, AnimationCurve::Linear(0, 1, 1, 0), {}});
    c->parameters = {{"IsToTransparent", AnimParamType::Bool}};
    c->states = {{"Idle", nullptr, true, 1}, {"Fade", clip, false, 1}};
    c->transitions = {{"Idle", "Fade", {{AnimCondition::Op::If, "IsToTransparent", 0}}, false, 1, false}};
    auto* go = GameObject::Create("Ghost");
    auto* sr = GameObject::Create("Skin", go->transform())->AddComponent<SpriteRenderer>();
    auto* an = go->AddComponent<Animator>();
    an->setController(c);
    EXPECT_EQ(an->GetCurrentClipCount(), 0);
    an->SetBool("IsToTransparent", true);
    // Five steps cover 0.5 s of the 1 s fade, so alpha is 0.5; ten more run past its end.
    Frames(5);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-3);
    Frames(10);
    EXPECT_NEAR(sr->color.a, 0.0f, 1e-6);  // held at the end of a clip that does not loop
}

TEST(ParticleSystem, EffectWithStopActionDestroyRemovesItself) {
    Random::InitState(7);
    auto* fx = GameObject::Create("Burst");
    fx->transform()->setPosition({3, 0, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetime = MinMax(0.2f, 0.4f);
    ps->main.stopAction = ParticleStopAction::Destroy;
    // With no steady emission, the 12 particles come from the burst alone.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 12, 1, 0.01f}};
    ps->Play();
    Ref<GameObject> ref = fx;
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    // The default cone starts particles within 1 unit of the centre and speed 5 covers 0.5 in one
    // step, so none is further than 1.5.
    for (auto& p : ps->particles()) EXPECT_LT(Vec::Distance(p.position, {3, 0, 0}), 2.0f);
    ASSERT_EQ(ParticleSystem::All().size(), 1u);
    // Emission ends at 0.2 s and the longest life is 0.4 s, so six ticks in total are enough for
    // the last particle to go and the stop action to run.
    Frames(5);
    EXPECT_FALSE(ref);  // stopped, every particle gone: destroyed
    EXPECT_TRUE(ParticleSystem::All().empty());
}

TEST(ParticleSystem, RateEmitLimitsAndDeterminism) {
    auto run = [] {
        // Seeding inside the lambda gives both runs the same random sequence, which the final
        // comparison relies on.
        Random::InitState(42);
        auto* go = GameObject::Create("Smoke");
        auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
        ps->main.maxParticles = 15;
        ps->main.startLifetime = 10;
        ps->main.gravityModifier = 1;
        ps->emission.rateOverTime = 20;
        // Two particles per tick make 10, below the limit of 15, and a 10 s lifetime means none
        // expire. Emit(100) then has room for just 5.
        Frames(5);  // 0.5 s at 20/s
        int n = ps->particleCount();
        Vector3 first = ps->particles().front().position;
        ps->Emit(100);
        int capped = ps->particleCount();
        ps->Stop(true, true);
        int cleared = ps->particleCount();
        Destroy(go);
        Frames(1);
        return std::tuple{n, first, capped, cleared};
    };
    auto [n, first, capped, cleared] = run();
    EXPECT_EQ(n, 10);
    // Over five steps gravity adds about 9.81 * 0.01 * 15 = 1.47 units of fall. Start height and
    // direction are random, so the sign also depends on the seed.
    EXPECT_LT(first.y, 0.0f);  // gravity pulls down over time
    EXPECT_EQ(capped, 15);
    EXPECT_EQ(cleared, 0);
    auto again = run();
    EXPECT_TRUE(Vec::Equal(std::get<1>(again), first));
}
