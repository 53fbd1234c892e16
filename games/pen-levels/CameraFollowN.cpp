/*
 * Finds the player once in Start, then eases towards its x and z on every fixed step.
 */
#include "games/pen-levels/CameraFollowN.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void CameraFollowN::Start() {
    if (GameObject* player = GameObject::FindWithTag("Player")) target = player->transform();
    // A camera at z = -10 with the target at 2 gives -12, which is added back when following.
    if (target) offset = transform()->position().z - target->position().z;
    initialPos = transform()->position();
}

void CameraFollowN::FixedUpdate() {
    if (!follow || !target) return;
    Vector3 p = transform()->position();
    Vector3 to(target->position().x, p.y, target->position().z + offset);
    // Moves a fraction of the remaining gap, 0.02 of it for a 0.02 s step at smoothing 1; the
    // clamp prevents overshoot.
    transform()->setPosition(p + (to - p) * Clamp01(Time::smoothDeltaTime() * smoothing));
}

}  // namespace pen_levels
