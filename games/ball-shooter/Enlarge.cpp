#include "games/ball-shooter/Enlarge.h"

#include "platform/ui/ScreenEffectMath.h"

namespace ball_shooter {

using namespace platform;

void Enlarge::WakeStep() { finalSize = transform()->localScale(); }

void Enlarge::OnEnable() { transform()->setLocalScale(Vector3(0, 0, transform()->localScale().z)); }

Routine Enlarge::startEffect() {
    transform()->setLocalScale(Vector3(0, 0, transform()->localScale().z));
    reachedMaxDilatation = false;
    isFinished = false;
    isExecuting = true;
    co_await NextFrame{};
}

void Enlarge::EffectUpdate() {
    Vector3 s = transform()->localScale();
    Vector2 xy(s.x, s.y);
    bool settled = ScreenEffect::Dilate(xy, Vector2(finalSize.x, finalSize.y), maxDilatationOffset,
                                        enlargmentVelocity * Time::deltaTime(), reachedMaxDilatation);
    transform()->setLocalScale(Vector3(xy.x, xy.y, s.z));
    if (settled) {
        isExecuting = false;
        isFinished = true;
    }
}

}  // namespace ball_shooter
