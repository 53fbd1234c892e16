#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace stick_bridge {

// The game's own copy of the stick sounds behind its own switch. The game plays through the shared
// AudioController instead; this component is kept for scenes that bind to it.
class SoundManager1 : public platform::Behaviour {
public:
    static inline platform::Ref<SoundManager1> Instance;
    bool isSound = true;
    platform::Ref<platform::AudioSource> inGamePlaySound, collectableSound, menuMusic, footStepLeftSound,
        footStepRightSound, lineIncreaseSound, playerfall, midPointSound;

    void Awake() override;
    void PlayInGamePlaySound();
    void PlayMenuMusic();
    void PlayCollectionSound();
    void PlayLineIncreaseSound();
    void PlayPlayerFallDown();
    void PlayMidPointSound();
    void StopInGamePlaySound();
    void StopMenuMusic();
    void StopLineIncreaseSound();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stick_bridge
