/*
 * Copies the main camera's clear colour to the image, forced opaque; lacking either, it changes
 * nothing.
 */
#include "games/jump-splash/CameraBackdrop.h"

#include "platform/render/Camera.h"

namespace jump_splash {

using namespace platform;

void CameraBackdrop::Sync() {
    Camera* cam = Camera::main();
    if (!image || !cam) return;
    Color c = cam->backgroundColor;
    c.a = 1;
    image->color = c;
}

}  // namespace jump_splash
