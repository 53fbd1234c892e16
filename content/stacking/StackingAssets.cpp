/*
 * Registers by name the sprites and synthesized clips that the "Game5" scene, its buttons and the
 * ring template look up. Each sprite goes through one helper, and each clip is filled in as a
 * recipe first. The names are the only link to their users, so they must match exactly.
 */
#include <string>

#include "content/stacking/StackingContent.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprite.h"

namespace stacking::content {

using namespace platform;

namespace {
void Shape(const std::string& name, SpriteShape shape, Vector2 size) {
    Sprite s;
    s.shape = shape;
    s.size = size;
    // Set for every sprite alike, whatever its shape.
    s.ringWidth = 0.06f;
    s.cornerRadius = 0.18f;
    Sprites::Register(name, s);
}
}  // namespace

void RegisterAssets() {
    // A quarter wider than the 1-unit faces of the starting blocks, so it reaches past their
    // edges.
    Shape("stacking/ring", SpriteShape::Ring, {1.25f, 1.25f});
    Shape("stacking/background", SpriteShape::Rect, {1, 1});
    Shape("stacking/hill", SpriteShape::Circle, {1, 1});
    Shape("stacking/ui/rounded", SpriteShape::RoundedRect, {1, 1});

    ClipRecipe music;
    music.waveform = Waveform::Triangle;
    music.frequency = 196;
    music.duration = 6.4f;
    music.volume = 0.18f;
    music.sustain = 0.8f;
    music.release = 0.3f;
    // Sixteen steps, 0.4 s each if they share the 6.4 s evenly. The first and last are both 1.0,
    // so the loop joins on the same note.
    music.arpeggio = {1.0f, 1.5f,  1.26f, 2.0f,  1.5f, 1.26f, 1.0f,  0.84f,
                      1.0f, 1.26f, 1.5f,  1.68f, 1.5f, 1.26f, 1.12f, 1.0f};
    AudioClips::Register("stacking/bgm", music);

    ClipRecipe drop;  // a short bell; its pitch climbs along a run of perfect drops
    drop.waveform = Waveform::Sine;
    drop.frequency = 880;
    // One and a half times 880, a fifth above the main tone.
    drop.secondFrequency = 1320;
    drop.secondVolume = 0.35f;
    drop.duration = 0.35f;
    drop.volume = 0.45f;
    drop.decay = 0.12f;
    drop.sustain = 0.3f;
    drop.release = 0.15f;
    AudioClips::Register("stacking/drop", drop);

    ClipRecipe wrong;  // a dull thud with a cut
    wrong.waveform = Waveform::Noise;
    wrong.frequency = 500;
    wrong.frequencyEnd = 120;
    wrong.duration = 0.18f;
    wrong.volume = 0.35f;
    AudioClips::Register("stacking/wrongdrop", wrong);
}

}  // namespace stacking::content
