/*
 * Plays the game's sounds through one shared helper. Each named method picks a source, and the
 * helper does the null check, so an unassigned sound is silently skipped.
 */
#include "games/ball-shooter/SoundsManager.h"

#include "platform/audio/Audio.h"

namespace ball_shooter {

using namespace platform;

void SoundsManager::PlayAudioSource(AudioSource* source) {
    if (source) source->Play();
}
void SoundsManager::PlayBounceAudio() { PlayAudioSource(bounceAudio); }
void SoundsManager::PlayBrickHitAudio() { PlayAudioSource(brickHitAudio); }
void SoundsManager::PlayButtonAudio() { PlayAudioSource(buttonAudio); }
void SoundsManager::PlayCoinAudio() { PlayAudioSource(coinAudio); }
void SoundsManager::PlayGameOverAudio() { PlayAudioSource(gameOverAudio); }
void SoundsManager::PlayLaserAudio() { PlayAudioSource(laserAudio); }
void SoundsManager::PlayPlusOneAudio() { PlayAudioSource(plusOneAudio); }
void SoundsManager::PlayStartGameAudio() { PlayAudioSource(startGameAudio); }

// The button sound is the one registered for calls by name; the others are called directly from
// code.
void SoundsManager::DeclareMethods(Methods& m) { m.Add("PlayButtonAudio", &SoundsManager::PlayButtonAudio); }

}  // namespace ball_shooter
