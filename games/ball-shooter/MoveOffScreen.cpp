/*
 * Sets the exit speed and the canvas size for the slide.
 */
#include "games/ball-shooter/MoveOffScreen.h"

namespace ball_shooter {

using namespace platform;

MoveOffScreen::MoveOffScreen() {
    animationVelocity = 2000;
    parentCanvasSize = {720, 1280};
}

// An exit that began before Start() keeps running instead of being reset.
void MoveOffScreen::StartStep() {
    if (!isExecuting) reset();
}

Routine MoveOffScreen::startEffect() {
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
