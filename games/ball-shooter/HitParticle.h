#pragma once
#include "platform/Engine.h"

namespace platform {
class AudioSource;
}

namespace ball_shooter {

// The burst left by a broken brick.
class HitParticle : public platform::Behaviour {
public:
    float time = 1;
    platform::Ref<platform::AudioSource> audioSource;  // not used
    void Start() override;
};

}  // namespace ball_shooter
