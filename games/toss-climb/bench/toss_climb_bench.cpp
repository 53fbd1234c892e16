// The play scene in steady climb: ten shooters and the ground moving against the character, the camera
// widening and its colour tween restarted every frame, the live height text; one headless frame per
// iteration (physics step and draw list included).
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "games/toss-climb/TapTostart.h"

using namespace platform;

namespace {

void BM_PombletossSteadyClimb(benchmark::State& state) {
    bench::SceneInPlay play("pombletoss");
    if (!play.ok()) return state.SkipWithError("no pombletoss scene");
    GameObject* go = GameObject::Find("Character");
    auto* ch = go ? go->GetComponent<toss_climb::MoveShootedCharacter>() : nullptr;
    if (!ch) return state.SkipWithError("no character");
    ch->FlyingTime = 1e6f;  // one flight for the whole run
    toss_climb::TapTostart::affichscore = true;
    play.runner().Tap(Vector2(20, 700));
    play.Step(120);
    if (toss_climb::MoveShootedCharacter::speed <= 0) return state.SkipWithError("the throw did not start a climb");
    for (auto _ : state) play.Step();
    state.counters["height"] = go->transform()->position().y;
}
BENCHMARK(BM_PombletossSteadyClimb)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
