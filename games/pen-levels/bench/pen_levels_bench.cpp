// One headless frame of a pen level in steady play: about a hundred laid pieces and pickups, the pen
// steered by a held drag with its ink trail, the canvas with its bar, grid and gift countdown; physics
// and the draw list included.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/SceneBench.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/Pen.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/store/Store.h"

namespace {

using namespace platform;

void BM_PenLevelSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("PX16");
    if (!play.ok()) return state.SkipWithError("no PX16 scene");
    GameObject* penGo = GameObject::Find("Pen");
    pen_levels::Pen* pen = penGo ? penGo->GetComponent<pen_levels::Pen>() : nullptr;
    if (!pen || !pen->bc) return state.SkipWithError("no pen or canvas");
    Store::SetInt("Tutorial", 1);  // a returning player: Play starts the run
    pen->bc->Play();
    play.Step();
    if (!pen->bc->start) return state.SkipWithError("the run did not start");
    pen->decreaseFactor = 0;  // the measurement runs longer than a pen of ink
    auto* body = penGo->GetComponent<Rigidbody>();
    const Vector3 start = penGo->transform()->position();
    play.runner().Press(Vector2(360, 400));
    play.Step();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // A slow weave across the track; back to the start before the finish.
        play.runner().Move(Vector2(360 + 140 * std::sin(frame * 0.05f), 400));
        if (frame % 300 == 0 && body) body->setPosition(start);
        play.Step();
    }
    if (pen->dead || pen->win) state.SkipWithError("the run ended during the measurement");
    state.counters["laid"] = static_cast<double>(GameObject::Find("Path")->transform()->childCount());
}
BENCHMARK(BM_PenLevelSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
