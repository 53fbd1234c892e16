#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace shell {

// The shared sound player: the first copy that starts is kept across scene loads and reached through
// `instance` (or the object name "AudioController"). Every frame it applies the hub's music switch to
// the main camera's source, its own source and its children's sources.
class AudioController : public platform::Behaviour {
public:
    static inline platform::Ref<AudioController> instance;

    platform::Ref<platform::AudioSource> audioSource;
    platform::ClipPtr BackgroundMusic, bgm4;
    std::vector<platform::ClipPtr> ComboClip;
    std::vector<platform::ClipPtr> ClickBoxClip;
    platform::ClipPtr StartClip, IconClip, FailClip;
    platform::ClipPtr btnSfx, timeSfx;
    float timer = 0;
    bool isSound = true;
    platform::Ref<platform::AudioSource> inGamePlaySound, collectableSound, menuMusic, lineIncreaseSound, playerfall,
        midPointSound;
    platform::Ref<platform::AudioSource> game5Bgm;
    platform::Ref<platform::AudioSource> dropSound, wrongDropSound;  // the stacking game's drops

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
