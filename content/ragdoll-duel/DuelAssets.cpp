// The duel's flat sprites: per character a torso, two leg parts and a portrait; stage pictures,
// the ground, stars, the trophy; the menu music and the hit effect.
#include <algorithm>
#include <string>

#include "content/kit/Kit.h"
#include "content/ragdoll-duel/DuelContent.h"
#include "platform/anim/ParticleSystem.h"

namespace ragdoll_duel::content {

using namespace platform;

namespace {

struct Look {
    Color body, legs;
};
// Distinct torso and leg colours, so each character reads apart at a glance.
const Look kLooks[kCharacters] = {
    {Color::FromRGBA8(66, 133, 244), Color::FromRGBA8(40, 60, 120)},
    {Color::FromRGBA8(234, 67, 53), Color::FromRGBA8(110, 30, 30)},
    {Color::FromRGBA8(52, 168, 83), Color::FromRGBA8(30, 80, 40)},
    {Color::FromRGBA8(251, 188, 5), Color::FromRGBA8(120, 90, 20)},
    {Color::FromRGBA8(156, 39, 176), Color::FromRGBA8(70, 20, 90)},
    {Color::FromRGBA8(255, 112, 67), Color::FromRGBA8(60, 60, 60)},
    {Color::FromRGBA8(0, 172, 193), Color::FromRGBA8(0, 80, 100)},
    {Color::FromRGBA8(236, 64, 122), Color::FromRGBA8(90, 30, 60)},
    {Color::FromRGBA8(120, 144, 156), Color::FromRGBA8(40, 50, 60)},
    {Color::FromRGBA8(141, 110, 99), Color::FromRGBA8(230, 230, 230)},
};

void Custom(const std::string& name, Vector2 size, std::vector<Vector2> outline, Color color) {
    Sprite s;
    s.shape = SpriteShape::Custom;
    s.size = size;
    s.outline = std::move(outline);
    s.color = color;
    Sprites::Register(name, s);
}

GameObject* HitEffect() {
    GameObject* go = GameObject::Create("HitEffect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.8f;
    ps->main.loop = false;
    ps->main.startLifetime = MinMax(0.4f, 0.8f);
    ps->main.startSpeed = MinMax(2, 5);
    ps->main.startSize = MinMax(0.1f, 0.22f);
    ps->main.startColor = Color::FromRGBA8(255, 230, 120);
    ps->main.gravityModifier = 0.4f;
    ps->main.unscaledTime = true;  // the burst plays at full speed through the slow motion
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, 24, 1, 0.01f}};
    ps->shape.type = ParticleShape::Circle;
    ps->shape.radius = 0.15f;
    ps->sortingOrder = 20;
    return go;
}

}  // namespace

Color LookBody(int character) { return kLooks[std::clamp(character, 1, kCharacters) - 1].body; }
Color LookLegs(int character) { return kLooks[std::clamp(character, 1, kCharacters) - 1].legs; }

std::string CharSprite(const char* part, int character) {
    return std::string("ragdoll-duel/char") + std::to_string(character) + "/" + part;
}
std::string StagePicture(int choice) { return "ragdoll-duel/stage" + std::to_string(choice); }

void RegisterAssets() {
    for (int i = 0; i < kCharacters; ++i) {
        const Look& look = kLooks[i];
        int n = i + 1;
        kit::Shape({.name = CharSprite("body", n),
                    .shape = SpriteShape::RoundedRect,
                    .size = {0.6f, 1.0f},
                    .color = look.body});
        kit::Shape({.name = CharSprite("upleg", n),
                    .shape = SpriteShape::RoundedRect,
                    .size = {0.26f, 0.7f},
                    .color = look.legs});
        // The shin; the round sole under it is part of the fighter (see DuelStage).
        Custom(CharSprite("downleg", n), {0.26f, 0.7f},
               {{-0.13f, -0.2f}, {0.13f, -0.2f}, {0.13f, 0.35f}, {-0.13f, 0.35f}}, look.legs);
        // The menus draw the portrait as the figure itself (see DuelMenus); the sprite only names it.
        kit::Shape({.name = CharSprite("portrait", n), .size = {1, 1}, .color = Color(1, 1, 1, 0)});
    }
    kit::Shape({.name = kHead, .shape = SpriteShape::Circle, .size = {0.5f, 0.5f}, .color = kSkin});
    kit::Shape({.name = kGround, .shape = SpriteShape::Rect, .size = {1, 1}});
    kit::Shape({.name = kHill, .shape = SpriteShape::Circle, .size = {1, 1}});
    kit::Shape({.name = kSun, .shape = SpriteShape::Circle, .size = {1, 1}, .color = Color::FromRGBA8(255, 236, 150)});
    Custom(kTrophy, {1.6f, 1.8f},
           {{-0.35f, -0.9f},
            {0.35f, -0.9f},
            {0.35f, -0.75f},
            {0.12f, -0.75f},
            {0.12f, -0.2f},
            {0.8f, 0.3f},
            {0.8f, 0.9f},
            {-0.8f, 0.9f},
            {-0.8f, 0.3f},
            {-0.12f, -0.2f},
            {-0.12f, -0.75f},
            {-0.35f, -0.75f}},
           kit::colors::gold);
    kit::Shape({.name = kStarEmpty, .shape = SpriteShape::Circle, .size = {1, 1}, .color = Color(1, 1, 1, 0.35f)});
    kit::Shape(
        {.name = kStarBlue, .shape = SpriteShape::Circle, .size = {1, 1}, .color = Color::FromRGBA8(66, 133, 244)});
    kit::Shape(
        {.name = kStarRed, .shape = SpriteShape::Circle, .size = {1, 1}, .color = Color::FromRGBA8(234, 67, 53)});
    // The menus draw each stage choice's picture from its own images (see DuelMenus); the sprite names it.
    for (int c = 1; c <= kStageChoices; ++c)
        kit::Shape({.name = StagePicture(c), .size = {4, 2.2f}, .color = Color(1, 1, 1, 0)});

    kit::Clip({.name = kMusic,
               .wave = platform::Waveform::Triangle,
               .frequency = 220,
               .duration = 6.4f,
               .volume = 0.18f,
               .arpeggio = {1.0f, 1.26f, 1.5f, 1.26f, 1.0f, 0.84f, 1.0f, 1.12f, 1.26f, 1.5f, 1.68f, 1.5f, 1.26f, 1.12f,
                            1.0f, 0.75f}});
    Templates::Register(kHitEffect, [] { return HitEffect(); });
}

}  // namespace ragdoll_duel::content
