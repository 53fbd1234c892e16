/*
 * Follows the hero after the frame's updates, closing part of the remaining gap each time, and
 * runs a zoom requested through SetFieldView until it reaches its target.
 */
#include "games/hook-arena/CameraMovement.h"

#include "platform/render/Camera.h"

namespace hook_arena {

using namespace platform;

void CameraMovement::Start() { view = 60; }

void CameraMovement::LateUpdate() {
    const float dt = Time::deltaTime();
    if (GameObject* h = hero.get())
        transform()->setPosition(
            Vec::Lerp(transform()->position(), h->transform()->position() + vectorCorrection, dt * speed));
    if (!doview) return;
    auto* cam = GetComponent<Camera>();
    if (!cam) return;
    cam->orthographicSize += dt * correct * 7;
    if ((correct == 1 && cam->orthographicSize > view) || (correct != 1 && cam->orthographicSize < view)) {
        cam->orthographicSize = view;
        doview = false;
    }
}

// The x part is the target size and y the signed rate: 1 grows by 7 units a second, -1 shrinks as
// fast.
void CameraMovement::SetFieldView(Vector2 v) {
    view = v.x;
    correct = v.y;
    doview = true;
}

}  // namespace hook_arena
