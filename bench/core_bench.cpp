// Engine core costs per frame: update dispatch, routine resumes, delayed calls, and scene loads.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

using namespace platform;

namespace {

constexpr int kObjects = 1000;

struct Spinner : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Looper : Behaviour {
    int steps = 0;
    // Never finishes: each resume adds one step and suspends until the next frame, so a tick costs
    // one resume per object.
    Routine Loop() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

struct Pinger : Behaviour {
    int pings = 0;
    void Ping() { ++pings; }
    // InvokeRepeating names its target by string, so Ping has to be entered here under the same
    // name.
    void DeclareMethods(Methods& m) override { m.Add("Ping", &Pinger::Ping); }
};

// World and Time are global, so each benchmark calls this first, or it would also tick the objects
// left by the one before. With ticks of 1/60 s, a 10 s fixed step spans about 600 frames.
void FreshWorld() {
    World::Get().Reset();
    Time::ResetForTests();
    Time::setFixedDeltaTime(10.0f);  // keep fixed steps out of the per-frame figures
}

// The frame with nothing to run, subtracted by eye from the figures below.
void BM_EmptyFrame(benchmark::State& state) {
    FreshWorld();
    for (auto _ : state) World::Get().Tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_UpdateDispatch(benchmark::State& state) {
    FreshWorld();
    for (int i = 0; i < kObjects; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    World::Get().Tick(1.0f / 60.0f);  // starts
    for (auto _ : state) World::Get().Tick(1.0f / 60.0f);
    // kIsRate divides the count by the measured time and kInvert turns that into seconds per item:
    // 100 iterations over 1,000 objects in 0.5 s is 200,000 a second, shown as 5 us per component.
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch);

void BM_RoutineResume(benchmark::State& state) {
    FreshWorld();
    for (int i = 0; i < kObjects; ++i) {
        auto* l = GameObject::Create("l")->AddComponent<Looper>();
        l->StartRoutine(l->Loop());
    }
    World::Get().Tick(1.0f / 60.0f);
    for (auto _ : state) World::Get().Tick(1.0f / 60.0f);
    state.counters["per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume);

void BM_InvokeFiring(benchmark::State& state) {
    FreshWorld();
    for (int i = 0; i < kObjects; ++i) {
        auto* p = GameObject::Create("p")->AddComponent<Pinger>();
        p->InvokeRepeating("Ping", 0.0f, 0.001f);  // due every frame
    }
    World::Get().Tick(1.0f / 60.0f);
    // The tick equals the repeat interval, so per_call can count one call per object and
    // iteration; 1/60 s would span more than 16 intervals.
    for (auto _ : state) World::Get().Tick(0.001f);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InvokeFiring);

// A load replaces the previous copy of the scene: the teardown of 1,000 objects is part of the cost.
void BM_LoadScene1000(benchmark::State& state) {
    FreshWorld();
    SceneManager::Register("bench1000", [] {
        auto* root = GameObject::Create("root");
        for (int i = 0; i < kObjects - 1; ++i) {
            // Indices 0, 10, ... 990 get no parent, so 100 items sit at the top level and 899
            // under root; with root itself that makes kObjects.
            auto* g = GameObject::Create("item", i % 10 == 0 ? nullptr : root->transform());
            g->transform()->setLocalPosition(Vector3(static_cast<float>(i), 0, 0));
            g->AddComponent<Spinner>();
        }
    });
    // Loaded once untimed, so that the first timed load already has a copy to replace.
    SceneManager::LoadImmediately("bench1000");
    for (auto _ : state) SceneManager::LoadImmediately("bench1000");
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
