/*
 * Checks synthesis, playback timing, mixer gains and lazy rendering by ticking the real World with
 * fixed steps instead of waiting on a clock. A test sets up a source, runs some frames, then looks
 * at isPlaying, the log or the feed, which move on only with those ticks. Time scale and listener
 * volume are static, so tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

using namespace platform;

namespace {
// Rendered at once and never entered in AudioClips, so repeated calls can share the name "beep".
ClipPtr Beep(float seconds) {
    ClipRecipe s;
    s.duration = seconds;
    return AudioClip::Synthesize("beep", s);
}
// One default frame moves a 44100 Hz clip at pitch 1 by 0.05 * 44100 = 2205 samples.
void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
}
}  // namespace

TEST(Audio, SynthesizedClipHasLengthAndBoundedSamples) {
    ClipRecipe s;
    s.waveform = Waveform::Square;
    s.duration = 0.5f;
    s.volume = 0.8f;
    s.frequencyEnd = 880;
    s.secondFrequency = 660;
    s.arpeggio = {1, 1.5f, 2};
    auto c = AudioClip::Synthesize("sq", s);
    EXPECT_EQ(c->samplesCount(), 22050);
    EXPECT_NEAR(c->length(), 0.5f, 1e-4);
    float peak = 0;
    for (float v : c->samples()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    // The second tone is normalised into the mix, so the recipe's volume is the ceiling; the
    // margin covers float rounding.
    EXPECT_LE(peak, 0.8f + 1e-5f);
    // Untrusted content values never produce a huge or broken clip.
    ClipRecipe bad;
    // The length is cut to 30 s, the NaN frequency becomes 440 Hz and the negative volume becomes
    // 0, which leaves a long silent clip.
    bad.duration = 1e9f;
    bad.frequency = NAN;
    bad.volume = -4;
    auto b = AudioClip::Synthesize("bad", bad);
    EXPECT_LE(b->length(), 30.0f);
    for (float v : b->samples()) ASSERT_TRUE(std::isfinite(v));
}

TEST(Audio, OneShotCountsAsPlayingUntilItsClipEnds) {
    auto* go = GameObject::Create("Speaker");
    auto* src = go->AddComponent<AudioSource>();
    EXPECT_FALSE(src->isPlaying());
    src->PlayOneShot(Beep(0.3f), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    // Five frames reach sample 11025 of 13230; the two after them reach 15435, past the end.
    Frames(5);  // 0.25 s
    EXPECT_TRUE(src->isPlaying());
    Frames(2);  // 0.35 s
    EXPECT_FALSE(src->isPlaying());
    // Expects exactly one entry, so the log must be empty when this test begins.
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].object, "Speaker");
    EXPECT_TRUE(AudioLog::Entries()[0].oneShot);
    EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, 0.5f);
}

TEST(Audio, PlaybackUsesUnscaledTimeAndLoops) {
    auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
    src->setClip(Beep(0.2f));
    src->Play();
    Time::setTimeScale(0);
    Frames(5);  // 0.25 s of real time ends a non-looping clip even when the game is paused
    EXPECT_FALSE(src->isPlaying());
    src->setLoop(true);
    src->Play();
    // 0.5 s over a 0.2 s clip is 22050 samples, which wraps twice past 8820 and stands at 4410.
    Frames(10);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    Time::setTimeScale(1);
}

TEST(Audio, FeedGainFollowsVolumesMuteAndListener) {
    auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
    src->setClip(Beep(1.0f));
    src->setVolume(0.8f);
    src->Play();
    src->PlayOneShot(Beep(1.0f), 0.5f);
    AudioListener::setVolume(0.5f);
    Frames(1);
    auto v = AudioMixerFeed::ActiveVoices();
    ASSERT_EQ(v.size(), 2u);
    // Main clip: 0.8 source * 0.5 listener = 0.4. The one-shot's 0.5 scale halves that to 0.2.
    EXPECT_FLOAT_EQ(v[0].gain, 0.4f);
    EXPECT_FLOAT_EQ(v[1].gain, 0.2f);
    EXPECT_NEAR(v[0].position, 0.05 * 44100, 1.0);
    src->setMute(true);
    Frames(1);
    // Muting must silence the voices without removing them; the deactivation below is what empties
    // the feed.
    for (auto& x : AudioMixerFeed::ActiveVoices()) EXPECT_EQ(x.gain, 0.0f);
    src->gameObject()->SetActive(false);  // a disabled source falls silent
    Frames(1);
    EXPECT_TRUE(AudioMixerFeed::ActiveVoices().empty());
    AudioListener::setVolume(1);
}

TEST(Audio, PlayOnAwakeAndSafeCalls) {
    AudioClips::Register("ding", ClipRecipe{});
    EXPECT_EQ(AudioClips::Get("nope"), nullptr);
    auto* go = GameObject::Create("P");
    auto* src = go->AddComponent<AudioSource>();
    src->PlayOneShot(nullptr);  // logs, no effect
    src->Play();                // no clip: logs, no effect
    EXPECT_FALSE(src->isPlaying());
    SceneManager::Register("S", [] {
        auto* a = GameObject::Create("Auto")->AddComponent<AudioSource>();
        // The clip is set while the scene is being built, and the source plays without a Play
        // call, so Awake must run after this callback has set it.
        a->setClip(AudioClips::Get("ding"));
    });
    ASSERT_TRUE(SceneManager::LoadImmediately("S"));
    auto* a = GameObject::Find("Auto")->GetComponent<AudioSource>();
    EXPECT_TRUE(a->isPlaying());
}

// Playback runs on the clip's sample count: a registered clip played through (main and one-shot) is
// synthesised only when something reads its samples, and then matches a clip rendered at once.
TEST(Audio, PlayingARegisteredClipSynthesisesItOnlyWhenItsSamplesAreRead) {
    // Covers a normal length, zero, NaN treated as zero, and an absurd length cut to 30 s.
    const struct {
        float seconds;
        int samples;
    } cases[] = {{0.3f, 13230}, {0.0f, 0}, {NAN, 0}, {1e9f, 30 * 44100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        ClipRecipe sound;
        sound.duration = c.seconds;
        auto clip = std::make_shared<AudioClip>("lazy", sound);
        EXPECT_EQ(clip->samplesCount(), c.samples);
        EXPECT_EQ(AudioClip::SampleCount(sound), c.samples);
        EXPECT_FALSE(clip->rendered());
    }
    ClipRecipe sound;
    sound.duration = 0.3f;
    ClipPtr clip = AudioClips::Register("lazy/played", sound);
    auto* src = GameObject::Create("Player")->AddComponent<AudioSource>();
    src->setClip(clip);
    src->Play();
    src->PlayOneShot(clip);
    Frames(2);
    EXPECT_TRUE(src->isPlaying());
    // The feed hands out the clip pointer without reading samples, so listing voices must not
    // trigger rendering.
    EXPECT_EQ(AudioMixerFeed::ActiveVoices().size(), 2u);
    Frames(5);  // 0.35 s: both have run out by the count alone
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(clip->rendered());
    // This first read renders the clip; Render depends only on the recipe, so both results match
    // exactly.
    EXPECT_EQ(clip->samples(), AudioClip::Synthesize("now", sound)->samples());
    // The count comes from the recipe even after rendering, because the clip keeps its pending
    // description.
    EXPECT_EQ(clip->samplesCount(), 13230);
}
