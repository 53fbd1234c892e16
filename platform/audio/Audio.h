#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A small description of a synthesized sound. Content registers these by name; the engine renders
// them once into mono float samples at 44100 Hz.
struct ClipRecipe {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;      // Hz at the start
    float frequencyEnd = -1.0f;    // Hz at the end (linear sweep); < 0 keeps `frequency`
    float duration = 0.2f;         // seconds, including the release
    float volume = 0.5f;           // peak amplitude 0..1
    float attack = 0.005f;         // seconds to reach the peak
    float decay = 0.05f;           // seconds from the peak down to `sustain`
    float sustain = 0.7f;          // level 0..1 held until the release
    float release = 0.05f;         // seconds of fade at the end
    float secondFrequency = 0.0f;  // optional second tone mixed in (0: none)
    float secondVolume = 0.5f;     // its level relative to the first
    std::vector<float> arpeggio;   // optional frequency multipliers stepped evenly over the duration
    uint64_t noiseSeed = 1;        // noise is deterministic
};

// Sound data shared by every source that plays it.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    // A clip rendered from its description on first use (start-up then costs no synthesis).
    AudioClip(std::string name, const ClipRecipe& desc);

    // Renders a clip description; bad values (negative, NaN, absurd lengths) are clamped so this never fails.
    static std::shared_ptr<AudioClip> Synthesize(const std::string& name, const ClipRecipe& desc);
    static std::vector<float> Render(const ClipRecipe& desc);
    // How many samples Render gives for `desc`, without rendering them.
    static int SampleCount(const ClipRecipe& desc);

    const std::string& name() const { return name_; }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(samples().size()) / sampleRate_ : 0.0f; }
    int frequency() const { return sampleRate_; }
    int sampleRate() const { return sampleRate_; }
    // From the description while the clip is not rendered: playback advances by the count, so a clip
    // played where nothing mixes (headless runs) is never synthesised; a mixer reading samples() is.
    int samplesCount() const { return pending_ ? count_ : static_cast<int>(samples_.size()); }
    int channels() const { return 1; }
    const std::vector<float>& samples() const {
        if (pending_)
            std::call_once(*rendered_, [this] {
                samples_ = Render(*pending_);
                done_ = true;
            });
        return samples_;
    }
    bool rendered() const { return !pending_ || done_; }

private:
    std::string name_;
    std::shared_ptr<const ClipRecipe> pending_;  // set for clips rendered on first use
    std::shared_ptr<std::once_flag> rendered_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> done_{false};
    int count_ = 0;  // SampleCount of the pending description
    int sampleRate_ = kSampleRate;
};

using ClipPtr = std::shared_ptr<AudioClip>;

// Named clips from content. Register records the description (rendered on first use); Get logs and returns null for
// unknown names.
class AudioClips {
public:
    static ClipPtr Register(const std::string& name, const ClipRecipe& desc);
    static void Add(ClipPtr clip);
    static ClipPtr Get(const std::string& name);
    static bool Exists(const std::string& name);
    static void Clear();  // tests
};

// Process-wide output controls.
class AudioListener : public Behaviour {
public:
    static float volume() { return volume_; }
    static void setVolume(float v);  // clamped to [0, 1]
    static bool pause() { return pause_; }
    static void setPause(bool p) { pause_ = p; }

private:
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

// Plays clips. Playback advances with unscaled time after LateUpdate; while AudioListener::pause
// is set, nothing advances. A one-shot plays beside the main clip and counts for isPlaying.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& o);  // settings only; nothing is playing in the copy
    ~AudioSource() override;

    ClipPtr clip() const { return clip_; }
    void setClip(ClipPtr c);  // stops the main clip if it changes
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float p);  // clamped to [0, 3]; playback speed (no reverse play)
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void setMute(bool m) { mute_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    float time() const { return time_; }
    void setTime(float t);  // seconds into the main clip, clamped to its length

    void Play();  // restarts the main clip from the start
    void Pause();
    void UnPause();
    void Stop();  // stops the main clip and every one-shot
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);

    bool isPlaying() const;  // main clip or any one-shot still sounding (not paused)
    float clipLength() const { return clip_ ? clip_->length() : 0.0f; }

    void Awake() override;
    void OnDisable() override;  // stops, as a disabled source falls silent

    // Engine side: advance every live source (the audio hook).
    static void AdvanceAll(float dt);
    static void InstallHook();  // once, lazily

    struct Voice {
        ClipPtr clip;
        double position = 0;  // in samples
        float scale = 1.0f;
        bool oneShot = false;
    };
    const std::vector<Voice>& voices() const { return *voices_; }

private:
    friend class AudioMixerFeed;
    void Advance(float dt);
    ClipPtr clip_;
    float volume_ = 1.0f, pitch_ = 1.0f;
    bool loop_ = false, mute_ = false, playOnAwake_ = true;
    float time_ = 0;
    bool playing_ = false, paused_ = false;
    NoCopy<std::vector<Voice>> voices_;  // one-shots
    NoCopy<double> mainPos_;
    NoCopy<bool> registered_;
};

// What played, for tests and headless runs.
struct AudioLogEntry {
    int frame = 0;
    std::string object;
    std::string clip;
    bool oneShot = false;
    float volume = 1.0f;  // source volume x one-shot scale at the time of the call
};
class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    static void Record(AudioLogEntry e);
    static void Clear();
};

// The sounding voices for a mixer. Snapshot() is refreshed once per frame after playback advances
// and is guarded by a mutex, so an audio thread may call ActiveVoices() at any time; it gets a copy
// (clip samples are shared, never written after synthesis). Position is where the voice was at the
// end of the last frame; the mixer keeps its own cursor between frames if it wants sample accuracy.
struct MixerVoice {
    ClipPtr clip;
    uint64_t sourceId = 0;  // the AudioSource's instance id, stable while it plays
    int voiceIndex = 0;     // 0: main clip; 1..: one-shots in start order
    double position = 0;    // current sample index into clip->samples()
    float gain = 1.0f;      // source volume x one-shot scale x listener volume; 0 when muted
    float pitch = 1.0f;     // playback rate
    bool loop = false;
};
class AudioMixerFeed {
public:
    static std::vector<MixerVoice> ActiveVoices();  // thread-safe copy
    static bool paused();                           // AudioListener::pause at the last refresh
    static void Refresh();                          // engine side, main thread
};

}  // namespace platform
