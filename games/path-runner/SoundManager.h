#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace path_runner::VarnelGames {

// The runner's sound player: one-shots with at most seven overlapping plays of a sound (the k-th at
// 1/k volume), the stored mute switch, and music operations that this game never uses. Kept across loads.
class SoundManager : public platform::Behaviour {
public:
    struct Sound {
        platform::ClipPtr clip;
        int simultaneousPlayCount = 0;
    };
    enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

    static inline platform::Ref<SoundManager> Instance;
    static platform::Event<bool>& MuteStatusChanged();
    static platform::Event<bool>& MusicStatusChanged();
    static inline const std::string MUTE_PREF_KEY = "MutePreference";
    static constexpr int MUTED = 1, UN_MUTED = 0;
    static inline const std::string MUSIC_PREF_KEY = "MusicPreference";
    static constexpr int MUSIC_OFF = 0, MUSIC_ON = 1;

    int maxSimultaneousSounds = 7;
    Sound button, coin, hitGround, hitCenterPoint, fallDown, explode, rewarded, unlock, tick;
    platform::Ref<platform::AudioSource> audioSource;
    PlayingState musicState = PlayingState::Stopped;

    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    platform::Routine CRPlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool IsMuted() const;
    bool IsMusicOff() const;
    void ToggleMute();
    void ToggleMusic();
    void SetMute(bool isMuted);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::AudioSource* Source();
};

}  // namespace path_runner::VarnelGames
