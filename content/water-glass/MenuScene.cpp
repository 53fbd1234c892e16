// The menu "game1MainMenu": the music, a glass that a tap fills, and the ways on.
#include "content/kit/Kit.h"
#include "content/water-glass/WaterGlassContent.h"
#include "content/water-glass/WaterGlassWorld.h"
#include "games/water-glass/ButtonManager.h"
#include "games/water-glass/GoRedJovel.h"
#include "games/water-glass/TrignometricScale.h"
#include "games/water-glass/bgm.h"
#include "games/water-glass/qqq.h"
#include "games/water-glass/www.h"
#include "shell/Service.h"

namespace water_glass::content {

using namespace platform;

// Builds the scene from the back forward: world pieces first, then the canvas. The order matters
// where a later step takes a pointer from an earlier one, as the pour component does with the
// drops' parent and the buttons do with their handlers.
void BuildMenu() {
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(40, 96, 150), .size = 5});
    // Only the clip is set here, nothing plays it yet; a camera without an AudioSource is passed
    // over.
    if (auto* src = cam->gameObject()->GetComponent<AudioSource>()) src->setClip(AudioClips::Get("water-glass/win"));
    cam->gameObject()->AddComponent<shell::Service>();

    GameObject* music = GameObject::Create("bgm");
    kit::Source(music->transform(), {.clip = "water-glass/music", .volume = 0.6f, .loop = true, .playOnAwake = true});
    music->AddComponent<bgm>();

    Block({.name = "Ground", .pos = {0, -4.5f}, .size = {8, 1}, .color = Color::FromRGBA8(30, 60, 96)});
    // Ground is 1 high and centred at -4.5, so its top is at -4.0, where the glass stands.
    // Starting at x = -0.7 with width 1.4, the glass is centred on 0, right below the tap.
    GameObject* glass = Glass({.bottomLeft = {-0.7f, -4.0f}, .size = {1.4f, 1.7f}, .body = false});
    // The child is looked up by the name Glass() gives it and used without a null check, so a
    // rename there must be made here too.
    auto* counter = glass->transform()->Find("GlassFill")->gameObject()->AddComponent<qqq>();
    counter->SurpriseGlass = "water-glass/glass-surprise";
    counter->JovelGlass = "water-glass/glass-jovel";
    GameObject* drops = GameObject::Create("Particles");
    // With generator off, Tap() adds neither ParticleGenerator nor the "Interactive" tag; www is
    // put on instead, with the same force that Tap() gives a level's generator.
    GameObject* tap = Tap({.pos = {0, -0.6f}, .generator = false});
    auto* pour = tap->AddComponent<www>();
    pour->particleForce = {0, -6, 0};
    pour->particlesParent = drops->transform();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    Text* title = kit::Label(c, {.name = "Title",
                                 .anchor = {0.5f, 1},
                                 .pos = {0, -200},
                                 .size = {600, 140},
                                 .text = "画线装水",
                                 .fontSize = 96});
    auto* pulse = title->gameObject()->AddComponent<TrignometricScale>();
    pulse->ScaleLimit = {0.04f, 0.04f, 0};
    pulse->ScaleFrequency = {3, 3, 0};
    kit::Label(c, {.name = "Subtitle",
                   .anchor = {0.5f, 1},
                   .pos = {0, -300},
                   .size = {600, 60},
                   .text = "画一条线, 让水流进杯子",
                   .fontSize = 32});

    // Holds both click handlers and must exist before the buttons, since each onClick pairs a
    // component pointer with a method name. The name is a plain string, so the compiler won't
    // notice a renamed method.
    GameObject* holder = kit::Rect(c, {.name = "Menu", .fill = true});
    auto* bm = holder->AddComponent<ButtonManager>();
    auto* red = holder->AddComponent<GoRedJovel>();
    kit::Button(c, {.name = "Play",
                    .pos = {0, 120},
                    .size = {380, 120},
                    .label = "开始游戏",
                    .color = kit::colors::accept,
                    .onClick = {bm, "Play"}});
    // Centres 140 apart and half heights of 60 and 55 leave a gap of 25 below Play.
    kit::Button(c, {.name = "OnRedJovelGame",
                    .pos = {0, -20},
                    .size = {380, 110},
                    .label = "打碎玻璃",
                    .labelColor = kit::colors::darkText,
                    .color = kit::colors::gold,
                    .onClick = {red, "OnRedJovelGame"}});
    kit::Button(c, {.name = "BackM",
                    .anchor = {0, 1},
                    .pos = {100, -60},
                    .size = {160, 80},
                    .label = "返回",
                    .onClick = {bm, "BackM"}});
}

}  // namespace water_glass::content
