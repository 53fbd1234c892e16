/*
 * Defines the game's sprites and sounds from shape and wave settings, each under a string name.
 * The scene builders, the drop template and the world pieces refer to them by that string alone,
 * so a changed name must be changed at each use as well.
 */
#include "content/kit/Kit.h"
#include "content/water-glass/WaterGlassContent.h"

namespace water_glass::content {

using platform::Color;
using platform::SpriteShape;

void RegisterAssets() {
    kit::Shape({.name = "water-glass/drop",
                .shape = SpriteShape::Circle,
                .size = {0.15f, 0.15f},
                .color = Color(0.25f, 0.6f, 1.0f)});
    // Block() and Wall() share this sprite; they set the colour on the renderer and get the size
    // from the transform's scale.
    kit::Shape({.name = "water-glass/block", .shape = SpriteShape::Rect});
    kit::Shape({.name = "water-glass/glass-face",
                .shape = SpriteShape::RoundedRect,
                .color = Color(0.75f, 0.9f, 1.0f, 0.35f)});
    // This name and "water-glass/glass-jovel" are the strings BuildMenu hands to qqq. Both keep
    // the rounded shape of the plain face and differ from it in colour.
    kit::Shape({.name = "water-glass/glass-surprise",
                .shape = SpriteShape::RoundedRect,
                .color = Color(1.0f, 0.85f, 0.4f, 0.45f)});
    kit::Shape({.name = "water-glass/glass-jovel",
                .shape = SpriteShape::RoundedRect,
                .color = Color(0.45f, 0.95f, 0.5f, 0.5f)});
    kit::Shape({.name = "water-glass/tap", .shape = SpriteShape::RoundedRect, .color = Color(0.55f, 0.6f, 0.68f)});
    kit::Shape({.name = "water-glass/pencil",
                .shape = SpriteShape::Triangle,
                .size = {0.3f, 0.5f},
                .color = Color(0.95f, 0.7f, 0.2f)});
    // The first and last arpeggio entries are both 1.0, so the menu's looping source returns to
    // the start on the same step.
    kit::Clip({.name = "water-glass/music",
               .wave = platform::Waveform::Triangle,
               .frequency = 262,
               .duration = 6.4f,
               .volume = 0.16f,
               .arpeggio = {1.0f, 1.25f, 1.5f, 1.25f, 1.0f, 0.75f, 0.84f, 1.0f, 1.12f, 1.25f, 1.5f, 2.0f, 1.5f, 1.25f,
                            1.12f, 1.0f}});
    kit::Clip({.name = "water-glass/pour",
               .wave = platform::Waveform::Noise,
               .frequency = 900,
               .duration = 2.0f,
               .volume = 0.12f});
    kit::Clip({.name = "water-glass/win",
               .wave = platform::Waveform::Sine,
               .frequency = 660,
               .duration = 0.8f,
               .volume = 0.4f,
               .arpeggio = {1.0f, 1.25f, 1.5f, 2.0f}});
}

}  // namespace water_glass::content
