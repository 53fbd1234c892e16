#include "games/ball-shooter/Pulsate.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

void Pulsate::WakeStep() { finalSize = transform()->localScale(); }

Routine Pulsate::startEffect() {
    reachedMaxDilatation = false;
    isFinished = false;
    isExecuting = true;
    co_await NextFrame{};
}

void Pulsate::EffectUpdate() {
    Vector3 s = transform()->localScale();
    Vector2 xy(s.x, s.y);
    if (ScreenEffect::Dilate(xy, Vector2(finalSize.x, finalSize.y), maxDilatationOffset,
                             enlargmentVelocity * Time::deltaTime(), reachedMaxDilatation))
        reachedMaxDilatation = false;
    transform()->setLocalScale(Vector3(xy.x, xy.y, s.z));
}

}  // namespace ball_shooter
