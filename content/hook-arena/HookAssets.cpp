/*
 * Defines the hook arena's sounds as short recipes of waveform, pitch, length and volume, so no
 * audio files are named. Each recipe is passed to the kit under a "hook-arena/" name, and the
 * scene code asks for the music and voices by those same strings.
 */
#include <string>

#include "content/hook-arena/HookScenes.h"
#include "content/kit/Kit.h"

namespace hook_arena::content {

using platform::Waveform;

void RegisterAssets() {
    // Arpeggio entries are ratios to the base frequency: 196 x 1.5 gives 294. The 1.26 here is a
    // major third, while bg2 uses 1.19, a minor third, and so sounds darker.
    kit::Clip({.name = "hook-arena/bg1",
               .wave = Waveform::Triangle,
               .frequency = 196,
               .duration = 4,
               .volume = 0.2f,
               .arpeggio = {1.0f, 1.5f, 1.26f, 2.0f, 1.5f, 1.26f, 1.0f, 0.75f}});
    kit::Clip({.name = "hook-arena/bg2",
               .wave = Waveform::Triangle,
               .frequency = 220,
               .duration = 4,
               .volume = 0.2f,
               .arpeggio = {1.0f, 1.19f, 1.5f, 1.78f, 2.0f, 1.5f, 1.19f, 0.89f}});
    kit::Clip(
        {.name = "hook-arena/click", .wave = Waveform::Square, .frequency = 880, .duration = 0.06f, .volume = 0.3f});
    kit::Clip({.name = "hook-arena/throw",
               .wave = Waveform::Saw,
               .frequency = 300,
               .frequencyEnd = 900,
               .duration = 0.18f,
               .volume = 0.35f});
    kit::Clip({.name = "hook-arena/clank",
               .wave = Waveform::Square,
               .frequency = 520,
               .frequencyEnd = 260,
               .duration = 0.12f,
               .volume = 0.35f});
    kit::Clip({.name = "hook-arena/ok",
               .wave = Waveform::Sine,
               .frequency = 660,
               .duration = 0.3f,
               .volume = 0.4f,
               .arpeggio = {1.0f, 1.26f, 1.5f, 2.0f}});
    // Every voice slides downwards and higher numbers start higher: voice 1 goes from 170 to 125,
    // voice 9 from 330 to 245.
    for (int k = 1; k <= 9; ++k)
        kit::Clip({.name = "hook-arena/voice" + std::to_string(k),
                   .wave = Waveform::Saw,
                   .frequency = 150.0f + 20.0f * k,
                   .frequencyEnd = 110.0f + 15.0f * k,
                   .duration = 0.25f,
                   .volume = 0.25f});
}

}  // namespace hook_arena::content
