/*
 * Plays one-shot effects and a timer sound through one shared source, and triggers vibration, each
 * only while its Game2Manager setting is on.
 */
#include "games/knife/Sound2Manager.h"

#include "games/knife/Game2Manager.h"
#include "games/knife/GeneralFunction.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"

namespace knife {

using namespace platform;

void Sound2Manager::Awake() { KeepFirstAcrossLoads(instance, this); }

void Sound2Manager::Update() {
    // Checked every frame, so the object removes itself once the active scene is no longer a knife
    // scene.
    if (!GeneralFunction::IsKnifeScene(SceneManager::GetActiveScene().name)) Destroy(gameObject());
}

void Sound2Manager::PlaySingle(const ClipPtr& clip, float vol) {
    if (!clip || !Game2Manager::Sound()) return;
    // Played from this object's source: the sound is not positional here.
    if (efxSource) efxSource->PlayOneShot(clip, vol);
}

void Sound2Manager::PlayTimerSound() {
    if (!Game2Manager::Sound() || !efxSource) return;
    efxSource->setClip(timeSfx);
    efxSource->Play();
}

void Sound2Manager::StopTimerSound() {
    // The sound setting is not consulted, so a timer started before sound was switched off can
    // still be stopped.
    if (!efxSource) return;
    efxSource->Stop();
    efxSource->setClip(nullptr);
}

void Sound2Manager::PlaybtnSfx() { PlaySingle(btnSfx, 1.0f); }

void Sound2Manager::playVibrate() {
    if (Game2Manager::Vibration()) Vibration::Vibrate();
}

}  // namespace knife
