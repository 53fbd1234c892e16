/*
 * Tracks the lowest height of the ball and places the camera from it every frame, until a static
 * flag asks for the starting position again.
 */
#include "games/cheese-tower/Camera_Behavior.h"

namespace cheese_tower {

using namespace platform;

void Camera_Behavior::Start() {
    initialPos = transform()->position();
    if (player) initialDeltaY = player->position().y - transform()->position().y;
}

void Camera_Behavior::Update() {
    MoveCamera();
    // Handled after MoveCamera, so the starting position is what stands at the end of this Update.
    if (resetCamera) {
        minimumPlayerY = 0;
        transform()->setPosition(initialPos);
        resetCamera = false;
    }
}

void Camera_Behavior::MoveCamera() {
    if (!player) return;
    minimumPlayerY = std::min(minimumPlayerY, player->position().y);
    Vector3 p = transform()->position();
    p.y = minimumPlayerY - initialDeltaY + yOffset;
    transform()->setPosition(p);
}

}  // namespace cheese_tower
