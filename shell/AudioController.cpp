/*
 * Plays the games' sounds and keeps one controller alive to do it. Clips go through the
 * controller's own `audioSource` or the main camera's, while longer sounds have a source each that
 * is started and stopped. The first copy to run Start becomes `instance`; a later copy hands over
 * what that one lacks and is then destroyed. Two kinds of switch act on the result: Update turns
 * the shared music switch into a volume every frame, whereas `isSound` and the stored knife
 * switches decide whether a sound starts at all.
 */
#include "shell/AudioController.h"

#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"

namespace shell {
namespace {
using platform::AudioSource;

// A missing source is ignored, so a scene that brings only some of the sounds can still call the
// play methods. `allowed` gates starting alone: Stop has no such flag, so a running sound can be
// stopped after its switch goes off.
void Play(const platform::Ref<AudioSource>& s, bool allowed) {
    if (allowed && s) s->Play();
}
void Stop(const platform::Ref<AudioSource>& s) {
    if (s) s->Stop();
}
// Looked up again only when the cached source is gone (a scene load replaced the camera), since the
// volume is set every frame.
AudioSource* MainCameraSource() {
    static platform::Ref<AudioSource> cached;
    if (cached && !cached.pendingDestroy()) return cached.get();
    platform::GameObject* cam = platform::GameObject::Find("Main Camera");
    // Without a camera, or a source on it, null is cached and the next call searches again, so a
    // camera that appears later is picked up.
    cached = cam ? cam->GetComponent<AudioSource>() : nullptr;
    return cached.get();
}
}  // namespace

// With nothing stored the default 1 means on; a stored 0 or 2 both read as off.
bool AudioController::KnifeSoundOn() { return platform::Store::GetInt("GameSound", 1) == 1; }
bool AudioController::KnifeVibrationOn() { return platform::Store::GetInt("GameVibration", 1) == 1; }

void AudioController::Start() {
    if (!instance) {
        instance = this;
        platform::DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        // A later copy still runs the rest of this start once (it turns the music switch on).
        instance->AdoptMissing(*this);
        // Comes after AdoptMissing, which reads this copy's fields and clones the objects of its
        // sources.
        platform::Destroy(gameObject());
    }
    audioSource = GetComponent<AudioSource>();
    GlobalValue::SetAllSoundPlay(true);
    if (platform::SceneManager::GetActiveScene().name == "TGame3") isSound = platform::Store::GetInt("IsSound", 1) == 1;
}

void AudioController::Update() {
    float v = GlobalValue::AllSoundPlay() ? 1.0f : 0.0f;
    if (AudioSource* cam = MainCameraSource()) cam->setVolume(v);
    if (audioSource) audioSource->setVolume(v);
    // AdoptMissing parents its clones to this transform, so this loop brings them under the switch
    // too.
    for (platform::Transform* child : transform()->children())
        if (AudioSource* s = child->gameObject()->GetComponent<AudioSource>()) s->setVolume(v);
    // The exact comparison works because v is assigned either 0 or 1. While muted, the stops below
    // wait until the switch is on again.
    if (v == 0) return;
    const std::string& scene = platform::SceneManager::GetActiveScene().name;
    // The controller outlives its scene, so music under it would play on into the next one. For
    // the same reason PlayBgm5 called outside Game5 lasts only until the next Update that gets
    // this far.
    if (scene != "TGame3" && menuMusic && menuMusic->isPlaying()) menuMusic->Stop();
    if (scene != "Game5" && game5Bgm && game5Bgm->isPlaying()) game5Bgm->Stop();
}

// Fills empty fields only, so what the kept copy already holds wins over the later copy's version.
void AudioController::AdoptMissing(const AudioController& later) {
    using SourceField = platform::Ref<AudioSource> AudioController::*;
// Turns each listed name into a pointer to member, such as &AudioController::menuMusic, so one
// loop can address the same field in both copies.
#define CG_SOURCE_MEMBER(name) &AudioController::name,
    static constexpr SourceField kSources[] = {CG_AUDIO_CONTROLLER_SOURCES(CG_SOURCE_MEMBER)};
#undef CG_SOURCE_MEMBER
    for (SourceField f : kSources) {
        AudioSource* theirs = (later.*f).get();
        if ((this->*f) || !theirs) continue;
        // Cloning this object would clone its AudioController as well, so just the source is
        // recreated.
        if (theirs->gameObject() == later.gameObject()) {
            // On the later copy's own object: the kept object gets a source with the same settings.
            this->*f = gameObject()->AddComponent<AudioSource>(*theirs);
        } else if (platform::GameObject* copy = platform::Instantiate(theirs->gameObject(), transform())) {
            // The clone hangs under the kept object and so survives the scene that brought the
            // original; it also takes over the original's name.
            copy->setName(theirs->gameObject()->name());
            this->*f = copy->GetComponent<AudioSource>();
        }
    }
    using ClipField = platform::ClipPtr AudioController::*;
#define CG_CLIP_MEMBER(name) &AudioController::name,
    static constexpr ClipField kClips[] = {CG_AUDIO_CONTROLLER_CLIPS(CG_CLIP_MEMBER)};
#undef CG_CLIP_MEMBER
    for (ClipField f : kClips)
        if (!(this->*f)) this->*f = later.*f;
    // Lists are taken whole or not at all, since merging would shift the indexes PlayCombo
    // receives. A kept list of 3 stays at 3 even if the later one has 5.
    if (ComboClip.empty()) ComboClip = later.ComboClip;
    if (ClickBoxClip.empty()) ClickBoxClip = later.ClickBoxClip;
}

// Checks no switch itself; PlaySingle adds the knife game's check before calling it.
void AudioController::OneShot(const platform::ClipPtr& clip, float vol) {
    if (clip && audioSource) audioSource->PlayOneShot(clip, vol);
}

// PlayBgm and PlayBgm4 share the camera's source, so the later call replaces the earlier music.
void AudioController::PlayBgm() {
    if (AudioSource* cam = MainCameraSource()) {
        cam->setClip(BackgroundMusic);
        cam->Play();
    }
}
void AudioController::PlayBgm4() {
    if (AudioSource* cam = MainCameraSource()) {
        cam->setClip(bgm4);
        cam->Play();
    }
}
// Not subject to `isSound`, unlike the menu and in-game sounds below.
void AudioController::PlayBgm5() { Play(game5Bgm, true); }
void AudioController::StopBgm5() { Stop(game5Bgm); }

void AudioController::PlayCombo(int i) {
    // Three clips make 0 to 2 valid, and an empty list rejects every index. Negatives must be
    // caught before the cast to size_t, where -1 would become a huge index.
    if (i < 0 || i >= static_cast<int>(ComboClip.size())) {
        platform::Log::Warn("AudioController: no combo clip ", i);
        return;
    }
    OneShot(ComboClip[static_cast<size_t>(i)]);
}
void AudioController::PlayIcon() { OneShot(IconClip); }
void AudioController::PlayStart() { OneShot(StartClip); }
void AudioController::PlayFail() { OneShot(FailClip); }

void AudioController::PlaySingle(const platform::ClipPtr& clip, float vol) {
    if (KnifeSoundOn()) OneShot(clip, vol);
}

// Sets the source's clip instead of using OneShot, so that StopTimerSound can stop it and clear
// the clip.
void AudioController::PlayTimerSound() {
    if (!KnifeSoundOn() || !audioSource) return;
    audioSource->setClip(timeSfx);
    audioSource->Play();
}

// Leaves the knife switch unchecked, so a timer sound begun before the switch went off still ends.
void AudioController::StopTimerSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->setClip(nullptr);
}

