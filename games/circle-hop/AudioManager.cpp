/*
 * Plays the game's sound effects as one-shots through two sources, one on the player object and
 * one on the main camera, and flips the stored sound switch. Start finds both sources through the
 * GameManager instance, so that instance and its Player have to exist by then. The public play
 * methods only pair a clip with its volume; the private Play decides whether it is heard. The
 * switch is read from the store at each request, so a toggle applies from the next sound on.
 */
#include "games/circle-hop/AudioManager.h"

#include "games/circle-hop/GameManager.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

using namespace platform;

void AudioManager::Awake() {
    if (!instance) instance = this;
}

void AudioManager::Start() {
    gameManager = GameManager::instance.get();
    playerAudio = gameManager && gameManager->Player ? gameManager->Player->GetComponent<AudioSource>() : nullptr;
    mainCameraAudio =
        gameManager && gameManager->mainCamera ? gameManager->mainCamera->GetComponent<AudioSource>() : nullptr;
    if (playerAudio) playerAudio->setVolume(SoundOn() ? 1.0f : 0.0f);
}

void AudioManager::DeclareMethods(Methods& m) {
    m.Add("SoundCtrl", &AudioManager::SoundCtrl);
    m.Add("PlayHop", &AudioManager::PlayHop);
    m.Add("PlayGameOver", &AudioManager::PlayGameOver);
    m.Add("PlayInCircle", &AudioManager::PlayInCircle);
    m.Add("PlayBounce", &AudioManager::PlayBounce);
    m.Add("PlayAcornPickup", &AudioManager::PlayAcornPickup);
    m.Add("NewRecord", &AudioManager::NewRecord);
}

bool AudioManager::SoundOn() const {
    // Without a GameManager the literal key is used, and false is passed as the default value.
    return shell::StoreHelper::GetBool(gameManager ? gameManager->strIsSoundOn : "IsSoundOn", false);
}

void AudioManager::SoundCtrl() {
    // Read before the store is written, because SoundOn reads the same key. With sound on, wasOn
    // is true, false is stored and v becomes 0.
    const bool wasOn = SoundOn();
    shell::StoreHelper::SetBool(gameManager ? gameManager->strIsSoundOn : "IsSoundOn", !wasOn);
    const float v = wasOn ? 0.0f : 1.0f;
    if (playerAudio) playerAudio->setVolume(v);
    if (mainCameraAudio) mainCameraAudio->setVolume(v);
}

void AudioManager::Play(const Ref<AudioSource>& source, const ClipPtr& clip, float volume) {
    // The switch gates every sound: the camera source's volume is not ours alone (the shared audio
    // controller sets it every frame), so a volume of 0 cannot be relied on to keep it silent.
    if (!SoundOn() || !source || !clip) return;
    source->PlayOneShot(clip, volume);
}

void AudioManager::PlayHop() { Play(playerAudio, soundHop, volumeHop); }
void AudioManager::PlayGameOver() { Play(playerAudio, soundGameOver, volumeGameOver); }
void AudioManager::PlayInCircle() { Play(playerAudio, soundInCircle, volumeInCircle); }
void AudioManager::PlayBounce() { Play(mainCameraAudio, soundBounce, volumeBounce); }
void AudioManager::PlayAcornPickup() { Play(playerAudio, soundAcornPickup, volumeAcornPickup); }
void AudioManager::NewRecord() { Play(playerAudio, soundNewRecord, volumeNewRecord); }

}  // namespace circle_hop::Pellory
