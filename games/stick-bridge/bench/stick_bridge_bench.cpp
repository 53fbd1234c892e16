// One frame of "TGame3" in steady play: the hero walking over a laid stick and the course sliding
// after each crossing, with a cherry under the stand ahead, the parallax layers, clouds and the UI.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/Stand.h"

namespace {

using namespace platform;
using stick_bridge::GameManager;
using stick_bridge::Movement;
using stick_bridge::Stand;

constexpr float kStickUnit = 0.85f;  // the scene's world length of one unit of stick scale

// Lays a stick from the foot to the centre of the stand ahead (the one whose markers are live).
void LayNextStick(bench::SceneInPlay& play, Movement* m, GameManager* gm) {
    Stand* ahead = gm->pillars[gm->isPilarOne ? 0 : 1]->GetComponent<Stand>();
    // In the course's frame: the stand ahead may still be easing into its resting place.
    const float foot = m->stick->transform()->localPosition().x;
    const float centre = gm->lastStandXPosition;
    if (GameObject* cherry = Templates::Get("stick-bridge/Cherry"))
        if (GameObject* c = Instantiate(cherry, ahead->transform(), false))
            c->transform()->setLocalPosition(Vector3(-0.7f, 0.41f, 0));
    play.runner().Press(Vector2(360, 300));
    play.Step();
    m->targetScale.y = (centre - foot) / kStickUnit;
    m->stick->transform()->setLocalScale(m->targetScale);
    play.runner().Release();
    play.Step();
}

void BM_StickBridgeWalkAndSlide(benchmark::State& state) {
    bench::SceneInPlay play("TGame3");
    if (!play.ok()) return state.SkipWithError("no TGame3 scene");
    GameObject* course = GameObject::Find("Course");
    GameObject* playBtn = GameObject::Find("OnPlay");
    if (!course || !playBtn) return state.SkipWithError("scene objects missing");
    Ref<Movement> m = course->GetComponent<Movement>();
    Ref<GameManager> gm = GameManager::Find();
    m->SetParentToStartPosition();
    playBtn->transform()->parent()->gameObject()->SetActive(false);
    play.Step(40);
    for (auto _ : state) {
        if (!m || !gm || gm->isGameOver) {
            state.SkipWithError("the run ended");
            break;
        }
        if (m->canPlay && !m->canMovePlayer) {
            state.PauseTiming();
            LayNextStick(play, m.get(), gm.get());
            state.ResumeTiming();
        }
        play.Step();
    }
}
BENCHMARK(BM_StickBridgeWalkAndSlide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
