/*
 * Sets the speed and overshoot of the pop-in, and shrinks the element before each arming so that a
 * replay starts from nothing.
 */
#include "games/ball-shooter/Enlarge.h"

namespace ball_shooter {

using namespace platform;

Enlarge::Enlarge() {
    enlargmentVelocity = 5;
    maxDilatationOffset = 0.2f;
}

Routine Enlarge::startEffect() {
    Shrink();
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
