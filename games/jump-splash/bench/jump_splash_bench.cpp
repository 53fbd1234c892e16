// One headless frame of "game2" in steady play: the ball bouncing from tile to tile, about twenty
// tiles with their animators, paint decals, the trail and the UI, physics and the draw list included.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/jump-splash/playerScript.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Rigidbody.h"

namespace {

using namespace platform;

jump_splash::playerScript* Player() {
    GameObject* go = GameObject::Find("gameObje");
    return go ? go->GetComponent<jump_splash::playerScript>() : nullptr;
}

void BM_Game2SteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("game2");
    if (!play.ok()) return state.SkipWithError("no game2 scene");
    play.runner().Tap(Vector2(360, 640));
    jump_splash::playerScript* p = Player();
    if (!p || !p->enabled()) return state.SkipWithError("the ball did not launch");
    // Lay the path out to twenty tiles, each with a decal under it, as after a stretch of play.
    while (p->spawnedObje.size() < 20) {
        p->random = Random::Range(0, 4);
        p->SpawnTile();
        Vector3 at = p->spawnObje->transform()->position();
        Instantiate(p->splashTexture.get(), Vector3(at.x, -1.4f, at.z), Quat::Euler(90, 0, 0));
    }
    // Keep the ball bouncing in place on the start tile: every landing throws it up again.
    GameObject* start = p->spawnedObje[0].get();
    auto* body = p->GetComponent<Rigidbody>();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0 && body && start) {
            body->setPosition(start->transform()->position() + Vector3(0, 1.5f, 0));
            body->setVelocity(Vector3(0, 2, 0));
        }
        play.Step();
    }
    if (!Player()) state.SkipWithError("the run ended during the measurement");
    state.counters["tiles"] = static_cast<double>(GameObject::FindGameObjectsWithTag("splash").size());
}
BENCHMARK(BM_Game2SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
