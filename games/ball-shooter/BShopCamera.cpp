/*
 * Switches the shop's camera on and off, using the assigned camera or else the one on its own
 * object.
 */
#include "games/ball-shooter/BShopCamera.h"

#include "platform/render/Camera.h"

namespace ball_shooter {

void BShopCamera::Awake() {
    instance = this;
    if (!currentCamera) currentCamera = GetComponent<platform::Camera>();
}

void BShopCamera::CameraActive(bool on) {
    if (currentCamera) currentCamera->setEnabled(on);
}

}  // namespace ball_shooter
