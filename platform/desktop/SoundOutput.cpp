/*
 * Plays the audio model's voices through an SDL device. Open starts the device, whose callback
 * fetches the active voices and has VoiceMixer sum them into the buffer SDL hands over. The
 * mixer's cursors carry each voice's place from one buffer to the next. The channel count SDL
 * grants must reach the mixer before the device is unpaused.
 */
#include "platform/desktop/SoundOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace platform::desktop {

void VoiceMixer::Mix(const std::vector<MixerVoice>& voices, bool paused, float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    // Only voices in this call's list are carried into the new map, so cursors of voices that have
    // ended disappear. The clip is part of the key: a voice given another clip starts a new
    // cursor.
    std::map<Key, Cursor> next;
    for (const MixerVoice& v : voices) {
        if (!v.clip || v.clip->samples().empty()) continue;
        Key key{v.sourceId, v.voiceIndex, v.clip.get()};
        Cursor c;
        if (auto it = cursors_.find(key); it != cursors_.end()) c = it->second;
        const auto& s = v.clip->samples();
        const double n = static_cast<double>(s.size());
        // The model moved the voice itself (new voice, restart, seek): follow it. Otherwise keep our
        // own cursor, which runs ahead of the model's per-frame position.
        bool restarted = !v.loop && v.position + 1 < c.lastFeed;
        // An unchanged feed is no jump, however far the cursor has run ahead. A changed one must
        // differ from the cursor by over a quarter of the output rate, 11025 samples at 44100.
        bool jumped = v.position != c.lastFeed && std::fabs(v.position - c.pos) > 0.25 * rate_;
        if (c.lastFeed < 0 || restarted || jumped) {
            c.pos = v.position;
            c.finished = false;
        }
        c.lastFeed = v.position;
        if (!paused && !c.finished && std::isfinite(v.gain) && std::isfinite(v.pitch)) {
            // Clip samples to advance per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz
            // device moves by 0.5.
            double step = static_cast<double>(v.pitch) * v.clip->sampleRate() / rate_;
            float gain = std::clamp(v.gain, 0.0f, 4.0f);
            for (int f = 0; f < frames; ++f) {
                if (v.loop) {
                    c.pos = std::fmod(c.pos, n);
                    if (c.pos < 0) c.pos += n;
                } else if (c.pos < 0 || c.pos >= n) {
                    c.finished = true;
                    break;
                }
                size_t i0 = static_cast<size_t>(c.pos);
                // The last sample blends towards the first in a loop, and towards itself in a
                // one-shot.
                size_t i1 = i0 + 1 < s.size() ? i0 + 1 : (v.loop ? 0 : i0);
                float t = static_cast<float>(c.pos - static_cast<double>(i0));
                float sample = (s[i0] + (s[i1] - s[i0]) * t) * gain;
                for (int ch = 0; ch < channels_; ++ch) out[static_cast<size_t>(f) * channels_ + ch] += sample;
                c.pos += step;
            }
        }
        next[key] = c;
    }
    cursors_ = std::move(next);
    for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

SoundOutput::~SoundOutput() { Close(); }

bool SoundOutput::Open() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("sound: no audio device (", SDL_GetError(), "); running silent");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundOutput::Callback;
    want.userdata = this;
    // Only the channel count may differ from what was asked. SDL converts the rate and format,
    // which is why the mixer can be given 44100 and the callback can write floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        Log::Info("sound: no audio device (", SDL_GetError(), "); running silent");
        return false;
    }
    channels_ = std::clamp<int>(have.channels, 1, 8);
    mixer_ = VoiceMixer(44100, channels_);
    // SDL opens devices paused, so the callback first runs after channels_ and mixer_ are set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundOutput::Close() {
    if (!device_) return;
    // SDL lets a running callback finish before this returns, so the members it uses can be
    // destroyed afterwards.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SoundOutput::Callback(void* self, Uint8* stream, int len) {
    auto* me = static_cast<SoundOutput*>(self);
    // Whole frames only: 8192 bytes of stereo floats are 1024 frames. Bytes left over are zeroed
    // below.
    int frames = len / static_cast<int>(sizeof(float) * me->channels_);
    me->voices_ = AudioMixerFeed::ActiveVoices();
    me->mixer_.Mix(me->voices_, AudioMixerFeed::paused(), reinterpret_cast<float*>(stream), frames);
    int written = frames * me->channels_ * static_cast<int>(sizeof(float));
    if (written < len) std::memset(stream + written, 0, static_cast<size_t>(len - written));
}

}  // namespace platform::desktop
