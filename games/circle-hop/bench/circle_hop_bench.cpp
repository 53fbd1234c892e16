// "game3" in flight: the body hopping along the pooled course (every gate opened), the background
// layers drifting and the play panel up; one headless frame per iteration, physics step and draw list
// included. A run that ends (a rim can throw the body back to the camera's edge) is replayed untimed.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"
#include "games/circle-hop/Looper.h"
#include "games/circle-hop/MovePlayer.h"

using namespace platform;
using namespace circle_hop::Pellory;

namespace {

struct Flight {
    GameManager* gm = nullptr;
    MovePlayer* body = nullptr;
    Looper* looper = nullptr;
    int frame = 0;

    bool Find() {
        gm = GameManager::instance.get();
        body = gm && gm->Player ? gm->Player->GetComponent<MovePlayer>() : nullptr;
        GameObject* keeper = GameObject::Find("_ClassKeeper");
        looper = keeper ? keeper->GetComponent<Looper>() : nullptr;
        return body && looper;
    }
    // A hop about every second keeps the height; one more when it sinks low.
    void Fly() {
        for (auto& g : looper->listLinesVertical)
            if (g) g->gameObject()->GetComponent<LineVertical>()->CanMoveAway = true;
        if (++frame % 64 == 0 || body->transform()->position().y < -1.5f) body->Movement();
    }
    // Ten seconds of flight: the pools have recycled and the layers moved.
    bool Warm(bench::SceneInPlay& play) {
        if (!Find()) return false;
        body->Movement();
        for (int i = 0; i < 600 && !gm->IsGameOver; ++i) {
            Fly();
            play.Step();
        }
        return !gm->IsGameOver;
    }
};

void BM_Game3InFlightFrame(benchmark::State& state) {
    bench::SceneInPlay play("game3");
    if (!play.ok()) return state.SkipWithError("no game3 scene");
    Flight f;
    if (!f.Warm(play)) return state.SkipWithError("no run in flight");
    int replays = 0;
    for (auto _ : state) {
        if (f.gm->IsGameOver) {
            state.PauseTiming();
            SceneManager::LoadScene("game3");
            play.Step(2);
            if (!f.Warm(play)) {
                state.ResumeTiming();
                return state.SkipWithError("no run in flight after a replay");
            }
            ++replays;
            state.ResumeTiming();
        }
        f.Fly();
        play.Step();
    }
    state.counters["replays"] = replays;
}
BENCHMARK(BM_Game3InFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
