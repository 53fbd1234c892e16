/*
 * Registers the snake game's sprites and sounds by name, so that other code can refer to them by
 * those strings. Skin names come from HeadSprite, BodySprite and TailSprite rather than literals,
 * which ties each name to its skin index. The remaining shapes and clips use fixed names, so
 * renaming one here means renaming it wherever it is used.
 */
#include <array>

#include "content/kit/Kit.h"
#include "content/snake-blocks/SnakeContent.h"

namespace snake_blocks::content {

using namespace platform;

// The table is sized by kSkinCount: a surplus row fails to compile, but a missing one is simply
// filled with default colours, so raise the count and add the row together.
void RegisterAssets() {
    // Six skins: a head, a body and a smaller tail ball in one colour family each.
    const std::array<std::array<Color, 3>, kSkinCount> skins{{
        {Color::FromRGBA8(255, 235, 120), Color::FromRGBA8(250, 210, 70), Color::FromRGBA8(230, 180, 50)},
        {Color::FromRGBA8(120, 230, 255), Color::FromRGBA8(70, 190, 245), Color::FromRGBA8(40, 150, 220)},
        {Color::FromRGBA8(255, 140, 190), Color::FromRGBA8(240, 90, 150), Color::FromRGBA8(210, 60, 120)},
        {Color::FromRGBA8(150, 255, 140), Color::FromRGBA8(90, 220, 90), Color::FromRGBA8(50, 180, 60)},
        {Color::FromRGBA8(210, 160, 255), Color::FromRGBA8(170, 110, 245), Color::FromRGBA8(130, 70, 220)},
        {Color::FromRGBA8(255, 255, 255), Color::FromRGBA8(255, 120, 80), Color::FromRGBA8(60, 60, 70)},
    }};
    for (int i = 0; i < kSkinCount; ++i) {
        const auto& c = skins[static_cast<size_t>(i)];
        // Columns are read as head, body, tail. Against a body of 1, the head is a tenth wider and
        // the tail a quarter narrower.
        kit::Shape({.name = HeadSprite(i), .shape = SpriteShape::Circle, .size = {1.1f, 1.1f}, .color = c[0]});
        kit::Shape({.name = BodySprite(i), .shape = SpriteShape::Circle, .size = {1, 1}, .color = c[1]});
        kit::Shape({.name = TailSprite(i), .shape = SpriteShape::Circle, .size = {0.75f, 0.75f}, .color = c[2]});
    }
    // White at 60% opacity, so the colour underneath still shows through.
    kit::Shape({.name = "snake-blocks/stripe", .shape = SpriteShape::Rect, .color = Color(1, 1, 1, 0.6f)});
    kit::Shape({.name = "snake-blocks/ui/coinbtn", .shape = SpriteShape::RoundedRect, .color = kit::colors::gold});
    kit::Shape({.name = "snake-blocks/ui/videobtn", .shape = SpriteShape::RoundedRect, .color = kit::colors::accept});

    // A short blip whose pitch drops from 520 to 300 within 0.08 seconds.
    kit::Clip({.name = "snake-blocks/hit",
               .wave = Waveform::Square,
               .frequency = 520,
               .frequencyEnd = 300,
               .duration = 0.08f,
               .volume = 0.3f,
               .arpeggio = {}});
    kit::Clip({.name = "snake-blocks/break",
               .wave = Waveform::Noise,
               .frequency = 900,
               .frequencyEnd = 200,
               .duration = 0.2f,
               .volume = 0.35f,
               .arpeggio = {}});
    // The only clip here with an arpeggio: its factors apply to 660, so 1.26 gives about 832 and
    // 1.5 gives 990.
    kit::Clip({.name = "snake-blocks/chime",
               .wave = Waveform::Sine,
               .frequency = 660,
               .duration = 3.6f,
               .volume = 0.25f,
               .arpeggio = {1.0f, 1.0f, 1.26f, 1.0f, 1.5f, 1.0f, 1.26f, 1.0f}});
}

}  // namespace snake_blocks::content
