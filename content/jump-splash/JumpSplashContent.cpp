/*
 * Puts what the jump-splash scene needs into shared registries, under names that start with
 * "jump-splash/". RegisterContent is the entry point: it registers the sprites and sounds, then
 * the object templates, and last hands over the builder of the scene "game2" without running it.
 * Entries are known by their strings, so a rename here has to reach whoever uses the name.
 */
#include "content/jump-splash/JumpSplashContent.h"

#include "content/kit/Kit.h"
#include "platform/Engine.h"

namespace jump_splash::content {

using platform::Color;
using platform::SpriteShape;
using platform::Waveform;

void RegisterAssets() {
    kit::Shape({.name = "jump-splash/lamp-day", .shape = SpriteShape::Circle, .color = Color(0.16f, 0.18f, 0.30f)});
    // A deep orange: the white "夜" on it still reads at 3:1 and more.
    kit::Shape({.name = "jump-splash/lamp-night", .shape = SpriteShape::Circle, .color = Color(0.80f, 0.40f, 0.05f)});
    kit::Shape(
        {.name = "jump-splash/back-night", .shape = SpriteShape::RoundedRect, .color = Color(0.32f, 0.36f, 0.62f)});
    kit::Shape(
        {.name = "jump-splash/back-day", .shape = SpriteShape::RoundedRect, .color = Color(0.18f, 0.50f, 0.86f)});
    // Selector entries: a square when open, a ring around it when selected.
    for (int i = 0; i < 4; ++i) {
        // With i = 2 the pair is "jump-splash/level2-open" and "jump-splash/level2-selected"; the
        // index starts at 0 and ends at 3.
        const std::string n = "jump-splash/level" + std::to_string(i);
        kit::Shape({.name = n + "-open", .shape = SpriteShape::RoundedRect, .color = Color::white()});
        kit::Shape({.name = n + "-selected", .shape = SpriteShape::Ring, .color = Color::white()});
    }

    // Pitch goes from frequency to frequencyEnd within duration: it rises here, 520 to 880, and
    // falls in the two clips below.
    kit::Clip({.name = "jump-splash/tap",
               .wave = Waveform::Triangle,
               .frequency = 520,
               .frequencyEnd = 880,
               .duration = 0.12f,
               .volume = 0.4f,
               .arpeggio = {}});
    kit::Clip({.name = "jump-splash/splash",
               .wave = Waveform::Noise,
               .frequency = 1400,
               .frequencyEnd = 300,
               .duration = 0.22f,
               .volume = 0.45f,
               .arpeggio = {}});
    kit::Clip({.name = "jump-splash/slam",
               .wave = Waveform::Sine,
               .frequency = 700,
               .frequencyEnd = 180,
               .duration = 0.15f,
               .volume = 0.5f,
               .arpeggio = {}});
}

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("game2", &Buildgame2);
}

}  // namespace jump_splash::content
