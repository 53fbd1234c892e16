/*
 * Arms the inherited beat, then gives up one frame before the routine ends.
 */
#include "games/ball-shooter/Pulsate.h"

namespace ball_shooter {

using namespace platform;

Routine Pulsate::startEffect() {
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
