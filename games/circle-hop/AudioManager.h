/*
 * Declares the component that holds the clips, their volumes and the two sources that play them.
 * The public methods pick a clip, and the private Play applies the switch and the null checks for
 * all of them.
 */
#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace circle_hop::Pellory {

class GameManager;

// The game's six one-shot sounds and its sound switch.
class AudioManager : public platform::Behaviour {
public:
    platform::ClipPtr soundHop, soundGameOver, soundAcornPickup, soundInCircle, soundBounce, soundNewRecord;
    static inline platform::Ref<AudioManager> instance;  // the first to wake
    platform::Ref<GameManager> gameManager;
    platform::Ref<platform::AudioSource> playerAudio, mainCameraAudio;
    // Handed to PlayOneShot with the matching clip, so each effect can be balanced on its own.
    float volumeHop = 1, volumeGameOver = 1, volumeAcornPickup = 1, volumeInCircle = 1, volumeBounce = 1,
          volumeNewRecord = 1;

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void SoundCtrl();
    void PlayHop();
    void PlayGameOver();
    void PlayInCircle();
    void PlayBounce();
    void PlayAcornPickup();
    void NewRecord();
    // Looks in the store on each call; no copy is kept here that could go stale.
    bool SoundOn() const;

private:
    void Play(const platform::Ref<platform::AudioSource>& source, const platform::ClipPtr& clip, float volume);
};

}  // namespace circle_hop::Pellory
