// The cheese tower in steady play: the tower turning under a held finger, the ball bouncing with its
// splashes, trail and paint bursts, a slice breaking every 40 frames so that pieces are always flying
// and the tower refills at its bottom. One headless frame per iteration, physics and draw list included.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/SceneBench.h"
#include "games/cheese-tower/Cheese_Behavior.h"
#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Game_Controller.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Graphics.h"

using namespace platform;
using cheese_tower::EndlessManager::Game_Controller;

namespace {

// The scene set up for steady play, and one frame of it per call.
class SteadyPlay {
public:
    SteadyPlay() : play_("Main") {
        if (!play_.ok()) return;
        GameObject* canvas = GameObject::Find("Game Controller _ Canvas");
        tower_ = GameObject::Find("Cheese_Spawner");
        auto* gc = canvas ? canvas->GetComponent<Game_Controller>() : nullptr;
        if (!gc || !tower_) return;
        play_.Step(20);
        gc->SetGame();
        play_.runner().Press(Vector2(300, 640));
        for (int i = 0; i < 240; ++i) Tick();  // warm: splashes on the pieces, pieces in the air
        ok_ = true;
    }
    bool ok() const { return ok_; }
    void Tick() {
        // Back and forth by 6 pixels a frame: the tower never stops turning.
        play_.runner().Move(
            Vector2(frame_ / 30 % 2 ? 300.0f - 6.0f * (frame_ % 30) : 120.0f + 6.0f * (frame_ % 30), 640));
        if (frame_ % 40 == 0) {
            // Enemy-free, so the run goes on; the top slice breaks and its pieces fly.
            Game_Controller::SCORE = 0;
            if (tower_->transform()->childCount() > 0)
                if (auto* slice =
                        tower_->transform()->GetChild(0)->gameObject()->GetComponent<cheese_tower::Cheese_Behavior>())
                    slice->Explode();
        }
        play_.Step(1);
        ++frame_;
    }

private:
    bench::SceneInPlay play_;
    GameObject* tower_ = nullptr;
    int frame_ = 0;
    bool ok_ = false;
};

void BM_CheeseTowerSteadyFrame(benchmark::State& state) {
    SteadyPlay play;
    if (!play.ok()) return state.SkipWithError("no Main scene in play");
    for (auto _ : state) play.Tick();
    state.counters["meshes_drawn"] = static_cast<double>(Graphics::frame().meshes.size());
    state.counters["bodies"] = static_cast<double>(Physics::bodyCount());
    if (Game_Controller::gameState != Game_Controller::GameState::GAME) state.SkipWithError("the run ended");
}
BENCHMARK(BM_CheeseTowerSteadyFrame)->Unit(benchmark::kMicrosecond);

// Instruction counts per frame come from `valgrind --tool=callgrind --toggle-collect=*SteadyFrames*`
// with CHEESE_BENCH_FRAMES=n: n frames of steady play after the warm-up.
[[gnu::noinline]] void SteadyFrames(SteadyPlay& play, int n) {
    for (int i = 0; i < n; ++i) play.Tick();
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* frames = std::getenv("CHEESE_BENCH_FRAMES")) {
        SteadyPlay play;
        if (!play.ok()) return 1;
        SteadyFrames(play, std::atoi(frames));
        return Game_Controller::gameState == Game_Controller::GameState::GAME ? 0 : 1;
    }
    return bench::RunBenchmarks(argc, argv);
}
