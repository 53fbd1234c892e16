// Menus and level screens left idle: one headless frame per iteration (the UI walk, the draw list, the
// event system), and what building the scene costs. Their icons and tiles are most of their UI.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/lib/Modules.h"
#include "bench/SceneBench.h"

using namespace platform;

namespace {

void BM_IdleFrame(benchmark::State& state, const char* scene) {
    bench::SceneInPlay play(scene);
    if (!play.ok()) return state.SkipWithError("scene not built");
    play.Step(60);  // past the opening tweens
    for (auto _ : state) play.Step();
}
BENCHMARK_CAPTURE(BM_IdleFrame, WaterGlassLevelGrid, "LevelMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, WaterGlassLevel, "12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, DuelTitle, "PombleMainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, KnifeHome, "Home2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, HubMainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, HubMainmenu, "Mainmenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, HubMainMenu1, "MainMenu1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, HubMainmenu1, "Mainmenu1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleFrame, HubJovelMain, "JovelMain")->Unit(benchmark::kMicrosecond);

// The scene built again and again in one process (what a player pays at each visit after the first).
void BM_SceneBuild(benchmark::State& state, const char* scene) {
    bench::SceneInPlay play(scene);
    if (!play.ok()) return state.SkipWithError("scene not built");
    for (auto _ : state) SceneManager::LoadImmediately(scene);
}
BENCHMARK_CAPTURE(BM_SceneBuild, WaterGlassLevelGrid, "LevelMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, DuelTitle, "PombleMainMenu")->Unit(benchmark::kMillisecond);

// Instruction counts come from `valgrind --tool=callgrind --toggle-collect=*MeasuredFrames*` (or
// *MeasuredBuild*) with MENU_BENCH_SCENE=name and MENU_BENCH_FRAMES=n: after the launch scene, the
// scene built in MeasuredBuild, 60 frames, then n frames in MeasuredFrames.
[[gnu::noinline]] bool MeasuredBuild(const char* scene) { return SceneManager::LoadImmediately(scene); }
[[gnu::noinline]] void MeasuredFrames(bench::SceneInPlay& play, int n) { play.Step(n); }

}  // namespace

int main(int argc, char** argv) {
    if (const char* scene = std::getenv("MENU_BENCH_SCENE")) {
        const char* frames = std::getenv("MENU_BENCH_FRAMES");
        bench::SceneInPlay play("firstScene");
        if (!MeasuredBuild(scene)) return 1;
        play.Step(60);
        MeasuredFrames(play, frames ? std::atoi(frames) : 100);
        return 0;
    }
    return bench::RunBenchmarks(argc, argv);
}
