/*
 * Registers by name the sprites and sound clips that the templates and scene builders later look
 * up. Ball and ring get a fixed size here, while block, glass, shard and star set none and get
 * their dimensions from the transform of the object that shows them. Those four are white so that
 * a renderer's color tints them. It has to run before a scene asks for these names, which
 * RegisterContent ensures.
 */
#include "content/glass-ball/GlassBallContent.h"
#include "content/kit/Kit.h"

namespace glass_ball::content {

using platform::Color;
using platform::SpriteShape;
using platform::Waveform;

void RegisterAssets() {
    // The ball's sprite is its size in the queue; the aimed ball is drawn twice as large.
    kit::Shape({.name = "glass-ball/ball", .shape = SpriteShape::Circle, .size = {0.22f, 0.22f}});
    // Same base size as the ball; the "Aim" child in a level is scaled by 1.7, which is what makes
    // the ring surround the ball.
    kit::Shape({.name = "glass-ball/aim", .shape = SpriteShape::Ring, .size = {0.22f, 0.22f}});
    kit::Shape({.name = "glass-ball/block", .shape = SpriteShape::Rect, .color = Color::white()});
    kit::Shape({.name = "glass-ball/glass", .shape = SpriteShape::RoundedRect, .color = Color::white()});
    kit::Shape({.name = "glass-ball/shard", .shape = SpriteShape::Triangle, .color = Color::white()});
    kit::Shape({.name = "glass-ball/star", .shape = SpriteShape::Diamond, .color = Color::white()});
    kit::Clip({.name = "glass-ball/music",
               .wave = Waveform::Triangle,
               .frequency = 294,
               .duration = 6.4f,
               .volume = 0.14f,
               .arpeggio = {1.0f, 1.5f, 1.25f, 1.5f, 1.0f, 0.84f, 0.75f, 0.84f, 1.0f, 1.12f, 1.25f, 1.5f, 1.68f, 1.5f,
                            1.25f, 1.12f}});
    kit::Clip({.name = "glass-ball/break",
               .wave = Waveform::Noise,
               .frequency = 3200,
               .frequencyEnd = 1200,
               .duration = 0.35f,
               .volume = 0.45f});
    kit::Clip({.name = "glass-ball/bounce",
               .wave = Waveform::Sine,
               .frequency = 220,
               .frequencyEnd = 120,
               .duration = 0.12f,
               .volume = 0.4f});
    kit::Clip({.name = "glass-ball/win",
               .wave = Waveform::Square,
               .frequency = 523,
               .duration = 0.9f,
               .volume = 0.3f,
               .arpeggio = {1.0f, 1.25f, 1.5f, 2.0f}});
}

}  // namespace glass_ball::content
