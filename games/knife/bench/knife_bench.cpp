// The knife game's play scene in steady play: a turning log with ten stuck knives, a knife waiting
// below and the whole UI, one headless frame per iteration (physics step and draw list included).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/lib/Modules.h"
#include "games/knife/Circle.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "platform/Engine.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/host/ScriptedHost.h"

using namespace platform;

namespace {

void BM_KnifePlaySteadyFrame(benchmark::State& state) {
    World::Get().Reset();
    Time::ResetForTests();
    headless::EngineOptions o;
    o.seed = 3;
    o.host = std::make_shared<host::ScriptedHost>();
    o.registerModules = [] { app::RegisterModules(); };
    headless::Engine::Init(o);
    Log::SetQuiet(true);
    headless::Runner run;
    SceneManager::LoadImmediately("TGame2");
    run.Seconds(0.5f);  // the log has grown and a knife waits
    auto* gm = knife::GamePlayManager::instance.get();
    knife::Circle* circle = gm ? gm->currentCircle.get() : nullptr;
    if (!circle) {
        state.SkipWithError("no log in play");
        return;
    }
    int stuck = 0;
    for (Transform* ch : circle->transform()->children())
        if (ch->gameObject()->CompareTag("Knife")) ++stuck;
    for (int i = stuck; i < 10; ++i) {
        GameObject* k = Instantiate(gm->knifePrefab->gameObject(), circle->transform());
        auto* knife = k->GetComponent<knife::Knife>();
        knife->isFire = knife->isHitted = true;
        knife->setCollidersEnabled(true);
        knife::Circle::setPosInCircle(circle, k->transform(), 36.0f * i + 7.0f, 0.12f, 90.0f);
    }
    run.Step(10);
    for (auto _ : state) run.Step(1);
    state.counters["stuck_knives"] = 10;
    headless::Engine::Shutdown();
    World::Get().Reset();
}
BENCHMARK(BM_KnifePlaySteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
