// The round scene in steady play: ten fighters walking and throwing, hooks out, both ranking boards
// and the HUD; one headless frame per iteration (3D physics step and draw list included); and the
// same round left alone.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/hook-arena/Controll.h"
#include "games/hook-arena/SceneManager_hook.h"

using namespace platform;

namespace {

// Every fighter that can throws again as soon as its hook is home.
int KeepThrowing(hook_arena::SceneManager_hook* m) {
    int out = 0;
    for (auto& p : m->players)
        if (GameObject* go = p.get())
            if (auto* c = go->GetComponent<hook_arena::Controll>()) {
                c->doHook = true;
                if (c->onceHook) ++out;
            }
    return out;
}

void BM_HookArenaSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("game");
    auto* m = hook_arena::SceneManager_hook::_instance.get();
    if (!play.ok() || !m) return state.SkipWithError("no round in play");
    m->gameTimer = 1e6f;  // the clock never runs out while timing
    for (int i = 0; i < 120; ++i) {
        KeepThrowing(m);
        play.Step();
    }
    int hooks = 0;
    for (auto _ : state) {
        hooks = KeepThrowing(m);
        play.Step();
    }
    state.counters["hooks_out"] = hooks;
}
BENCHMARK(BM_HookArenaSteadyFrame)->Unit(benchmark::kMicrosecond);

// The round left alone: bots walk and throw on their own timers, the human stands.
void BM_HookArenaUntouchedFrame(benchmark::State& state) {
    bench::SceneInPlay play("game");
    auto* m = hook_arena::SceneManager_hook::_instance.get();
    if (!play.ok() || !m) return state.SkipWithError("no round in play");
    m->gameTimer = 1e6f;
    play.Step(120);
    for (auto _ : state) play.Step();
}
BENCHMARK(BM_HookArenaUntouchedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
