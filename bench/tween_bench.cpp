// Tween engine cost per tween per frame with many tweens running at once (goal: <= 50 ns).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"

namespace {
using namespace platform;

// Transform tweens of mixed kinds, each on its own object, looping forever.
void BM_TransformTweens(benchmark::State& state) {
    // The Arg(1000) at registration gives n, so the four kinds below get 250 tweens each.
    const int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("tweened");
        objects.push_back(go);
        Transform* t = go->transform();
        // Every kind loops forever (-1), so none finishes during the run and each Step handles the
        // same number of tweens. Mixing targets, durations and eases keeps one cheap path from
        // setting the result.
        switch (i % 4) {
            case 0: Tweens::LocalMove(t, {1, 2, 3}, 1.0f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(t, 2.0f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
            case 2: Tweens::LocalRotateBy(t, {0, 0, 360}, 2.0f).SetLoops(-1).SetEase(Ease::Linear); break;
            default: Tweens::LocalMoveY(t, 5, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
        }
    }
    for (auto _ : state) Tweens::Step(1.0f / 60, 1.0f / 60);
    // The rate flag divides the count by the elapsed time and the invert flag turns that into
    // seconds per tween: 1000 steps of 1000 tweens in 0.05 s give 5e-8, shown as 50n.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Tweens go before their objects, so no endless tween is left pointing at a destroyed
    // Transform.
    Tweens::KillAll();
    for (GameObject* go : objects) Destroy(go);
    World::Get().Tick(0);
}
BENCHMARK(BM_TransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Value tweens through getter and setter functions.
void BM_FloatTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Sized once and not resized afterwards, because the lambdas below keep raw pointers to its
    // elements.
    std::vector<float> values(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) Tweens::Step(1.0f / 60, 1.0f / 60);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The lambdas point into values, so the tweens must be killed before it goes out of scope.
    Tweens::KillAll();
    Tweens::Step(0, 0);
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
