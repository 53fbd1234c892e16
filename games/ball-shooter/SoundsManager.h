/*
 * Gives the rest of the game one shared place to ask for a sound by event. Callers need no audio
 * source of their own, since the sources are assigned here.
 */
#pragma once
#include "platform/Engine.h"

namespace platform {
class AudioSource;
}

namespace ball_shooter {

// The game's sound board.
class SoundsManager : public platform::Behaviour {
public:
    static inline platform::Ref<SoundsManager> instance;
    platform::Ref<platform::AudioSource> bounceAudio, brickHitAudio, buttonAudio, coinAudio, gameOverAudio, laserAudio,
        plusOneAudio, startGameAudio;

    // A low order wakes this object early, so instance is set before behaviours with higher orders
    // wake.
    int executionOrder() const override { return -60; }
    void Awake() override { instance = this; }
    void PlayBounceAudio();
    void PlayBrickHitAudio();
    void PlayButtonAudio();
    void PlayCoinAudio();
    void PlayGameOverAudio();
    void PlayLaserAudio();
    void PlayPlusOneAudio();
    void PlayStartGameAudio();
    void PlayAudioSource(platform::AudioSource* source);
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
