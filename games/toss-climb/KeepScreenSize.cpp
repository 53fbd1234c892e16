/*
 * Scales its object and its distance from the camera's centre by the view's growth since Start.
 * With the view grown from 5 to 10, k is 2 and an object 3 to the left moves to 6.
 */
#include "games/toss-climb/KeepScreenSize.h"

#include "platform/render/Camera.h"

namespace toss_climb {

using namespace platform;

void KeepScreenSize::Start() {
    basePos_ = transform()->position();
    if (Camera* cam = Camera::main()) baseView_ = cam->orthographicSize;
    LateUpdate();
}

void KeepScreenSize::LateUpdate() {
    Camera* cam = Camera::main();
    // Without a main camera at Start baseView_ stays 0, and the object is left where it is.
    if (!cam || baseView_ <= 0 || cam->orthographicSize <= 0) return;
    const float k = cam->orthographicSize / baseView_;
    const Vector3 eye = cam->transform()->position();
    transform()->setPosition({eye.x + (basePos_.x - eye.x) * k, eye.y + (basePos_.y - eye.y) * k, basePos_.z});
    transform()->setLocalScale({k, k, 1});
}

}  // namespace toss_climb
