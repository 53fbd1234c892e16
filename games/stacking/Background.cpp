/*
 * Recomputes the sprite's scale on waking and in every LateUpdate, so a changed screen shape or
 * camera size is picked up.
 */
#include "games/stacking/Background.h"

#include "platform/input/Input.h"

namespace stacking {

using namespace platform;

void Background::Awake() {
    if (!backgroundSpriteRenderer) backgroundSpriteRenderer = GetComponent<SpriteRenderer>();
    FillScreen();
}

void Background::LateUpdate() { FillScreen(); }

void Background::FillScreen() {
    if (!backgroundSpriteRenderer || !cameraToUse) return;
    // bounds() includes the current scale, so it is reset first; otherwise the previous stretch
    // would distort the new one.
    transform()->setLocalScale(Vector3(1, 1, 1));
    const Vector3 size = backgroundSpriteRenderer->bounds().size();
    if (size.x <= 0 || size.y <= 0) return;
    const float s = cameraToUse->orthographicSize;
    Vector3 scale(1, 1, 1);
    scale.x = (2 * s / static_cast<float>(Screen::height()) * static_cast<float>(Screen::width())) / size.x;
    scale.y = 2 * s / size.y;
    transform()->setLocalScale(scale);
}

}  // namespace stacking
