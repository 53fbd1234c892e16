// One headless frame of "Gameplay" in steady play: the ball bouncing down a straight path of a dozen
// tiles with coins and obstacles, fading copies of its landings, a colour wave now and then, and the UI;
// 3D physics and the draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/path-runner/CoinController.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/ObstacleController.h"
#include "games/path-runner/PlayerController.h"

namespace {

using namespace platform;

void BM_GameplaySteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("Gameplay");
    if (!play.ok()) return state.SkipWithError("no Gameplay scene");
    path_runner::GameManager1* gm = path_runner::GameManager1::Instance.get();
    if (!gm) return state.SkipWithError("no manager");
    // A straight path keeps the ball alive; side points still carry coins and obstacles.
    gm->originalXPathDistance = gm->maxXPathDistance = gm->xPathDistance = 0;
    gm->obstacleFrequency = 0.5f;
    gm->PlayGame();
    play.Step(600);
    for (auto _ : state) play.Step();
    if (gm->GameState() != path_runner::GameState1::Playing) state.SkipWithError("the run ended");
    state.counters["tiles"] = static_cast<double>(gm->ArrangedList().size());
    state.counters["coins"] = static_cast<double>(GameObject::FindObjectsOfType<path_runner::CoinController>().size());
    state.counters["obstacles"] =
        static_cast<double>(GameObject::FindObjectsOfType<path_runner::ObstacleController>().size());
}
BENCHMARK(BM_GameplaySteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
