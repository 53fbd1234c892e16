// One frame of a level in steady play: three balls released among a mover and a pendulum (with a
// rotator where the level has one), the shards of a broken glass, the screens.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "content/glass-ball/GlassBallContent.h"
#include "games/glass-ball/SelfDestroy.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace {

using namespace platform;
using glass_ball::content::Piece;

Vector2 ScreenOf(Vector2 w) {
    Vector3 s = Camera::main()->WorldToScreenPoint(Vector3(w, 0));
    return {s.x, s.y};
}

// The first level with a mover and a pendulum.
int BusyLevel() {
    const auto& rows = glass_ball::content::Levels();
    for (size_t i = 0; i < rows.size(); ++i) {
        bool mover = false, pendulum = false;
        for (auto& p : rows[i].pieces) {
            mover |= p.kind == Piece::Mover;
            pendulum |= p.kind == Piece::Pendulum;
        }
        if (mover && pendulum) return static_cast<int>(i + 1);
    }
    return 0;
}

void BM_GlassBallLevelSteadyFrame(benchmark::State& state) {
    const int level = BusyLevel();
    if (level == 0) return state.SkipWithError("no level with a mover and a pendulum");
    bench::SceneInPlay play(std::to_string(1000 + level));
    if (!play.ok()) return state.SkipWithError("no level scene");
    if (GameObject* tut = GameObject::Find("ButtonCanvas/Tut")) tut->SetActive(false);
    play.Step(60);
    const float xs[] = {-1.8f, 0.4f, 1.7f};
    for (float x : xs) {
        play.runner().Drag(ScreenOf({0, glass_ball::content::kBallY}), ScreenOf({x, glass_ball::content::kBallY}),
                           0.2f);
        play.Step(30);
    }
    // The shards of a glass, held in the air for the run.
    if (GameObject* t = Templates::Get(glass_ball::content::kGlassPieces)) {
        GameObject* shards = Instantiate(t, Vector3(0, 1, 0), Quaternion(1, 0, 0, 0));
        if (auto* sd = shards->GetComponent<glass_ball::SelfDestroy>()) sd->lifeline = 1e6f;
        for (auto* rb : shards->GetComponentsInChildren<Rigidbody2D>()) {
            rb->setGravityScale(0);
            rb->setVelocity({0, 0});
        }
    }
    play.Step(120);
    for (auto _ : state) play.Step();
    state.counters["level"] = level;
    state.counters["bodies"] = Physics2D::bodyCount();
}
BENCHMARK(BM_GlassBallLevelSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
