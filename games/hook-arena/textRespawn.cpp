/*
 * Each frame moves the banner a fraction of its remaining way, toward local zero while `show` is
 * set and toward a point 9999 up otherwise, so it eases instead of jumping.
 */
#include "games/hook-arena/textRespawn.h"

#include "games/hook-arena/SceneManager_hook.h"

namespace hook_arena {

using namespace platform;

void textRespawn::Update() {
    const float dt = Time::deltaTime();
    Transform* t = transform();
    const Vector3 away(0, 9999, 0);
    SceneManager_hook* m = SceneManager_hook::_instance.get();
    if (m && m->finished) t->setLocalPosition(Vec::Lerp(t->localPosition(), away, 2 * dt));
    if (show) t->setLocalPosition(Vec::Lerp(t->localPosition(), Vector3(0, 0, 0), 11 * dt));
    else t->setLocalPosition(Vec::Lerp(t->localPosition(), away, 2 * dt));
}

}  // namespace hook_arena
