// The stacking game in steady play: 60 placed blocks on the pile, the next block sliding, the camera
// settled, the in-game score showing; one headless frame per iteration (physics step and draw list
// included).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/lib/Modules.h"
#include "games/stacking/Block.h"
#include "games/stacking/Game5Manager.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/PlayerController1.h"
#include "platform/Engine.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/Graphics.h"

using namespace platform;

namespace {

constexpr int kPlaced = 60;

void BM_StackingSteadyFrame(benchmark::State& state) {
    World::Get().Reset();
    Time::ResetForTests();
    headless::EngineOptions o;
    o.seed = 5;
    o.host = std::make_shared<host::ScriptedHost>();
    o.registerModules = [] { app::RegisterModules(); };
    headless::Engine::Init(o);
    Log::SetQuiet(true);
    headless::Runner run;
    SceneManager::LoadImmediately("Game5");
    run.Step(2);
    GameObject* managerObject = GameObject::Find("Game5Manager");
    GameObject* pileObject = GameObject::Find("PileContainer");
    GameObject* playerObject = GameObject::Find("PlayerController");
    auto* manager = managerObject ? managerObject->GetComponent<stacking::Game5Manager>() : nullptr;
    auto* pile = pileObject ? pileObject->GetComponent<stacking::PileContainer>() : nullptr;
    auto* player = playerObject ? playerObject->GetComponent<stacking::PlayerController1>() : nullptr;
    if (!manager || !pile || !player) {
        state.SkipWithError("no stacking scene");
        return;
    }
    manager->startGame();
    run.Step(30);
    // Alternating small offsets: each drop is trimmed a little or snaps, as in a good run.
    for (int i = 0; i < kPlaced; ++i) {
        stacking::Block* cur = pile->currentBlockAI;
        const Vector3 lp = pile->lastBlockAI->transform()->position();
        Vector3 p = cur->transform()->position();
        p.x = lp.x;
        p.z = lp.z;
        (cur->direction == stacking::Block::Direction::left ? p.x : p.z) += (i % 3 == 0) ? 0.06f : 0.01f;
        cur->transform()->setPosition(p);
        player->PlaceBlock();
        run.Step(6);
    }
    run.Seconds(4);  // rings and cut pieces gone, camera settled
    size_t blocks = GameObject::FindObjectsOfType<stacking::Block>().size();
    for (auto _ : state) run.Step(1);
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["meshes_drawn"] = static_cast<double>(Graphics::frame().meshes.size());
    headless::Engine::Shutdown();
    World::Get().Reset();
}
BENCHMARK(BM_StackingSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
