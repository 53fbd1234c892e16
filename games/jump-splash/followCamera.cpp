/*
 * Measures the camera's x and z offset once in Start and adds it to the ball's x and z in each
 * Update, so the bounces do not move the view vertically.
 */
#include "games/jump-splash/followCamera.h"

namespace jump_splash {

using namespace platform;

void followCamera::Start() {
    if (!gameObje) return;
    Vector3 cam = transform()->position(), ball = gameObje->transform()->position();
    xPos = cam.x - ball.x;
    zPos = cam.z - ball.z;
}

void followCamera::Update() {
    if (!gameObje) return;
    Vector3 ball = gameObje->transform()->position();
    transform()->setPosition(Vector3(ball.x + xPos, kHeight, ball.z + zPos));
}

}  // namespace jump_splash
