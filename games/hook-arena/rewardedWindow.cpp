/*
 * Reset hides the button and arms the timer at 0.01, because Update takes zero or less as stopped;
 * past 1.5 the button shows and the timer stops.
 */
#include "games/hook-arena/rewardedWindow.h"

namespace hook_arena {

using namespace platform;

void rewardedWindow::Reset() {
    transform()->setLocalPosition(Vector3(0, 0, 0));
    timer = 0.01f;
    if (b_nothx) b_nothx->SetActive(false);
}

void rewardedWindow::OnEnable() { Reset(); }
void rewardedWindow::Start() { Reset(); }

void rewardedWindow::Update() {
    if (timer <= 0) return;
    timer += Time::deltaTime();
    if (timer > 1.5f) {
        if (b_nothx) b_nothx->SetActive(true);
        timer = 0;
    }
}

}  // namespace hook_arena