void AudioController::PlaybtnSfx() { OneShot(btnSfx); }

void AudioController::playVibrate() {
    if (KnifeVibrationOn()) platform::Vibration::Vibrate();
}

// `isSound` is read at the moment of the call; clearing it later does not silence a sound already
// running.
void AudioController::PlayInGamePlaySound() { Play(inGamePlaySound, isSound); }
void AudioController::PlayMenuMusic() { Play(menuMusic, isSound); }
void AudioController::PlayCollectionSound() { Play(collectableSound, isSound); }
void AudioController::PlayLineIncreaseSound() { Play(lineIncreaseSound, isSound); }
void AudioController::PlayPlayerFallDown() { Play(playerfall, isSound); }
void AudioController::PlayMidPointSound() { Play(midPointSound, isSound); }
void AudioController::StopInGamePlaySound() { Stop(inGamePlaySound); }
void AudioController::StopMenuMusic() { Stop(menuMusic); }
void AudioController::StopLineIncreaseSound() { Stop(lineIncreaseSound); }

// Callers by name depend on these exact spellings, including the lower-case letters in playVibrate
// and PlaybtnSfx.
void AudioController::DeclareMethods(platform::Methods& m) {
    m.Add("PlayBgm", &AudioController::PlayBgm);
    m.Add("PlayBgm4", &AudioController::PlayBgm4);
    m.Add("PlayBgm5", &AudioController::PlayBgm5);
    m.Add("StopBgm5", &AudioController::StopBgm5);
    m.Add("PlayCombo", &AudioController::PlayCombo);
    m.Add("PlayIcon", &AudioController::PlayIcon);
    m.Add("PlayStart", &AudioController::PlayStart);
    m.Add("PlayFail", &AudioController::PlayFail);
    m.Add("PlayTimerSound", &AudioController::PlayTimerSound);
    m.Add("StopTimerSound", &AudioController::StopTimerSound);
    m.Add("PlaybtnSfx", &AudioController::PlaybtnSfx);
    m.Add("playVibrate", &AudioController::playVibrate);
    m.Add("PlayInGamePlaySound", &AudioController::PlayInGamePlaySound);
    m.Add("PlayMenuMusic", &AudioController::PlayMenuMusic);
    m.Add("PlayCollectionSound", &AudioController::PlayCollectionSound);
    m.Add("PlayLineIncreaseSound", &AudioController::PlayLineIncreaseSound);
    m.Add("PlayPlayerFallDown", &AudioController::PlayPlayerFallDown);
    m.Add("PlayMidPointSound", &AudioController::PlayMidPointSound);
    m.Add("StopInGamePlaySound", &AudioController::StopInGamePlaySound);
    m.Add("StopMenuMusic", &AudioController::StopMenuMusic);
    m.Add("StopLineIncreaseSound", &AudioController::StopLineIncreaseSound);
}

}  // namespace shell
