/*
 * Blinks the start sign in an endless routine until a press starts gamestart, which raises the
 * static affichscore flag, slides the tagged hints aside, fades the sign and destroys them all a
 * second later.
 */
#include "games/toss-climb/TapTostart.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace toss_climb {

using namespace platform;

void TapTostart::Start() {
    sp = GetComponent<SpriteRenderer>();
    StartRoutine("fade");
    // The flag is static and outlives the scene, so each new sign has to lower it.
    affichscore = false;
}

void TapTostart::DeclareMethods(Methods& m) {
    m.Add("fade", &TapTostart::fade);
    m.Add("gamestart", &TapTostart::gamestart);
}

void TapTostart::OnMouseDown() { StartRoutine("gamestart"); }

Routine TapTostart::fade() {
    for (;;) {
        if (sp) Tweens::Fade(sp.get(), 0, 1);
        co_await WaitForSecondsRealtime{1};
        if (sp) Tweens::Fade(sp.get(), 1, 1);
        co_await WaitForSecondsRealtime{1};
    }
}

Routine TapTostart::gamestart() {
    affichscore = true;
    // Refs, not raw pointers: the hints are used again after the wait and may be gone by then.
    std::vector<Ref<GameObject>> hints;
    for (GameObject* tuto : GameObject::FindGameObjectsWithTag("Tuto")) {
        Tweens::LocalMoveX(tuto->transform(), -20, 0.5f);
        hints.emplace_back(tuto);
    }
    if (sp) {
        Tweens::Kill(sp.get());
        Tweens::Fade(sp.get(), 0, 0.3f);
    }
    // Outlasts the 0.5 s slide and the 0.3 s fade.
    co_await WaitForSecondsRealtime{1};
    for (const Ref<GameObject>& tuto : hints)
        if (tuto) Destroy(tuto.get());
    Destroy(gameObject());
}

}  // namespace toss_climb
