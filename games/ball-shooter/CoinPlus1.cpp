/*
 * Lifts a small text while fading it out. Start puts it under the effects container if there is
 * one, runs both movements side by side and schedules the destruction that ends the endless rise.
 */
#include "games/ball-shooter/CoinPlus1.h"

#include "games/ball-shooter/GraphicEffectsContainer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter {

using namespace platform;

void CoinPlus1::Awake() {
    if (!textMesh) textMesh = GetComponentInChildren<TextMesh>(true);
}

void CoinPlus1::Start() {
    if (GraphicEffectsContainer::instance) transform()->SetParent(GraphicEffectsContainer::instance->transform(), true);
    StartRoutine(Rise());
    StartRoutine(Fade());
    Destroy(gameObject(), destroyTime);
}

Routine CoinPlus1::Rise() {
    while (true) {
        Vector3 p = transform()->position();
        transform()->setPosition(Vector3(p.x, p.y + Time::deltaTime() * moveUpVelocity, p.z));
        co_await WaitForEndOfFrame{};
    }
}

Routine CoinPlus1::Fade() {
    if (!textMesh) co_return;
    Color target = textMesh->color;
    target.a = 0;
    while (textMesh && !(textMesh->color == target)) {
        // Each frame closes a share of the remaining gap, so the fade starts fast and slows down:
        // with a share of 0.1, alpha goes 1, 0.9, 0.81.
        textMesh->color = Color::Lerp(textMesh->color, target, Time::deltaTime() * fadeVelocity);
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace ball_shooter
