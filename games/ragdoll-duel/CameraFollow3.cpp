/*
 * Moves the camera a fixed share of the remaining distance to its target on each physics step, so
 * it slows as it closes in.
 */
#include "games/ragdoll-duel/CameraFollow3.h"

#include "platform/render/Camera.h"

namespace ragdoll_duel {

using namespace platform;

void CameraFollow3::Start() {
    Application::setTargetFrameRate(60);
    Xoffset = 0;
    if (FollowedObject) Yoffset = transform()->position().y - FollowedObject->position().y;
}

void CameraFollow3::FixedUpdate() {
    if (FollowedObject) {
        Vector3 target(FollowedObject->position().x + Xoffset, FollowedObject->position().y + Yoffset, -10);
        // At a smoothness of 0.1, a gap of 10 shrinks to 9, then 8.1.
        transform()->setPosition(glm::mix(transform()->position(), target, FollowSmoothness));
    }
    Camera* cam = Camera::main();
    if (cam && cam->orthographicSize != CameraSize)
        cam->orthographicSize = Mathf::Lerp(cam->orthographicSize, CameraSize, Time::fixedDeltaTime() * 10);
}

}  // namespace ragdoll_duel
