// Flat sprites, synthesized clips and the small animator controllers of the circle-hopping game.
#include <cmath>
#include <numbers>

#include "content/circle-hop/CircleHopScenes.h"
#include "content/kit/Kit.h"
#include "platform/render/Sprite.h"

namespace circle_hop::content {

using namespace platform;

namespace {

// Half of an elliptic band: the upper (back) or lower (front) half of a hoop seen from the side.
void HalfHoop(const std::string& name, bool upper, Vector2 outer, Vector2 inner) {
    Sprite s;
    s.shape = SpriteShape::Custom;
    // The full ellipse's size, although the outline fills only half of it. The back and front
    // halves therefore share a centre and form a closed hoop when placed at the same point.
    s.size = Vector2(outer.x * 2, outer.y * 2);
    const int n = 16;
    const float sign = upper ? 1.0f : -1.0f;
    // The angle runs from 0 to pi, so the outer edge goes from the left end through the middle (i
    // = 8) to the right end. The sine is not negative in this range, so the sign alone picks the
    // upper or lower half.
    for (int i = 0; i <= n; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / n;
        s.outline.emplace_back(-std::cos(a) * outer.x, sign * std::sin(a) * outer.y);
    }
    // The inner edge is walked backwards, from right to left, so that its 17 points join the outer
    // 17 in one loop. Walked in the same direction as the outer edge, the outline would cross
    // itself.
    for (int i = n; i >= 0; --i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / n;
        s.outline.emplace_back(-std::cos(a) * inner.x, sign * std::sin(a) * inner.y);
    }
    Sprites::Register(name, s);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each name needs a body shape in RegisterAssets; add a character in both places.
const std::vector<std::string>& CharacterNames() {
    static const std::vector<std::string> names = {"MovedEye", "Chick", "Frog", "Piggy", "Owl", "Bunny"};
    return names;
}

// Keeps the prefix in one place for registering and looking up: "Frog" becomes
// "circle-hop/characters/Frog". It does not check that the name is in the list.
std::string CharacterSprite(const std::string& name) { return "circle-hop/characters/" + name; }

// Puts both scale tracks on the same path, with separate keys for x and y, so a clip can squash
// one axis while it stretches the other. The key lists are taken by value and moved into the
// tracks.
std::shared_ptr<AnimClip> ScaleClip(const std::string& name, const std::string& path, float length,
                                    std::vector<Keyframe> x, std::vector<Keyframe> y) {
    return kit::Anim(name, length,
                     {kit::Track(path, AnimProperty::LocalScaleX, std::move(x)),
                      kit::Track(path, AnimProperty::LocalScaleY, std::move(y))});
}

// Builds a two-state machine driven by one bool: true leads from "idle" to "on", false leads back.
// The end of the clip triggers no transition, so without looping the controller stays in "on"
// until the bool is cleared, and playing again takes a change to false and then to true.
AnimatorControllerPtr BoolController(const std::string& name, const std::string& param, std::shared_ptr<AnimClip> on,
                                     bool loop) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->parameters.push_back({param, AnimParamType::Bool, 0});
    // This state has no clip of its own, so nothing is animated while the bool is false.
    c->states.push_back({"idle", nullptr, true, 1});
    c->states.push_back({"on", std::move(on), loop, 1});
    c->transitions.push_back({"idle", "on", {{AnimCondition::Op::If, param, 0}}});
    c->transitions.push_back({"on", "idle", {{AnimCondition::Op::IfNot, param, 0}}});
    c->defaultState = "idle";
    return c;
}

// Registers sprites and sounds under fixed names, which are the only link to the code that uses
// them, so a renamed entry has to be renamed there too.
void RegisterAssets() {
    using SS = SpriteShape;
    // Course.
    kit::Shape({.name = "circle-hop/line", .shape = SS::Rect, .size = {0.14f, 1}});
    kit::Shape({.name = "circle-hop/gateBar", .shape = SS::RoundedRect, .size = {0.22f, 1}});
    // Two separate sprites allow something to be drawn between them, behind the front half and
    // before the back one. Both calls need the same radii, or the halves would not meet at the
    // ends.
    HalfHoop("circle-hop/hoopBack", true, Vector2(0.9f, 0.26f), Vector2(0.74f, 0.16f));
    HalfHoop("circle-hop/hoopFront", false, Vector2(0.9f, 0.26f), Vector2(0.74f, 0.16f));
    kit::Shape({.name = "circle-hop/hoopRing", .shape = SS::Ring, .size = {1, 1}});
    kit::Shape(
        {.name = "circle-hop/acorn", .shape = SS::Circle, .size = {0.34f, 0.4f}, .color = Color(0.72f, 0.45f, 0.2f)});
    // Slightly wider than the acorn, 0.38 against 0.34, so the cap overhangs by 0.02 on each side
    // when centred.
    kit::Shape({.name = "circle-hop/acornCap",
                .shape = SS::RoundedRect,
                .size = {0.38f, 0.14f},
                .color = Color(0.42f, 0.26f, 0.12f)});
    kit::Shape(
        {.name = "circle-hop/hurt", .shape = SS::Diamond, .size = {0.9f, 0.9f}, .color = Color(1, 0.25f, 0.2f, 0.9f)});
    // Background.
    kit::Shape({.name = "circle-hop/cloud", .shape = SS::Circle, .size = {1, 1}, .color = Color(1, 1, 1, 0.9f)});
    // A unit-sized shape, so the scale given to it is directly its size in the world.
    kit::Shape({.name = "circle-hop/mountain", .shape = SS::Triangle, .size = {1, 1}});
    kit::Shape({.name = "circle-hop/ground", .shape = SS::Rect, .size = {1, 1}, .color = Color(0.36f, 0.62f, 0.3f)});
    // Characters.
    kit::Shape({.name = CharacterSprite("MovedEye"),
                .shape = SS::Circle,
                .size = {0.56f, 0.56f},
                .color = Color(1, 0.8f, 0.2f)});
    // The six bodies stay within 0.52 to 0.6 in width and 0.5 to 0.62 in height, so changing the
    // character hardly changes the space it takes up.
    kit::Shape({.name = CharacterSprite("Chick"),
                .shape = SS::Circle,
                .size = {0.56f, 0.56f},
                .color = Color(1, 0.95f, 0.55f)});
    kit::Shape({.name = CharacterSprite("Frog"),
                .shape = SS::RoundedRect,
                .size = {0.6f, 0.5f},
                .color = Color(0.35f, 0.78f, 0.3f)});
    kit::Shape(
        {.name = CharacterSprite("Piggy"), .shape = SS::Circle, .size = {0.56f, 0.56f}, .color = Color(1, 0.6f, 0.7f)});
    kit::Shape({.name = CharacterSprite("Owl"),
                .shape = SS::Diamond,
                .size = {0.6f, 0.62f},
                .color = Color(0.6f, 0.42f, 0.3f)});
    kit::Shape({.name = CharacterSprite("Bunny"),
                .shape = SS::RoundedRect,
                .size = {0.52f, 0.6f},
                .color = Color(0.95f, 0.95f, 0.97f)});
    kit::Shape({.name = "circle-hop/eyeWhite", .shape = SS::Circle, .size = {0.26f, 0.26f}});
    // Centred on the white, 0.12 inside 0.26 leaves a margin of 0.07 all round, which is how far
    // the pupil can shift before it crosses the edge.
    kit::Shape(
        {.name = "circle-hop/pupil", .shape = SS::Circle, .size = {0.12f, 0.12f}, .color = Color(0.08f, 0.08f, 0.1f)});
    kit::Shape(
        {.name = "circle-hop/dot", .shape = SS::Circle, .size = {0.1f, 0.1f}, .color = Color(0.08f, 0.08f, 0.1f)});
    kit::Shape(
        {.name = "circle-hop/beak", .shape = SS::Triangle, .size = {0.16f, 0.14f}, .color = Color(1, 0.55f, 0.1f)});
    // Screens: a locked slot's picture keeps "Btn" in its name.
    kit::Shape({.name = "circle-hop/ui/BtnLocked", .shape = SS::RoundedRect, .size = {1, 1}});
    kit::Shape({.name = "circle-hop/ui/soundOn",
                .shape = SS::RoundedRect,
                .size = {1, 1},
                .color = Color(0.13f, 0.5f, 0.25f)});
    // Differs from soundOn only in colour, so swapping the two pictures does not disturb the
    // layout.
    kit::Shape({.name = "circle-hop/ui/soundOff",
                .shape = SS::RoundedRect,
                .size = {1, 1},
                .color = Color(0.5f, 0.5f, 0.55f)});

    // The pitch rises from 520 to 780, one and a half times the start, while the game-over sound
    // below falls.
    kit::Clip({.name = "circle-hop/hop",
               .wave = Waveform::Sine,
               .frequency = 520,
               .frequencyEnd = 780,
               .duration = 0.1f,
               .volume = 0.35f});
    kit::Clip({.name = "circle-hop/gameover",
               .wave = Waveform::Square,
               .frequency = 320,
               .frequencyEnd = 90,
               .duration = 0.5f,
               .volume = 0.35f});
    // Shares its name with the acorn sprite; one is registered as a clip, the other as a shape.
    kit::Clip({.name = "circle-hop/acorn",
               .wave = Waveform::Triangle,
               .frequency = 880,
               .duration = 0.12f,
               .volume = 0.4f,
               .arpeggio = {880, 1175}});
    kit::Clip({.name = "circle-hop/incircle",
               .wave = Waveform::Sine,
               .frequency = 660,
               .duration = 0.25f,
               .volume = 0.4f,
               .arpeggio = {660, 880, 990}});
    kit::Clip({.name = "circle-hop/bounce",
               .wave = Waveform::Triangle,
               .frequency = 220,
               .frequencyEnd = 160,
               .duration = 0.12f,
               .volume = 0.4f});
    // The notes climb a major chord to the octave, 523 to 1047. Spread evenly over 0.6 seconds,
    // each of the four would last 0.15.
    kit::Clip({.name = "circle-hop/newrecord",
               .wave = Waveform::Square,
               .frequency = 523,
               .duration = 0.6f,
               .volume = 0.3f,
               .arpeggio = {523, 659, 784, 1047}});
}

}  // namespace circle_hop::content
