#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform::desktop {

// Mixes the audio model's sounding voices into float samples: gain, pitch by linear resampling,
// loops and one-shots. Each voice keeps its own cursor between the model's once-per-frame updates
// and follows the model when it jumps (a restart or a seek).
class VoiceMixer {
public:
    explicit VoiceMixer(int sampleRate = 44100, int channels = 2) : rate_(sampleRate), channels_(channels) {}
    // Fills `frames` frames of interleaved samples.
    void Mix(const std::vector<MixerVoice>& voices, bool paused, float* out, int frames);

private:
    struct Cursor {
        double pos = 0, lastFeed = -1;
        bool finished = false;
    };
    using Key = std::tuple<uint64_t, int, const AudioClip*>;
    int rate_, channels_;
    std::map<Key, Cursor> cursors_;
};

// The SDL audio device fed from AudioMixerFeed. When no device opens, sound is silently dropped
// after one log line.
class SoundOutput {
public:
    SoundOutput() = default;
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    bool Open();
    void Close();
    bool open() const { return device_ != 0; }

private:
    static void Callback(void* self, Uint8* stream, int len);
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    VoiceMixer mixer_{44100, 2};
    std::vector<MixerVoice> voices_;
};

}  // namespace platform::desktop
