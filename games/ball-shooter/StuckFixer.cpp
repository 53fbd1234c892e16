/*
 * Puts a bounce bonus at the given height and sets the wall-hit count of the balls in flight back
 * to zero, so that each must build up a fresh run of wall hits.
 */
#include "games/ball-shooter/StuckFixer.h"

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/RowsGenerator.h"

namespace ball_shooter {

using namespace platform;

void StuckFixer::CreateBouncerAtCenterScreen(float y) {
    if (RowsGenerator::instance) RowsGenerator::instance->SpawnBounceBonusAtCenterX(y);
    if (!BallsContainer::instance) return;
    for (Transform* c : BallsContainer::instance->transform()->children())
        if (auto* b = c->gameObject()->GetComponent<Ball>()) b->boundOnlyHits = 0;
}

}  // namespace ball_shooter
