/*
 * Plays one-shot sounds and music through one audio source, so muting that source silences both.
 * Each play runs as a routine that holds a place in its sound's count for a while. Music moves
 * through musicState, and a pause or resume from the wrong state does nothing. The mute and music
 * switches live in the store and are read from there on every query.
 */
#include "games/path-runner/SoundManager.h"

#include "platform/store/Store.h"

namespace path_runner::VarnelGames {

using namespace platform;

Event<bool>& SoundManager::MuteStatusChanged() {
    static Event<bool> e;
    return e;
}
Event<bool>& SoundManager::MusicStatusChanged() {
    static Event<bool> e;
    return e;
}

void SoundManager::Awake() { KeepFirstAcrossLoads(Instance, this); }

void SoundManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void SoundManager::Start() {
    if (Instance.get() == this) SetMute(IsMuted());
}

AudioSource* SoundManager::Source() {
    // Looked up when the field is unset and then cached. The result can still be null, so callers
    // test it.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    return audioSource.get();
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    StartRoutine(CRPlaySound(sound, autoScaleVolume, maxVolumeScale));
}

Routine SoundManager::CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    // `sound` is a field of this manager, and the routine ends with the manager's object.
    if (sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
    // Counted before the volume is worked out, so the divisor includes this play and is at least
    // 1: with two plays still counted, a third at scale 1 gets about 0.33.
    sound.simultaneousPlayCount += 1;
    float volume = maxVolumeScale;
    if (autoScaleVolume && sound.simultaneousPlayCount >= 1) volume = maxVolumeScale / sound.simultaneousPlayCount;
    AudioSource* src = Source();
    if (src && sound.clip) src->PlayOneShot(sound.clip, volume);
    // The play stops counting after 70% of the clip's length, so a 1 s clip holds its place for
    // 0.7 s.
    co_await WaitForSeconds{0.7f * (sound.clip ? sound.clip->length() : 0.0f)};
    sound.simultaneousPlayCount -= 1;
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
    // With music off the clip is not even set, so switching music on later does not start it.
    if (IsMusicOff()) return;
    AudioSource* src = Source();
    if (!src) return;
    src->setClip(music.clip);
    src->setLoop(loop);
    src->Play();
    musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    if (AudioSource* src = Source()) src->Pause();
    musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    // Before any PlayMusic, or after StopMusic, switching music on changes the stored value but
    // starts nothing.
    if (musicState != PlayingState::Paused) return;
    if (AudioSource* src = Source()) src->UnPause();
    musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    if (AudioSource* src = Source()) src->Stop();
    musicState = PlayingState::Stopped;
}

// With nothing stored, or any value other than MUTED, sound counts as on.
bool SoundManager::IsMuted() const { return Store::GetInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }
bool SoundManager::IsMusicOff() const { return Store::GetInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF; }

void SoundManager::ToggleMute() {
    if (IsMuted()) {
        Store::SetInt(MUTE_PREF_KEY, UN_MUTED);
        // The store is written first, so a listener that asks IsMuted gets the new value.
        MuteStatusChanged().Invoke(false);
        SetMute(false);
    } else {
        Store::SetInt(MUTE_PREF_KEY, MUTED);
        MuteStatusChanged().Invoke(true);
        SetMute(true);
    }
}

void SoundManager::ToggleMusic() {
    if (IsMusicOff()) {
        Store::SetInt(MUSIC_PREF_KEY, MUSIC_ON);
        ResumeMusic();
        // True means music is on here, while MuteStatusChanged sends true for sound off.
        MusicStatusChanged().Invoke(true);
    } else {
        Store::SetInt(MUSIC_PREF_KEY, MUSIC_OFF);
        PauseMusic();
        MusicStatusChanged().Invoke(false);
    }
}

void SoundManager::SetMute(bool isMuted) {
    if (AudioSource* src = Source()) src->setMute(isMuted);
}

}  // namespace path_runner::VarnelGames
