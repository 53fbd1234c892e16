// One headless frame of "Snake" in steady play: a snake of 30 parts running between wall pieces, six
// rows of five slots recycled ahead of it, the counts and the UI, physics and the draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/snake-blocks/BlockRandom.h"
#include "games/snake-blocks/BlockScript.h"
#include "games/snake-blocks/PlayerMovment.h"

namespace {

using namespace platform;

void BM_SnakeSteadyFrame(benchmark::State& state) {
    // Every slot a wall piece on the slot's edge: the snake keeps its parts and the rows keep recycling.
    snake_blocks::BlockRandom::scripted = [](int lo, int hi) { return hi == 13 ? 11 : lo; };
    bench::SceneInPlay play("Snake");
    if (!play.ok()) return state.SkipWithError("no Snake scene");
    GameObject* go = GameObject::Find("PlayerManager");
    auto* pm = go ? go->GetComponent<snake_blocks::PlayerMovment>() : nullptr;
    if (!pm) return state.SkipWithError("no snake");
    for (snake_blocks::BlockScript* row : GameObject::FindObjectsOfType<snake_blocks::BlockScript>())
        row->RandomBlockType();
    pm->_StartGame();
    while (pm->BodyPart.size() < 30) pm->AddBodyPart();
    play.Step(600);  // ten seconds: the parts strung out, rows recycled a few times
    if (!pm->_isPlay || pm->BodyPart.size() != 30) return state.SkipWithError("the snake did not keep running");
    for (auto _ : state) play.Step();
    state.counters["parts"] = static_cast<double>(pm->BodyPart.size());
    snake_blocks::BlockRandom::scripted = nullptr;
}
BENCHMARK(BM_SnakeSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
