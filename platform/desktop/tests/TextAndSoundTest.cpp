/*
 * Checks which font, script and direction text gets, how wide and tall it measures, how it wraps,
 * and what samples the voice mixer writes. The text tests skip themselves when no font is
 * installed, since their numbers come from real font files. The sound tests need no device: they
 * mix a clip of constant level into a plain buffer and count the non-zero samples. The text
 * measurer is state shared by the whole process, so the last test clears it before and after use.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/SoundOutput.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::desktop;

TEST(DesktopText, ScriptsPickTheirFontScriptAndDirection) {
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    struct Case {
        const char* text;
        const char* fontPrefix;  // expected face file (when installed)
        const char* script;
        bool rtl;
    };
    const Case cases[] = {
        {"Best score", "DejaVuSans", "Latn", false}, {"Рекорд", "DejaVuSans", "Cyrl", false},
        {"最高分", "wqy-", "Hani", false},           {"مرحبا", "NotoSansArabic", "Arab", true},
        {"สวัสดี", "NotoSansThai", "Thai", false},     {"नमस्ते", "NotoSansDevanagari", "Deva", false},
    };
    for (const Case& c : cases) {
        // A run's face is an index into the chain for the same flag, so SplitRuns and chain must
        // both be given false here.
        auto runs = SplitRuns(c.text, false);
        ASSERT_EQ(runs.size(), 1u) << c.text;
        const auto& face = FontSet::Get().chain(false)[runs[0].face];
        // rfind(prefix, 0) == 0 is a starts-with test. A different face is accepted only if no
        // installed face in the chain has the prefix; the script, direction and width checks are
        // then skipped for that case.
        if (face.path.empty() || face.file.rfind(c.fontPrefix, 0) != 0) {
            // Only a missing font may change the choice.
            bool installed = false;
            for (auto& f : FontSet::Get().chain(false))
                installed |= !f.path.empty() && f.file.rfind(c.fontPrefix, 0) == 0;
            EXPECT_FALSE(installed) << c.text << " drawn with " << face.file;
            continue;
        }
        EXPECT_STREQ(runs[0].script, c.script) << c.text;
        EXPECT_EQ(runs[0].rtl, c.rtl) << c.text;
        int w = FontSet::Get().MeasureLine(c.text, 32, false);
        EXPECT_GT(w, 32) << c.text;
    }
}

TEST(DesktopText, MixedLineSplitsIntoRunsAndNeutralsStay) {
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    auto runs = SplitRuns("得分: 120 points", false);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "得分: 120 ");  // the colon, spaces and digits ride with the run before
    EXPECT_EQ(runs[1].text, "points");
}

TEST(DesktopText, MeasurerFollowsTheFontsAndLines) {
    InstallPngWriter();
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    Vector2 one = Text::Measure("Play", 40), two = Text::Measure("Play\nPlay again", 40);
    EXPECT_EQ(one.x, FontSet::Get().MeasureLine("Play", 40, false));
    // The width of a block is that of its widest line, here "Play again", while the height adds
    // up: two lines come to twice one line, within a pixel.
    EXPECT_GT(two.x, one.x);
    EXPECT_NEAR(two.y, 2 * one.y, 1.0f);
    EXPECT_GT(Text::Measure("最高分", 40).x, 100);  // three full-width glyphs
}

TEST(DesktopText, LongLabelWrapsInsideItsRect) {
    OffscreenFrame f;
    ASSERT_TRUE(f.ok());
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    // The label is drawn at 32 pixels with a wrap width of 300 and centred lines. The block may be
    // narrower than 300 but not wider.
    auto& block = f.renderer()->text().Get("tap the screen to jump over the gaps", 32, false, 300, 1);
    ASSERT_GT(block.w, 0);
    EXPECT_LE(block.w, 300);
    int h = 0;
    FontSet::Get().MeasureLine("x", 32, false, &h);
    // h is the height of a single line, so at least twice that proves the label really broke into
    // two or more lines.
    EXPECT_GE(block.h, 2 * h);
}

namespace {
// Every sample is 0.5, whatever n is. An output level is therefore 0.5 times the gain, and a zero
// sample means that no voice sounds there.
ClipPtr Ramp(int n) {
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = 0.5f;
    return std::make_shared<AudioClip>("ramp", s);
}
}  // namespace

TEST(DesktopSound, MixerAppliesGainPitchLoopAndEnds) {
    struct Case {
        float gain, pitch;
        bool loop;
        int clipFrames, expectSounding;  // frames out of 1000 that carry the voice
        float expectLevel;
    };
    const Case cases[] = {
        {1.0f, 1.0f, false, 400, 400, 0.5f}, {0.5f, 1.0f, false, 400, 400, 0.25f},
        {1.0f, 2.0f, false, 400, 200, 0.5f},  // twice as fast, half as long
        {1.0f, 1.0f, true, 300, 1000, 0.5f},  // a loop fills the buffer
        {0.0f, 1.0f, false, 400, 0, 0.0f},    // muted
    };
    for (const Case& c : cases) {
        VoiceMixer mixer(44100, 2);
        MixerVoice v;
        v.clip = Ramp(c.clipFrames);
        v.gain = c.gain;
        v.pitch = c.pitch;
        v.loop = c.loop;
        // 1000 frames of two interleaved channels: frame f has its samples at 2f and 2f + 1, and
        // both must be equal.
        std::vector<float> out(2000);
        mixer.Mix({v}, false, out.data(), 1000);
        int sounding = 0;
        for (int f = 0; f < 1000; ++f) {
            if (out[static_cast<size_t>(f) * 2] == 0) continue;
            ++sounding;
            EXPECT_FLOAT_EQ(out[static_cast<size_t>(f) * 2 + 1], out[static_cast<size_t>(f) * 2]);
        }
        // One frame of slack allows for rounding where the clip ends, as when 400 frames at pitch
        // 2 end near frame 200.
        EXPECT_NEAR(sounding, c.expectSounding, 1) << "gain " << c.gain << " pitch " << c.pitch;
        if (c.expectSounding > 0) {
            EXPECT_FLOAT_EQ(out[0], c.expectLevel);
        }
    }
}

TEST(DesktopSound, VoicesKeepTheirCursorAcrossBuffersAndPauseSilences) {
    VoiceMixer mixer(44100, 1);
    MixerVoice v;
    v.clip = Ramp(1500);
    std::vector<float> out(1000);
    mixer.Mix({v}, false, out.data(), 1000);
    // Same model position (the frame has not advanced): the mixer goes on from its own cursor.
    mixer.Mix({v}, false, out.data(), 1000);
    int sounding = 0;
    for (float s : out) sounding += s != 0;
    // The clip has 1500 frames and the first call used 1000, so 500 are left. A mixer that
    // restarted the clip would give 1000.
    EXPECT_EQ(sounding, 500);
    mixer.Mix({v}, true, out.data(), 1000);
    // The buffer still holds the sound of the call before, so a paused mix has to write zeros, not
    // just return.
    for (float s : out) EXPECT_EQ(s, 0.0f);
}

// Best fit and preferred sizes measure with the fonts the frame draws with once the measurer is in.
TEST(DesktopText, TheInstalledMeasurerMeasuresWithTheDrawingFonts) {
    if (!FontSet::Get().any()) GTEST_SKIP() << "no fonts on this machine";
    Text::SetMeasurer({});
    InstallTextMeasurer();
    for (const char* s : {"ABCDEFGHIJKLMN", "2147483647", "金币 200"}) {
        SCOPED_TRACE(s);
        EXPECT_FLOAT_EQ(Text::Measure(s, 40).x, static_cast<float>(FontSet::Get().MeasureLine(s, 40, false)));
    }
    // The margin of 5% over the estimate shows that the width comes from the fonts and not from
    // the estimate.
    EXPECT_GT(Text::Measure("ABCDEFGHIJKLMN", 40).x, Text::EstimateSize("ABCDEFGHIJKLMN", 40).x * 1.05f);
    Text::SetMeasurer({});
}
