/*
 * Shows the beam by widening its sprite from zero to the size saved in Awake(), then disabling it.
 * Only x grows; y keeps its full size throughout.
 */
#include "games/ball-shooter/LaserEffect.h"

#include "platform/render/SpriteRenderer.h"

namespace ball_shooter {

using namespace platform;

void LaserEffect::Awake() {
    if (!laserSprite) return;
    Vector3 s = laserSprite->transform()->localScale();
    originalScale = Vector2(s.x, s.y);
    laserSprite->setEnabled(false);
}

void LaserEffect::TriggerLaserEffect() {
    // Without this stop, an earlier run could hide the sprite in the middle of the new one.
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(Enlarge());
}

Routine LaserEffect::Enlarge() {
    if (!laserSprite) co_return;
    laserSprite->setEnabled(true);
    Transform* t = laserSprite->transform();
    float p = 0;
    t->setLocalScale(Vector3(0, originalScale.y, 1));
    while (p < 1) {
        // At 0.07 s, a frame of 0.014 s adds 0.2, so the beam lasts about five frames.
        p += Time::deltaTime() / enlargementTime;
        Vector2 s = Vec::Lerp(Vector2(0, originalScale.y), originalScale, p);
        if (laserSprite) laserSprite->transform()->setLocalScale(Vector3(s.x, s.y, 1));
        co_await WaitForEndOfFrame{};
    }
    if (laserSprite) laserSprite->setEnabled(false);
}

}  // namespace ball_shooter
