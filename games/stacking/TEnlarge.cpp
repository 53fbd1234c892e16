#include "games/stacking/TEnlarge.h"

#include "platform/ui/ScreenEffectMath.h"

namespace stacking {

using namespace platform;

namespace {
void SetXY(Transform* t, Vector2 xy) {
    Vector3 s = t->localScale();
    t->setLocalScale(Vector3(xy.x, xy.y, s.z));
}
}  // namespace

void TEnlarge::Awake() {
    TGUIEffect::Awake();
    finalSize = transform()->localScale();
}

void TEnlarge::OnEnable() {
    rect = getRect();
    SetXY(transform(), {0, 0});
}

void TEnlarge::startEffect() {
    SetXY(transform(), {0, 0});
    reachedMaxDilatation = false;
    isFinished = false;
    isExecuting = true;
}

void TEnlarge::EffectUpdate() {
    const Vector3 s = transform()->localScale();
    Vector2 xy(s.x, s.y);
    const bool settled = ScreenEffect::Dilate(xy, Vector2(finalSize.x, finalSize.y), maxDilatationOffset,
                                              enlargmentVelocity * Time::deltaTime(), reachedMaxDilatation);
    SetXY(transform(), xy);
    if (settled) {
        isExecuting = false;
        isFinished = true;
    }
}

}  // namespace stacking
