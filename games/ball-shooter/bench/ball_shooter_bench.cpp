// The ball shooter in steady play: eight rows on the board and a 20-ball volley in flight; one
// headless frame per iteration (2D physics step, collisions and the draw list included). When the
// volley is over the board is laid out again with the clock stopped.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/Pointer.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowsGenerator.h"
#include "games/ball-shooter/RowsManager.h"
#include "games/ball-shooter/ShootHandler.h"

using namespace platform;
using namespace ball_shooter;

namespace {

constexpr int kRows = 8;
constexpr int kBalls = 20;

int InFlight() { return BallsContainer::instance ? BallsContainer::instance->childCount() : 0; }

// A fresh game with eight rows and a full volley just shot.
bool LayOut(bench::SceneInPlay& play) {
    BGameManager* gm = BGameManager::instance;
    if (!gm || !RowsManager::instance || !RowsGenerator::instance || !ShootHandler::instance || !Pointer::instance)
        return false;
    gm->StartGame();
    play.Step(2);
    while (RowsManager::instance->rows.size() < kRows)
        RowsManager::instance->rows.emplace_back(RowsGenerator::instance->GenerateRow());
    play.Step(2);
    ShootHandler::instance->ammos = kBalls;
    Pointer::instance->lastRotation = Quat::AngleAxis(25, Vector3(0, 0, 1));
    ShootHandler::instance->StartRoutine(ShootHandler::instance->ShootBalls());
    for (int i = 0; i < 200 && ShootHandler::instance->isShooting; ++i) play.Step();
    return InFlight() > 0;
}

void BM_BallSteadyFrame(benchmark::State& state) {
    bench::SceneInPlay play("Ball");
    if (!play.ok()) return state.SkipWithError("no Ball scene");
    if (!LayOut(play)) return state.SkipWithError("no volley");
    for (auto _ : state) {
        play.Step();
        if (InFlight() < kBalls / 2 || BGameManager::instance->gameState != BGameManager::GameState::game) {
            state.PauseTiming();
            LayOut(play);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BallSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
