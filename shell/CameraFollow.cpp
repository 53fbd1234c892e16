/*
 * Moves its own transform a fraction of the way to the followed object on each fixed step, at a
 * fixed z of -10, and eases the main camera's size alongside.
 */
#include "shell/CameraFollow.h"

#include "platform/render/Camera.h"

namespace shell {
using platform::Vector3;

void CameraFollow::Awake() { instance = this; }

void CameraFollow::Start() {
    platform::Application::setTargetFrameRate(60);
    Xoffset = 0;
    // Keeps the height difference the scene starts with.
    if (FollowedObject) Yoffset = transform()->position().y - FollowedObject->position().y;
}

void CameraFollow::FixedUpdate() {
    if (!FollowedObject) return;
    Vector3 f = FollowedObject->position();
    Vector3 target(f.x + Xoffset, f.y + Yoffset, -10);
    // At 0.1, a gap of 10 shrinks to 9, then 8.1.
    transform()->setPosition(platform::Vec::Lerp(transform()->position(), target, FollowSmoothness));
    platform::Camera* cam = platform::Camera::main();
    if (cam && cam->orthographicSize != CameraSize)
        cam->orthographicSize =
            platform::Mathf::Lerp(cam->orthographicSize, CameraSize, platform::Time::fixedDeltaTime() * 10);
}

}  // namespace shell
