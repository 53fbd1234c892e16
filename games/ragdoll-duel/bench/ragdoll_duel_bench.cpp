// One headless frame of a stage in steady play: two fighters on the foreground, player one pushing
// now and then and the computer pushing after each landing; physics and the draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/ragdoll-duel/GameOverDetect.h"
#include "games/ragdoll-duel/KVPlayerController.h"

namespace {

using namespace platform;

void BM_StageSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("S3-1");  // a fresh store: "mode" 1, the computer plays player two
    if (!play.ok()) return state.SkipWithError("no S3-1 scene");
    GameObject* one = GameObject::Find("PlayerOne");
    auto* p1 = one ? one->GetComponent<ragdoll_duel::KVPlayerController>() : nullptr;
    if (!p1) return state.SkipWithError("no player one");
    // The round never ends here, so the stage stays in play for as long as the bench runs.
    for (auto* d : GameObject::FindObjectsOfType<ragdoll_duel::GameOverDetect>()) d->setEnabled(false);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 45 == 0) p1->Push();
        play.Step();
    }
}
BENCHMARK(BM_StageSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
