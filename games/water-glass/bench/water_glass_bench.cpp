// One frame of a level in steady play (level 24: a ramp over a hot block): two taps have poured
// about 240 drops, three lines are drawn, the HUD shows and the time-out is held off so the level
// stays put. The two lines drawn in the air fall onto the first and end up wedged with drops against
// the glass, a heap that never comes to rest; the water that misses the lines evaporates on the hot
// block. Timing starts once that has settled (12 s after the lines), so the figure hardly depends on
// how long the benchmark runs.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "content/water-glass/WaterGlassContent.h"
#include "games/water-glass/GameManager2.h"
#include "platform/render/Camera.h"

namespace {

using namespace platform;

Vector2 ScreenOf(Vector2 w) {
    Vector3 s = Camera::main()->WorldToScreenPoint(Vector3(w, 0));
    return {s.x, s.y};
}

void DrawLine(bench::SceneInPlay& play, Vector2 a, Vector2 b) {
    auto& r = play.runner();
    r.Press(ScreenOf(a));
    play.Step(2);
    for (int k = 1; k <= 20; ++k) {
        r.Move(ScreenOf(a + (b - a) * (k / 20.0f)));
        play.Step();
    }
    r.Release();
    play.Step();
}

void BM_WaterGlassLevelSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("24");
    if (!play.ok()) return state.SkipWithError("no level scene");
    // A second tap beside the first.
    GameObject* tap = GameObject::FindWithTag("Interactive");
    if (!tap) return state.SkipWithError("no tap");
    Vector3 p = tap->transform()->position();
    GameObject* second = Instantiate(tap, Vector3(p.x + 0.3f, p.y, 0), Quaternion(1, 0, 0, 0));
    if (auto* gm = water_glass::GameManager2::Instance.get()) gm->waterTap.emplace_back(second);
    auto hint = water_glass::content::Layout(24).hint;
    DrawLine(play, hint.front(), hint.back());
    DrawLine(play, {-1.5f, 1.5f}, {0.5f, 1.8f});
    DrawLine(play, {0.8f, 2.2f}, {2.2f, 1.6f});
    if (auto* gm = water_glass::GameManager2::Instance.get()) gm->isTimel = true;
    play.Step(60 * 12);
    int drops = static_cast<int>(GameObject::FindGameObjectsWithTag("DynamicParticle").size() +
                                 GameObject::FindGameObjectsWithTag("InGlassWater").size());
    int bodies = Physics2D::bodyCount();
    for (auto _ : state) play.Step();
    state.counters["drops"] = drops;
    state.counters["bodies"] = bodies;
}
BENCHMARK(BM_WaterGlassLevelSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
