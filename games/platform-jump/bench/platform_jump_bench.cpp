// One headless frame of "JumpJump" in steady play after 40 landings: 40 stages with their six face
// materials, the figure standing on the last, the running score on screen.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/platform-jump/Player.h"

namespace {

void BM_JumpJumpSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("JumpJump");
    if (!play.ok()) return state.SkipWithError("no JumpJump scene");
    platform::GameObject* go = platform::GameObject::Find("Player");
    auto* player = go ? go->GetComponent<platform_jump::Player>() : nullptr;
    if (!player) return state.SkipWithError("no Player");
    // Forty landings' worth of stages, each new one landed on in turn, the figure carried along.
    for (int i = 0; i < 40; ++i) {
        player->_currentStage = player->_targetStage;
        player->RandomDirection();
        player->SpawnStage();
        player->ChangeGround();
        player->MoveCamera();
        platform::Vector3 at = player->_currentStage->transform()->position();
        player->transform()->setPosition(platform::Vector3(at.x, 0, at.z));
        play.Step(2);
    }
    play.Step(120);
    if (player->gameOver) return state.SkipWithError("the figure fell");
    for (auto _ : state) play.Step();
    state.counters["stages"] = static_cast<double>(player->stageList.size());
}
BENCHMARK(BM_JumpJumpSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
