/*
 * Registers the knife game's sprites and sounds under "knife/..." names. Two local helpers cover
 * plain shapes and clips, while the counter's blade and hilt are assembled by hand because they
 * need an outline or several coloured parts. Other code finds these entries by string, as
 * BuildHome2 does with "knife/knife0" and "knife/gift", so a name changed here must change there
 * too.
 */
#include <string>

#include "content/knife/KnifeScenes.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprite.h"

namespace knife::content {

using namespace platform;

namespace {
void Shape(const std::string& name, SpriteShape shape, Vector2 size, Color color) {
    Sprite s;
    s.shape = shape;
    s.size = size;
    s.color = color;
    Sprites::Register(name, s);
}
// `f0` is the starting pitch and `f1` the one it glides to; a negative `f1` means the pitch holds.
void Clip(const std::string& name, Waveform w, float f0, float f1, float dur, float vol) {
    ClipRecipe c;
    c.waveform = w;
    c.frequency = f0;
    c.frequencyEnd = f1;
    c.duration = dur;
    c.volume = vol;
    AudioClips::Register(name, c);
}
}  // namespace

void RegisterAssets() {
    Shape("knife/wood", SpriteShape::Circle, {2.8f, 2.8f}, Color(0.62f, 0.40f, 0.20f));
    Shape("knife/bluewood", SpriteShape::Circle, {2.8f, 2.8f}, Color(0.30f, 0.48f, 0.78f));
    const Color boss[kBossCount] = {Color(0.70f, 0.18f, 0.22f), Color(0.55f, 0.25f, 0.65f), Color(0.20f, 0.55f, 0.35f)};
    // Gives "knife/boss0" to "knife/boss2". Raising kBossCount calls for another colour in the
    // array above.
    for (int b = 0; b < kBossCount; ++b)
        Shape("knife/boss" + std::to_string(b), SpriteShape::Circle, {2.8f, 2.8f}, boss[b]);
    const Color design[kDesignCount] = {
        Color(0.85f, 0.87f, 0.90f), Color(0.95f, 0.80f, 0.25f), Color(0.90f, 0.35f, 0.30f), Color(0.35f, 0.75f, 0.45f),
        Color(0.35f, 0.55f, 0.95f), Color(0.70f, 0.40f, 0.90f), Color(0.95f, 0.55f, 0.20f), Color(0.20f, 0.20f, 0.25f)};
    // The index becomes part of the name, so reordering the colours changes how each numbered
    // knife looks.
    for (int i = 0; i < kDesignCount; ++i)
        Shape("knife/knife" + std::to_string(i), SpriteShape::Rect, {0.2f, 1.0f}, design[i]);
    Shape("knife/handle", SpriteShape::Rect, {0.24f, 0.4f}, Color(0.35f, 0.22f, 0.12f));
    Shape("knife/apple", SpriteShape::Circle, {0.45f, 0.45f}, Color(0.90f, 0.15f, 0.15f));
    Shape("knife/fx", SpriteShape::Circle, {0.14f, 0.14f}, Color::white());
    Shape("knife/ui/rounded", SpriteShape::RoundedRect, {1, 1}, Color::white());
    Shape("knife/ui/circle", SpriteShape::Circle, {1, 1}, Color::white());
    Shape("knife/ui/ring", SpriteShape::Ring, {1, 1}, Color::white());
    // These two carry their colour in the sprite, unlike the white shapes above that leave it to
    // the image.
    Shape("knife/ui/continue_video", SpriteShape::RoundedRect, {1, 1}, Color(0.16f, 0.58f, 0.29f));
    Shape("knife/ui/continue_coin", SpriteShape::RoundedRect, {1, 1}, Color(0.75f, 0.47f, 0.04f));
    // The counter's blade: pointed at the top, so a row of them reads as knives, not bars.
    Sprite blade;
    blade.shape = SpriteShape::Custom;
    // Points run counter-clockwise in a box centred on zero, from -0.5 to 0.5. The sides stop at
    // 0.15 and the tip takes the remaining 0.35 of the height: 14 units on a blade 40 high.
    blade.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.15f}, {0, 0.5f}, {-0.5f, 0.15f}};
    Sprites::Register("knife/ui/knifeicon", blade);
    // The counter's guard and handle in one image (18 x 16 px under the blade): the guard across the
    // top quarter, the handle below it, each in its own colour.
    Sprite hilt;
    hilt.size = {0.18f, 0.16f};
    // Corners run counter-clockwise from the lower left, in fractions from 0 to 1 of the whole
    // sprite, not centred on zero like the blade's outline.
    auto part = [](SpriteShape shape, Vector2 lo, Vector2 hi, Color color) {
        QuadPart q;
        q.shape = shape;
        q.corners[0] = {lo.x, lo.y};
        q.corners[1] = {hi.x, lo.y};
        q.corners[2] = {hi.x, hi.y};
        q.corners[3] = {lo.x, hi.y};
        q.color = color;
        return q;
    };
    // Of the 18 x 16 px, the guard takes the full width and the top 4. The handle takes the lower
    // 12 and is 7 wide, with 5.5 free on each side, so it stays centred.
    hilt.parts = {part(SpriteShape::Rect, {0, 0.75f}, {1, 1}, Color(0.62f, 0.64f, 0.70f)),
                  part(SpriteShape::RoundedRect, {5.5f / 18, 0}, {12.5f / 18, 0.75f}, Color(0.72f, 0.46f, 0.24f))};
    Sprites::Register("knife/ui/knifehilt", hilt);

    // A short falling blip, from 880 to 660 Hz in 0.06 seconds.
    Clip("knife/btn", Waveform::Square, 880, 660, 0.06f, 0.3f);
    Clip("knife/timer", Waveform::Sine, 1200, -1, 0.34f, 0.25f);
    Clip("knife/throw", Waveform::Noise, 900, 300, 0.12f, 0.25f);
    Clip("knife/woodhit", Waveform::Triangle, 220, 120, 0.10f, 0.5f);
    Clip("knife/lasthit", Waveform::Saw, 180, 60, 0.45f, 0.5f);
    Clip("knife/knifehit", Waveform::Square, 1500, 900, 0.15f, 0.4f);
    Clip("knife/apple", Waveform::Sine, 660, 990, 0.15f, 0.4f);
    Clip("knife/gameover", Waveform::Triangle, 440, 110, 0.8f, 0.5f);
    // The boss sounds come in two variants each, while there are three boss sprites, so a boss
    // number cannot serve directly as the suffix. All four rise by an octave, as in 110 to 220.
    Clip("knife/boss_start0", Waveform::Saw, 110, 220, 0.8f, 0.4f);
    Clip("knife/boss_start1", Waveform::Saw, 130, 260, 0.8f, 0.4f);
    Clip("knife/boss_end0", Waveform::Triangle, 330, 660, 0.8f, 0.4f);
    Clip("knife/boss_end1", Waveform::Triangle, 392, 784, 0.8f, 0.4f);
    Clip("knife/unlock", Waveform::Sine, 523, 1046, 0.4f, 0.4f);
    Clip("knife/random", Waveform::Square, 1000, -1, 0.05f, 0.2f);
    Clip("knife/item_unlocked", Waveform::Sine, 700, -1, 0.08f, 0.3f);
    Clip("knife/item_locked", Waveform::Square, 200, -1, 0.1f, 0.3f);
    Clip("knife/confirm", Waveform::Sine, 880, 1320, 0.15f, 0.3f);
    Clip("knife/gift", Waveform::Sine, 660, 1320, 0.6f, 0.4f);
}

}  // namespace knife::content
