/*
 * Declares the game's sprites and sounds as parameters, a shape or a waveform with its numbers,
 * instead of loading image or audio files. RegisterAssets makes one kit call per asset, and the
 * calls do not build on each other. Each name starts with "ball-shooter/", which keeps it apart
 * from assets of other modules that use their own prefix. Fields left out of an initializer keep
 * the defaults of the kit's structs, and those given must follow the order in which the struct
 * declares them.
 */
#include "content/ball-shooter/BallContent.h"
#include "content/kit/Kit.h"

namespace ball_shooter::content {

using platform::SpriteShape;
using platform::Waveform;

void RegisterAssets() {
    kit::Shape({.name = "ball-shooter/square", .shape = SpriteShape::Rect});
    kit::Shape({.name = "ball-shooter/rounded", .shape = SpriteShape::RoundedRect});
    kit::Shape({.name = "ball-shooter/half", .shape = SpriteShape::Triangle});
    kit::Shape({.name = "ball-shooter/circle", .shape = SpriteShape::Circle});
    kit::Shape({.name = "ball-shooter/ring", .shape = SpriteShape::Ring});
    kit::Shape({.name = "ball-shooter/diamond", .shape = SpriteShape::Diamond});
    // The same triangle as "half" under a second name, so either look can change without touching
    // the other.
    kit::Shape({.name = "ball-shooter/arrow", .shape = SpriteShape::Triangle});
    // The two sound icons share a circle and differ only in colour.
    kit::Shape({.name = "ball-shooter/ui/sound-on", .shape = SpriteShape::Circle, .color = kit::colors::accept});
    kit::Shape({.name = "ball-shooter/ui/sound-off", .shape = SpriteShape::Circle, .color = kit::colors::warn});

    // The end frequency lies above the start, 520 to 900, for a rising sound; "gameover" and
    // "laser" run downwards instead.
    kit::Clip({.name = "ball-shooter/bounce",
               .wave = Waveform::Sine,
               .frequency = 520,
               .frequencyEnd = 900,
               .duration = 0.12f,
               .volume = 0.35f});
    kit::Clip({.name = "ball-shooter/brickhit",
               .wave = Waveform::Square,
               .frequency = 660,
               .duration = 0.04f,
               .volume = 0.2f});
    kit::Clip(
        {.name = "ball-shooter/button", .wave = Waveform::Sine, .frequency = 880, .duration = 0.06f, .volume = 0.3f});
    // The second frequency is about 4/3 of the first (1319 / 988 = 1.335), a musical fourth.
    kit::Clip({.name = "ball-shooter/coin",
               .wave = Waveform::Sine,
               .frequency = 988,
               .duration = 0.18f,
               .volume = 0.35f,
               .secondFrequency = 1319});
    kit::Clip({.name = "ball-shooter/gameover",
               .wave = Waveform::Triangle,
               .frequency = 440,
               .frequencyEnd = 160,
               .duration = 0.7f,
               .volume = 0.4f});
    kit::Clip({.name = "ball-shooter/laser",
               .wave = Waveform::Saw,
               .frequency = 1400,
               .frequencyEnd = 300,
               .duration = 0.15f,
               .volume = 0.25f});
    // The ratios 1, 1.26 and 1.5 form a major chord: on a base of 700 they give 700, 882 and 1050.
    kit::Clip({.name = "ball-shooter/plusone",
               .wave = Waveform::Sine,
               .frequency = 700,
               .duration = 0.2f,
               .volume = 0.35f,
               .arpeggio = {1.0f, 1.26f, 1.5f}});
    // The same chord with the octave added: 392 times 2.0 ends on 784.
    kit::Clip({.name = "ball-shooter/start",
               .wave = Waveform::Triangle,
               .frequency = 392,
               .duration = 0.45f,
               .volume = 0.35f,
               .arpeggio = {1.0f, 1.26f, 1.5f, 2.0f}});
}

}  // namespace ball_shooter::content
