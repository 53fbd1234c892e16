/*
 * Start takes the current x scale as the lower limit and replaces zero settings with defaults;
 * Update then moves the scale linearly and reverses once it has passed a limit.
 */
#include "games/hook-arena/ButtonZfix.h"

namespace hook_arena {

using namespace platform;

void ButtonZfix::Start() {
    sc = startSc = transform()->localScale().x;
    if (speed == 0) speed = 0.3f;
    if (scale == 0) scale = 1.2f;
    step = 1;
}

void ButtonZfix::Update() {
    const float d = Time::deltaTime() * speed;
    if (step == 1) {
        sc -= d;
        if (sc < startSc) step = 0;
    } else {
        sc += d;
        if (sc > startSc * scale) step = 1;
    }
    transform()->setLocalScale(Vector3(sc, sc, 1));
}

}  // namespace hook_arena
