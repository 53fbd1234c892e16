/*
 * Follows _Ball in z only, and recomputes the orthographic size even while following is paused.
 */
#include "games/snake-blocks/CameraMove.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace snake_blocks {

using namespace platform;

void CameraMove::Update() {
    if (!_isStop && _Ball) {
        const Vector3 p = transform()->position();
        transform()->setPosition(Vector3(p.x, p.y, _Ball->transform()->position().z - _z));
    }
    auto* cam = GetComponent<Camera>();
    // With _i = 9 and _y = 2, a 1080 by 1920 screen gives 9 / 1080 * 1920 / 2 = 8.
    if (cam && Screen::width() > 0 && _y != 0)
        cam->orthographicSize = _i / static_cast<float>(Screen::width()) * static_cast<float>(Screen::height()) / _y;
}

}  // namespace snake_blocks
