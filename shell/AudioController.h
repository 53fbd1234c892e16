#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

// The sources a game's scene may bring to the shared player, and its single clips, each listed once:
// the fields and the take-over of what a later copy brings are both made from these lists.
#define CG_AUDIO_CONTROLLER_SOURCES(X)           \
    X(inGamePlaySound)                           \
    X(collectableSound)                          \
    X(menuMusic)                                 \
    X(lineIncreaseSound)                         \
    X(playerfall)                                \
    X(midPointSound)                             \
    X(game5Bgm)                                  \
    X(dropSound) /* the stacking game's drops */ \
    X(wrongDropSound)
#define CG_AUDIO_CONTROLLER_CLIPS(X) \
    X(BackgroundMusic) X(bgm4) X(StartClip) X(IconClip) X(FailClip) X(btnSfx) X(timeSfx)

namespace shell {

// The shared sound player: the first copy that starts is kept across scene loads and reached through
// `instance` (or the object name "AudioController"). Every frame it applies the hub's music switch to
// the main camera's source, its own source and its children's sources.
class AudioController : public platform::Behaviour {
public:
    static inline platform::Ref<AudioController> instance;

    platform::Ref<platform::AudioSource> audioSource;
#define CG_CLIP_FIELD(name) platform::ClipPtr name;
    CG_AUDIO_CONTROLLER_CLIPS(CG_CLIP_FIELD)
#undef CG_CLIP_FIELD
    std::vector<platform::ClipPtr> ComboClip;
    std::vector<platform::ClipPtr> ClickBoxClip;
    float timer = 0;
    bool isSound = true;
#define CG_SOURCE_FIELD(name) platform::Ref<platform::AudioSource> name;
    CG_AUDIO_CONTROLLER_SOURCES(CG_SOURCE_FIELD)
#undef CG_SOURCE_FIELD

    // Starts before the hubs and games so that `instance` is set when they start.
    int executionOrder() const override { return -100; }
    void Start() override;
    void Update() override;

    void PlayBgm();
    void PlayBgm4();
    void PlayBgm5();
    void StopBgm5();
    void PlayCombo(int i);
    void PlayIcon();
    void PlayStart();
    void PlayFail();
    void PlaySingle(const platform::ClipPtr& clip, float vol);
    void PlayTimerSound();
    void StopTimerSound();
    void PlaybtnSfx();
    void playVibrate();
    void PlayInGamePlaySound();
    void PlayMenuMusic();
    void PlayCollectionSound();
    void PlayLineIncreaseSound();
    void PlayPlayerFallDown();
    void PlayMidPointSound();
    void StopInGamePlaySound();
    void StopMenuMusic();
    void StopLineIncreaseSound();

    // The knife game's own switches, read from the store ("GameSound", "GameVibration"; 1 = on).
    static bool KnifeSoundOn();
    static bool KnifeVibrationOn();

    void DeclareMethods(platform::Methods& m) override;

private:
    // A later copy's scene may bring sounds the kept copy lacks (it came from a scene that had no
    // use for them): the kept copy takes over each source and clip it has none of.
    void AdoptMissing(const AudioController& later);
    void OneShot(const platform::ClipPtr& clip, float vol = 1.0f);
};

}  // namespace shell
