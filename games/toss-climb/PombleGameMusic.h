#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace platform {
class AudioSource;
}

namespace toss_climb {

// The play scene's sound player: 0 game over, 1 and 2 throws, 3 and 4 falls.
class PombleGameMusic : public platform::Behaviour {
public:
    static inline platform::Ref<PombleGameMusic> _instance;  // the latest created
    std::vector<std::string> GameMusic;                      // clip names
    platform::Ref<platform::AudioSource> audioMusic;

    void Awake() override;
    void DeclareMethods(platform::Methods& m) override;
    void Music(int i);

    // Music(i) on the current instance, if there is one.
    static void Play(int i);
};

}  // namespace toss_climb
