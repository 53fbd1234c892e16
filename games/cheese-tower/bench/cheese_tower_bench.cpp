// The cheese tower in steady play: the tower turning under a held finger, the ball bouncing with its
// splashes, trail and paint bursts, a slice breaking every 40 frames so that pieces are always flying
// and the tower refills at its bottom. One headless frame per iteration, physics and draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/cheese-tower/Cheese_Behavior.h"
#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Game_Controller.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Graphics.h"

using namespace platform;
using cheese_tower::EndlessManager::Game_Controller;

namespace {

void BM_CheeseTowerSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("Main");
    if (!play.ok()) return state.SkipWithError("no Main scene");
    GameObject* canvas = GameObject::Find("Game Controller _ Canvas");
    GameObject* tower = GameObject::Find("Cheese_Spawner");
    auto* gc = canvas ? canvas->GetComponent<Game_Controller>() : nullptr;
    if (!gc || !tower) return state.SkipWithError("no controller or tower");
    play.Step(20);
    gc->SetGame();
    play.runner().Press(Vector2(300, 640));
    int frame = 0;
    auto tick = [&] {
        // Back and forth by 6 pixels a frame: the tower never stops turning.
        play.runner().Move(Vector2(frame / 30 % 2 ? 300.0f - 6.0f * (frame % 30) : 120.0f + 6.0f * (frame % 30), 640));
        if (frame % 40 == 0) {
            // Enemy-free, so the run goes on; the top slice breaks and its pieces fly.
            Game_Controller::SCORE = 0;
            if (tower->transform()->childCount() > 0)
                if (auto* slice =
                        tower->transform()->GetChild(0)->gameObject()->GetComponent<cheese_tower::Cheese_Behavior>())
                    slice->Explode();
        }
        play.Step(1);
        ++frame;
    };
    for (int i = 0; i < 240; ++i) tick();  // warm: splashes on the pieces, pieces in the air
    for (auto _ : state) tick();
    state.counters["meshes_drawn"] = static_cast<double>(Graphics::frame().meshes.size());
    state.counters["bodies"] = static_cast<double>(Physics::bodyCount());
    if (Game_Controller::gameState != Game_Controller::GameState::GAME) state.SkipWithError("the run ended");
}
BENCHMARK(BM_CheeseTowerSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
