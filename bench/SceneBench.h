#pragma once
// For benchmarks of a scene in steady play: a fresh engine with every module registered, a scene
// loaded and a runner to step it. A game's bench (games/<name>/bench/*.cpp) sets the scene up as a
// player would leave it, then times one headless frame per iteration:
//
//   void BM_SnakeSteadyFrame(benchmark::State& state) {
//       bench::SceneInPlay play("Snake");
//       if (!play.ok()) return state.SkipWithError("no Snake scene");
//       ... bring the scene into play ...
//       for (auto _ : state) play.Step();
//   }
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/lib/Modules.h"
#include "platform/Engine.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/host/ScriptedHost.h"

namespace bench {

class SceneInPlay {
public:
    explicit SceneInPlay(const std::string& scene, uint64_t seed = 5) {
        platform::World::Get().Reset();
        platform::Time::ResetForTests();
        platform::headless::EngineOptions o;
        o.seed = seed;
        o.host = host_ = std::make_shared<platform::host::ScriptedHost>();
        o.registerModules = [] { app::RegisterModules(); };
        platform::headless::Engine::Init(o);
        platform::Log::SetQuiet(true);
        ok_ = platform::SceneManager::LoadImmediately(scene);
        if (ok_) runner_.Step(2);
    }
    ~SceneInPlay() { platform::headless::Engine::Shutdown(); }
    SceneInPlay(const SceneInPlay&) = delete;
    SceneInPlay& operator=(const SceneInPlay&) = delete;

    bool ok() const { return ok_; }
    void Step(int frames = 1) { runner_.Step(frames); }
    platform::headless::Runner& runner() { return runner_; }
    platform::host::ScriptedHost& host() { return *host_; }

private:
    std::shared_ptr<platform::host::ScriptedHost> host_;
    platform::headless::Runner runner_;
    bool ok_ = false;
};

// The benchmarks' own main, for a bench whose main first offers a measuring mode of its own.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
