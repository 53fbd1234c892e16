/*
 * Makes the element transparent on enable, so it doesn't flash before startEffect() arms the fade.
 */
#include "games/ball-shooter/FadeIn.h"

namespace ball_shooter {

using namespace platform;

void FadeIn::OnEnable() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

Routine FadeIn::startEffect() {
    Arm();
    co_await NextFrame{};
}

}  // namespace ball_shooter
