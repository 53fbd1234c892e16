/*
 * Widens a ring in x and z and fades it until its lifetime runs out. Start takes the colour and
 * scale found on the object as the starting point, and y comes from localScale. With the defaults
 * an opaque ring fades out after about 0.67 s (1 / 1.5), well before the 3 s lifetime ends.
 */
#include "games/stacking/PerfectPlacementEffect.h"

namespace stacking {

using namespace platform;

void PerfectPlacementEffect::Start() {
    if (spriteRenderer) effectColor = spriteRenderer->color;
    const Vector3 s = transform()->localScale();
    RateoScaleValueX = s.x;
    RateoScaleValueZ = s.z;
    Scale();
}

void PerfectPlacementEffect::Scale() {
    localScale.x = RateoScaleValueX;
    localScale.z = RateoScaleValueZ;
    transform()->setLocalScale(localScale);
}

void PerfectPlacementEffect::Update() {
    const float dt = Time::deltaTime();
    lifetime -= dt;
    if (lifetime <= 0) Destroy(gameObject());
    effectColor.a -= dt * fadeSpeed;
    if (spriteRenderer) spriteRenderer->color = effectColor;
    RateoScaleValueX += dt * scaleSpeed;
    RateoScaleValueZ += dt * scaleSpeed;
    Scale();
}

}  // namespace stacking
