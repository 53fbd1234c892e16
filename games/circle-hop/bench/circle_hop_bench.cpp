// "game3" in flight: the body hopping along the pooled course (every gate opened so the run goes on),
// the background layers drifting and the play panel up; one headless frame per iteration, physics step
// and draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"
#include "games/circle-hop/Looper.h"
#include "games/circle-hop/MovePlayer.h"

using namespace platform;
using namespace circle_hop::Pellory;

namespace {

void BM_Game3InFlightFrame(benchmark::State& state) {
    bench::SceneInPlay play("game3");
    if (!play.ok()) return state.SkipWithError("no game3 scene");
    GameManager* gm = GameManager::instance.get();
    MovePlayer* body = gm && gm->Player ? gm->Player->GetComponent<MovePlayer>() : nullptr;
    GameObject* keeper = GameObject::Find("_ClassKeeper");
    Looper* looper = keeper ? keeper->GetComponent<Looper>() : nullptr;
    if (!body || !looper) return state.SkipWithError("no player or course");
    // A hop about every second keeps the height; one more when it sinks low.
    int frame = 0;
    auto keepFlying = [&] {
        for (auto& g : looper->listLinesVertical)
            if (g) g->gameObject()->GetComponent<LineVertical>()->CanMoveAway = true;
        if (++frame % 64 == 0 || body->transform()->position().y < -1.5f) body->Movement();
    };
    body->Movement();
    for (int i = 0; i < 600; ++i) {  // ten seconds: the pools have recycled and the layers moved
        keepFlying();
        play.Step();
    }
    if (gm->IsGameOver) return state.SkipWithError("the run ended while warming up");
    for (auto _ : state) {
        keepFlying();
        play.Step();
    }
    state.counters["over"] = gm->IsGameOver ? 1 : 0;
    state.counters["x"] = body->transform()->position().x;
}
BENCHMARK(BM_Game3InFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
