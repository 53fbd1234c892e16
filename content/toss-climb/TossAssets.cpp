// Flat sprites, synthesized clips and the two animator controllers of the toss game.
#include "content/kit/Kit.h"
#include "content/toss-climb/TossContent.h"

namespace toss_climb::content {

using namespace platform;

namespace {

AnimTrack Turn(const std::string& path, std::vector<Keyframe> keys) {
    return kit::Track(path, AnimProperty::LocalEulerZ, std::move(keys));
}

AnimatorControllerPtr BoolController(const std::string& name, const std::string& param, AnimState off, AnimState on) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->parameters.push_back({param, AnimParamType::Bool, 0});
    c->transitions.push_back({off.name, on.name, {{AnimCondition::Op::If, param, 0}}});
    c->transitions.push_back({on.name, off.name, {{AnimCondition::Op::IfNot, param, 0}}});
    c->defaultState = off.name;
    c->states.push_back(std::move(off));
    c->states.push_back(std::move(on));
    return c;
}

}  // namespace

AnimatorControllerPtr CharacterController() {
    // Arms up while flying, flailing while falling; only the arms turn, so the body keeps its rotation.
    return BoolController(
        "toss-climb/character", "Falling",
        {"Fly", kit::Anim("Fly", 0.3f, {Turn("ArmL", {{0, -150}}), Turn("ArmR", {{0, 150}})}), true, 1},
        {"Fall",
         kit::Anim(
             "Fall", 0.4f,
             {Turn("ArmL", {{0, -60}, {0.2f, -110}, {0.4f, -60}}), Turn("ArmR", {{0, 60}, {0.2f, 110}, {0.4f, 60}})}),
         true, 1});
}

AnimatorControllerPtr ShooterController() {
    return BoolController("toss-climb/shooter", "Shooting",
                          {"Idle", kit::Anim("Idle", 0.5f, {Turn("Arm", {{0, 20}})}), true, 1},
                          {"Shoot", kit::Anim("Shoot", 0.15f, {Turn("Arm", {{0, 20}, {0.15f, 170}})}), false, 1});
}

void RegisterAssets() {
    kit::Shape({.name = "toss-climb/body", .shape = SpriteShape::RoundedRect, .size = {0.8f, 1.0f}});
    kit::Shape({.name = "toss-climb/limb", .shape = SpriteShape::RoundedRect, .size = {0.16f, 0.6f}});
    kit::Shape({.name = "toss-climb/eye", .shape = SpriteShape::Circle, .size = {0.14f, 0.14f}});
    kit::Shape({.name = "toss-climb/flying", .shape = SpriteShape::Circle, .size = {0.7f, 1.4f}});
    kit::Shape({.name = "toss-climb/falling", .shape = SpriteShape::Circle, .size = {1.4f, 0.7f}});
    kit::Shape({.name = "toss-climb/shooter", .shape = SpriteShape::RoundedRect, .size = {0.6f, 1.2f}});
    kit::Shape({.name = "toss-climb/head", .shape = SpriteShape::Circle, .size = {0.5f, 0.5f}});
    kit::Shape({.name = "toss-climb/ground", .shape = SpriteShape::Rect, .size = {1, 1}});
    kit::Shape({.name = "toss-climb/sign", .shape = SpriteShape::Ring, .size = {1.4f, 1.4f}});
    kit::Shape({.name = "toss-climb/sign-face", .shape = SpriteShape::Circle, .size = {1.1f, 1.1f}});
    kit::Shape({.name = "toss-climb/hint-plate", .shape = SpriteShape::RoundedRect, .size = {1, 1}});
    // The result card: it reaches up from the spawn point (the middle of the screen) to hold the run's
    // height and the best, and, while video buttons show, the video button under them, above the menu
    // and retry buttons and not over the lower half, where the character and the shooters stand at a
    // game over. Without the video button it ends under the best, with the margin it has on top.
    auto card = [](const std::string& name, float b) {
        Sprite dash;
        dash.shape = SpriteShape::Custom;
        const float l = -2.6f, r = 2.6f, t = 1.95f, c = 0.18f;
        dash.size = {r - l, t - b};
        dash.outline = {{l + c, b}, {r - c, b}, {r, b + c}, {r, t - c}, {r - c, t}, {l + c, t}, {l, t - c}, {l, b + c}};
        Sprites::Register(name, dash);
    };
    card("toss-climb/dash", -0.56f);
    card("toss-climb/dashShort", 0.5f);
    kit::Shape({.name = "toss-climb/retry", .shape = SpriteShape::Circle, .size = {2.4f, 2.4f}});
    kit::Shape({.name = "toss-climb/menu", .shape = SpriteShape::Circle, .size = {1.2f, 1.2f}});
    kit::Shape({.name = "toss-climb/play", .shape = SpriteShape::Circle, .size = {2.2f, 2.2f}});
    kit::Shape({.name = "toss-climb/cover", .shape = SpriteShape::Rect, .size = {1, 1}});
    kit::Shape({.name = "toss-climb/cloud", .shape = SpriteShape::RoundedRect, .size = {1.6f, 0.5f}});

    kit::Clip({.name = kMusic,
               .wave = Waveform::Triangle,
               .frequency = 262,
               .duration = 6.4f,
               .volume = 0.16f,
               .arpeggio = {1.0f, 1.26f, 1.5f, 2.0f, 1.5f, 1.26f, 1.12f, 1.34f, 1.68f, 1.34f, 1.12f, 1.0f, 0.89f, 1.0f,
                            1.26f, 1.5f}});
    kit::Clip({.name = "toss-climb/over",
               .wave = Waveform::Square,
               .frequency = 392,
               .frequencyEnd = 130,
               .duration = 0.7f,
               .volume = 0.3f});
    kit::Clip({.name = "toss-climb/throw1",
               .wave = Waveform::Sine,
               .frequency = 300,
               .frequencyEnd = 700,
               .duration = 0.15f,
               .volume = 0.35f});
    kit::Clip({.name = "toss-climb/throw2",
               .wave = Waveform::Sine,
               .frequency = 350,
               .frequencyEnd = 820,
               .duration = 0.15f,
               .volume = 0.35f});
    kit::Clip({.name = "toss-climb/fall1",
               .wave = Waveform::Triangle,
               .frequency = 880,
               .frequencyEnd = 440,
               .duration = 0.3f,
               .volume = 0.3f});
    kit::Clip({.name = "toss-climb/fall2",
               .wave = Waveform::Triangle,
               .frequency = 780,
               .frequencyEnd = 360,
               .duration = 0.3f,
               .volume = 0.3f});
}

}  // namespace toss_climb::content
