#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace knife {

// The knife game's own sound player (the game plays through the shared audio controller instead).
class Sound2Manager : public platform::Behaviour {
public:
    static inline platform::Ref<Sound2Manager> instance;
    platform::Ref<platform::AudioSource> efxSource;
    platform::ClipPtr btnSfx, timeSfx;

    void Awake() override;
    void Update() override;

    void PlaySingle(const platform::ClipPtr& clip, float vol);
    void PlayTimerSound();
    void StopTimerSound();
    void PlaybtnSfx();
    void playVibrate();
};

}  // namespace knife
