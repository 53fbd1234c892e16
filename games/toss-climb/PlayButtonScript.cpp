/*
 * Pulses the button from Start on, and on a press fades the sprites tagged "Fade" to opaque before
 * loading "pombletoss".
 */
#include "games/toss-climb/PlayButtonScript.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace toss_climb {

using namespace platform;

void PlayButtonScript::Start() { StartRoutine("grow"); }

void PlayButtonScript::DeclareMethods(Methods& m) {
    m.Add("grow", &PlayButtonScript::grow);
    m.Add("fadeandchange", &PlayButtonScript::fadeandchange);
}

void PlayButtonScript::OnMouseDown() { StartRoutine("fadeandchange"); }

Routine PlayButtonScript::grow() {
    for (;;) {
        Tweens::Scale(transform(), 0.8f, 0.2f);
        // Each wait equals its tween's length, so shrinking and growing never overlap; one pulse
        // takes 0.4 seconds.
        co_await WaitForSecondsRealtime{0.2f};
        Tweens::Scale(transform(), 1.0f, 0.2f);
        co_await WaitForSecondsRealtime{0.2f};
    }
}

Routine PlayButtonScript::fadeandchange() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Fade")) {
        if (auto* sr = go->GetComponent<SpriteRenderer>()) {
            // An opening fade to transparent may still be running on the cover and would work
            // against this one.
            Tweens::Kill(sr);
            Tweens::Fade(sr, 1, 0.6f);
        }
    }
    // Matches the fade's 0.6 seconds; a shorter wait would switch scenes before the cover is
    // opaque.
    co_await WaitForSecondsRealtime{0.6f};
    SceneManager::LoadScene("pombletoss");
}

}  // namespace toss_climb
