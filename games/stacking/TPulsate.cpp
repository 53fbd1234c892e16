#include "games/stacking/TPulsate.h"

#include "platform/ui/ScreenEffectMath.h"

namespace stacking {

using namespace platform;

void TPulsate::Awake() {
    TGUIEffect::Awake();
    finalSize = transform()->localScale();
}

void TPulsate::OnEnable() {
    rect = getRect();
    isFinished = true;
}

void TPulsate::startEffect() {
    reachedMaxDilatation = false;
    isFinished = false;
    isExecuting = true;
}

void TPulsate::EffectUpdate() {
    const Vector3 s = transform()->localScale();
    Vector2 xy(s.x, s.y);
    // Back on its size: the next beat starts growing in the next frame.
    if (ScreenEffect::Dilate(xy, Vector2(finalSize.x, finalSize.y), maxDilatationOffset,
                             enlargmentVelocity * Time::deltaTime(), reachedMaxDilatation))
        reachedMaxDilatation = false;
    transform()->setLocalScale(Vector3(xy.x, xy.y, s.z));
}

}  // namespace stacking
