/*
 * Starting arms the fade and returns after a frame, without waiting for its end.
 */
#include "games/ball-shooter/FadeOut.h"

namespace ball_shooter {

using namespace platform;

Routine FadeOut::startEffect() {
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
