/*
 * Groups the balls of a volley and, while none is left, keeps the landing flag cleared, so that
 * the next volley's first ball down can choose a new place.
 */
#include "games/ball-shooter/BallsContainer.h"

#include "games/ball-shooter/BottomBound.h"

namespace ball_shooter {

using namespace platform;

void BallsContainer::Awake() { instance = this; }

void BallsContainer::Update() {
    if (childCount() == 0 && BottomBound::instance) BottomBound::instance->firstBallReturnedToPointer = false;
}

int BallsContainer::childCount() const {
    // Balls destroyed this frame no longer count.
    int n = 0;
    for (Transform* c : transform()->children())
        if (!c->gameObject()->isPendingDestroy()) ++n;
    return n;
}

// Balls marked here stop counting at once through childCount.
void BallsContainer::Reset() {
    for (Transform* c : transform()->children()) Destroy(c->gameObject());
}

}  // namespace ball_shooter
