#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace cheese_tower {

// Plays the combo sound, one step higher for each slice fallen past in a row.
class Perfect_Sounds_Manager : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::AudioSource>> perfectSounds;
    static inline bool playPerfectSoundTrigger = false;
    platform::Ref<platform::AudioSource> cheeseExplodeSound;  // not used

    void Update() override;
    void PlayPerfectSound(int soundIndex);

    // The sound a combo plays among `count` sounds, or -1 for none.
    static int SoundFor(int combo, int count);

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace cheese_tower
