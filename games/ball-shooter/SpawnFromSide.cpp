#include "games/ball-shooter/SpawnFromSide.h"

namespace ball_shooter {

using namespace platform;

SpawnFromSide::SpawnFromSide() {
    animationVelocity = 2400;
    afterMaxPointReachedAnimationVelocity = 300;
    maxReachOffset = 30;
    parentCanvasSize = {720, 1280};
}

// The resting place is taken as laid out, before any entrance has moved the element; a screen
// opened mid-frame may start the entrance before this component's Start, which must not undo it.
void SpawnFromSide::WakeStep() { setCurrentPositionAsTargetPosition(); }

void SpawnFromSide::StartStep() {
    if (!isExecuting && !isFinished) reset();
}

Routine SpawnFromSide::startEffect() {
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
