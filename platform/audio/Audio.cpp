/*
 * Synthesizes clips from recipes, moves playing sources forward each frame and publishes the
 * sounding voices for a mixer. Sources enlist themselves in one process-wide list; a hook after
 * LateUpdate advances the attached, non-template ones by unscaled time and then rebuilds the feed.
 * Playback works on positions and sample counts alone, so a registered clip is rendered only when
 * something reads its samples. The feed is the only state here behind a mutex; the clip registry,
 * log and source list are unlocked.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Registrations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// std::clamp lets NaN through because every comparison with it is false, so values pass through
// here before clamping. Infinity also becomes the fallback, not the nearest limit.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Non-owning pointers: both constructors add `this` and the destructor removes it, so the list
// holds only living sources.
std::vector<AudioSource*>& LiveSources() {
    static std::vector<AudioSource*> list;
    return list;
}
std::map<std::string, ClipPtr>& ClipRegistry() {
    static std::map<std::string, ClipPtr> m;
    return m;
}
std::vector<AudioLogEntry>& LogEntries() {
    static std::vector<AudioLogEntry> v;
    return v;
}
// The mutex guards both fields; Refresh replaces them together under one lock.
struct FeedState {
    std::mutex mutex;
    std::vector<MixerVoice> voices;
    bool paused = false;
};
FeedState& Feed() {
    static FeedState f;
    return f;
}
bool hookInstalled = false;
}  // namespace

// ---- clips ----

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate) {}

// Copies the recipe, so the caller may change its own afterwards. The count is worked out at once,
// which lets playback reach the end without rendering.
AudioClip::AudioClip(std::string name, const ClipRecipe& desc)
    : name_(std::move(name)),
      pending_(std::make_shared<const ClipRecipe>(desc)),
      rendered_(std::make_shared<std::once_flag>()),
      count_(SampleCount(desc)) {}

ClipPtr AudioClip::Synthesize(const std::string& name, const ClipRecipe& in) {
    return std::make_shared<AudioClip>(name, Render(in));
}

namespace {
// Caps a clip at 30 * 44100 = 1,323,000 samples whatever duration the content asks for.
constexpr float kMaxSeconds = 30.0f;
float ClipDuration(const ClipRecipe& in) { return std::clamp(Finite(in.duration, 0.0f), 0.0f, kMaxSeconds); }
}  // namespace

// Render sizes its output with this same function, so a pending clip's count agrees with its
// rendered samples. 0.3 s gives 13230.
int AudioClip::SampleCount(const ClipRecipe& in) {
    return static_cast<int>(std::lround(ClipDuration(in) * static_cast<float>(kSampleRate)));
}

std::vector<float> AudioClip::Render(const ClipRecipe& in) {
    const float sr = static_cast<float>(kSampleRate);
    float duration = ClipDuration(in);
    float f0 = std::clamp(Finite(in.frequency, 440.0f), 1.0f, 20000.0f);
    float f1 =
        in.frequencyEnd < 0 || !std::isfinite(in.frequencyEnd) ? f0 : std::clamp(in.frequencyEnd, 1.0f, 20000.0f);
    float vol = std::clamp(Finite(in.volume, 0.5f), 0.0f, 1.0f);
    float attack = std::max(0.0f, Finite(in.attack, 0.0f));
    float decay = std::max(0.0f, Finite(in.decay, 0.0f));
    float sustain = std::clamp(Finite(in.sustain, 1.0f), 0.0f, 1.0f);
    // Kept within the duration so releaseStart can't go negative: a 0.03 s clip with a 0.05 s
    // release fades over its whole length.
    float release = std::clamp(Finite(in.release, 0.0f), 0.0f, duration);
    float f2 = std::clamp(Finite(in.secondFrequency, 0.0f), 0.0f, 20000.0f);
    float v2 = std::clamp(Finite(in.secondVolume, 0.0f), 0.0f, 1.0f);
    std::vector<float> arp;
    for (float m : in.arpeggio)
        if (std::isfinite(m) && m > 0) arp.push_back(std::min(m, 16.0f));

    const int n = SampleCount(in);
    std::vector<float> out(static_cast<size_t>(n));
    double phase = 0, phase2 = 0;
    // The xorshift below would stay at zero forever if seeded with zero.
    uint64_t rng = in.noiseSeed ? in.noiseSeed : 1;
    auto noise = [&rng] {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        // Maps the top 24 bits, 0 to 16777215, onto -1 to 1.
        return static_cast<float>((rng >> 40) & 0xFFFFFF) / 8388607.5f - 1.0f;
    };
    auto wave = [&](double ph) -> float {
        double f = ph - std::floor(ph);
        switch (in.waveform) {
            case Waveform::Sine: return static_cast<float>(std::sin(f * 2.0 * M_PI));
            case Waveform::Square: return f < 0.5 ? 1.0f : -1.0f;
            case Waveform::Triangle: return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
            case Waveform::Saw: return static_cast<float>(2 * f - 1);
            case Waveform::Noise: return noise();
        }
        return 0.0f;
    };
    const float releaseStart = duration - release;
    for (int i = 0; i < n; ++i) {
        float t = i / sr;
        float u = duration > 0 ? t / duration : 0;
        float freq = f0 + (f1 - f0) * u;
        // With three multipliers, u = 0.5 gives 1.5 and so index 1; the min keeps a u rounded up
        // to 1 inside the list.
        if (!arp.empty()) freq *= arp[std::min(arp.size() - 1, static_cast<size_t>(u * arp.size()))];
        float env;
        // With attack 0.005, decay 0.05 and sustain 0.7, t = 0.03 is halfway through the decay: 1
        // - 0.3 * 0.025 / 0.05 = 0.85. The > 0 tests also prevent division by zero.
        if (attack > 0 && t < attack) env = t / attack;
        else if (decay > 0 && t < attack + decay) env = 1.0f - (1.0f - sustain) * (t - attack) / decay;
        else env = sustain;
        // Scales whatever level the envelope has reached, so a release that overlaps the attack or
        // decay still fades from there.
        if (release > 0 && t > releaseStart) env *= std::max(0.0f, (duration - t) / release);
        float s = wave(phase);
        // Dividing by 1 + v2 keeps the mix within -1 to 1, so the peak stays under `vol`.
        if (f2 > 0) s = (s + v2 * wave(phase2)) / (1.0f + v2);
        out[static_cast<size_t>(i)] = s * env * vol;
        // Summing the frequency sample by sample lets a sweep or arpeggio step change pitch
        // without a jump in the waveform.
        phase += freq / sr;
        phase2 += f2 / sr;
    }
    return out;
}

ClipPtr AudioClips::Register(const std::string& name, const ClipRecipe& desc) {
    // A refused claim ignores `desc` and hands back what the registry holds under the name.
    if (!Registrations::Claim("clip", name)) return ClipRegistry()[name];
    auto c = std::make_shared<AudioClip>(name, desc);
    ClipRegistry()[name] = c;
    return c;
}
void AudioClips::Add(ClipPtr clip) {
    if (!clip) {
        Log::Warn("AudioClips::Add: null clip ignored");
        return;
    }
    if (!Registrations::Claim("clip", clip->name())) return;
    // The key is read before the assignment empties `clip`, as std::move by itself moves nothing.
    ClipRegistry()[clip->name()] = std::move(clip);
}
ClipPtr AudioClips::Get(const std::string& name) {
    auto& m = ClipRegistry();
    auto it = m.find(name);
    if (it == m.end()) {
        Log::Warn("AudioClips::Get: no clip named '", name, "'");
        return nullptr;
    }
    return it->second;
}
bool AudioClips::Exists(const std::string& name) { return ClipRegistry().count(name) != 0; }
void AudioClips::Clear() { ClipRegistry().clear(); }

void AudioListener::setVolume(float v) { volume_ = std::clamp(Finite(v, 1.0f), 0.0f, 1.0f); }

// ---- log ----

const std::vector<AudioLogEntry>& AudioLog::Entries() { return LogEntries(); }
void AudioLog::Record(AudioLogEntry e) {
    auto& v = LogEntries();
    if (v.size() >= 10000) v.erase(v.begin(), v.begin() + 5000);  // a long run keeps the recent part
    v.push_back(std::move(e));
}
void AudioLog::Clear() { LogEntries().clear(); }

// ---- sources ----

AudioSource::AudioSource() {
    LiveSources().push_back(this);
    InstallHook();
}
// The copy shares the clip but has to enlist itself, since the list is keyed by address.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_) {
    LiveSources().push_back(this);
    InstallHook();
}
AudioSource::~AudioSource() { std::erase(LiveSources(), this); }

void AudioSource::setClip(ClipPtr c) {
    // Setting the same clip again leaves playback and position untouched.
    if (c == clip_) return;
    clip_ = std::move(c);
    playing_ = paused_ = false;
    *mainPos_ = 0;
    time_ = 0;
}
void AudioSource::setVolume(float v) { volume_ = std::clamp(Finite(v, 1.0f), 0.0f, 1.0f); }
void AudioSource::setPitch(float p) { pitch_ = std::clamp(Finite(p, 1.0f), 0.0f, 3.0f); }
void AudioSource::setTime(float t) {
    float len = clipLength();
    time_ = std::clamp(Finite(t, 0.0f), 0.0f, len);
    *mainPos_ = static_cast<double>(time_) * (clip_ ? clip_->sampleRate() : AudioClip::kSampleRate);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warn("AudioSource::Play on '", name(), "': no clip");
        return;
    }
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warn("AudioSource::Play on '", name(), "': source is inactive");
        return;
    }
    playing_ = true;
    paused_ = false;
    *mainPos_ = 0;
    time_ = 0;
    AudioLog::Record({Time::frameCount(), name(), clip_->name(), false, volume_});
}
void AudioSource::Pause() {
    // One flag pauses the main clip and the one-shots together; on a silent source the call does
    // nothing.
    if (playing_ || !voices_->empty()) paused_ = true;
}
void AudioSource::UnPause() { paused_ = false; }
void AudioSource::Stop() {
    playing_ = paused_ = false;
    *mainPos_ = 0;
    time_ = 0;
    voices_->clear();
}
void AudioSource::PlayOneShot(const ClipPtr& c, float volumeScale) {
    if (!c) {
        Log::Warn("AudioSource::PlayOneShot on '", name(), "': null clip");
        return;
    }
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warn("AudioSource::PlayOneShot on '", name(), "': source is inactive");
        return;
    }
    float scale = std::max(0.0f, Finite(volumeScale, 1.0f));
    // Leaves before logging, so an empty clip adds neither a voice nor a log entry.
    if (c->samplesCount() == 0) return;  // nothing would sound
    voices_->push_back({c, 0.0, scale, true});
    // Also resumes a paused main clip, because the flag is shared.
    paused_ = false;
    AudioLog::Record({Time::frameCount(), name(), c->name(), true, volume_ * scale});
}

// Looks only at this source's own pause flag, not at AudioListener::pause.
bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return (playing_ && clip_) || !voices_->empty();
}

void AudioSource::Awake() {
    if (playOnAwake_ && clip_) Play();
}
// Drops the position and the one-shots, so enabling the source again does not resume them.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float dt) {
    if (paused_) return;
    double step = static_cast<double>(dt) * AudioClip::kSampleRate * pitch_;
    if (playing_ && clip_) {
        double n = clip_->samplesCount();
        // `step` counts samples at 44100 Hz; this converts it to the clip's rate. A 22050 Hz clip
        // moves 1102.5 samples in 0.05 s at pitch 1.
        double p = *mainPos_ + step * clip_->sampleRate() / AudioClip::kSampleRate;
        if (p >= n) {
            // fmod carries the overshoot into the next round, so loops don't drift. An empty clip
            // must take the other branch, as fmod by zero gives NaN.
            if (loop_ && n > 0) p = std::fmod(p, n);
            else {
                playing_ = false;
                p = 0;
            }
        }
        *mainPos_ = p;
        time_ = static_cast<float>(p / clip_->sampleRate());
    }
    auto& vs = *voices_;
    for (auto& v : vs) v.position += step * v.clip->sampleRate() / AudioClip::kSampleRate;
    std::erase_if(vs, [](const Voice& v) { return v.position >= v.clip->samplesCount(); });
}

void AudioSource::AdvanceAll(float dt) {
    if (!AudioListener::pause()) {
        auto& list = LiveSources();
        for (size_t i = 0; i < list.size(); ++i) {
            AudioSource* s = list[i];
            if (s->gameObject() && !s->gameObject()->isTemplate()) s->Advance(dt);
        }
    }
    // Runs even while the listener is paused, so the feed still picks up the pause flag and volume
    // changes.
    AudioMixerFeed::Refresh();
}

void AudioSource::InstallHook() {
    if (hookInstalled) return;
    hookInstalled = true;
    World::Get().AddHook(Phase::AfterLateUpdate, [] { AdvanceAll(Time::unscaledDeltaTime()); });
}

// ---- mixer feed ----

void AudioMixerFeed::Refresh() {
    std::vector<MixerVoice> out;
    const float master = AudioListener::volume();
    for (AudioSource* s : LiveSources()) {
        if (!s->gameObject() || s->gameObject()->isTemplate() || !s->isPlaying()) continue;
        // Muted voices stay in the feed at zero gain and keep advancing, so unmuting picks up at
        // the current position.
        float base = s->mute() ? 0.0f : s->volume() * master;
        if (s->playing_ && s->clip_)
            out.push_back({s->clip_, s->instanceId(), 0, *s->mainPos_, base, s->pitch(), s->loop()});
        // Numbered afresh on each refresh: when the first one-shot ends, the one at index 2
        // becomes 1.
        int idx = 1;
        for (auto& v : *s->voices_)
            out.push_back({v.clip, s->instanceId(), idx++, v.position, base * v.scale, s->pitch(), false});
    }
    auto& f = Feed();
    std::lock_guard lock(f.mutex);
    // `out` outlives the lock, so the previous voices are released after the mutex is free.
    f.voices.swap(out);
    f.paused = AudioListener::pause();
}
std::vector<MixerVoice> AudioMixerFeed::ActiveVoices() {
    auto& f = Feed();
    std::lock_guard lock(f.mutex);
    return f.voices;
}
bool AudioMixerFeed::paused() {
    auto& f = Feed();
    std::lock_guard lock(f.mutex);
    return f.paused;
}

}  // namespace platform
