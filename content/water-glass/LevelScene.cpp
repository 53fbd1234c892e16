// A level scene "1".."150": the field from the level table, the taps, the glass, the HUD and the
// level-complete panel.
#include <cmath>
#include <string>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/water-glass/WaterGlassContent.h"
#include "content/water-glass/WaterGlassWorld.h"
#include "games/water-glass/ButtonManager.h"
#include "games/water-glass/GameManager2.h"
#include "games/water-glass/GlassFill.h"
#include "games/water-glass/HintScript.h"
#include "games/water-glass/LevelTextSet.h"
#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/TrignometricRotation.h"
#include "games/water-glass/bgm.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/Service.h"

namespace water_glass::content {

using namespace platform;

namespace {

const Color kSky = Color::FromRGBA8(236, 244, 250);
const Color kGround = Color::FromRGBA8(96, 84, 72);
const Color kPeg = Color::FromRGBA8(120, 104, 90);
const Color kWall = Color::FromRGBA8(78, 92, 110);
const Color kPlank = Color::FromRGBA8(176, 128, 78);
const Color kHot = Color::FromRGBA8(230, 80, 40);
const Color kCrate = Color::FromRGBA8(200, 150, 70);
const Color kPlate = Color::FromRGBA8(250, 252, 255);
const Color kPanel = Color(0.10f, 0.14f, 0.22f);  // opaque: the level stays out of the win card

// Same object name, clip and settings as the music object of the level menu; keep the two in step
// when changing either.
void Music() {
    GameObject* go = GameObject::Create("bgm");
    kit::Source(go->transform(), {.clip = "water-glass/music", .volume = 0.6f, .loop = true, .playOnAwake = true});
    go->AddComponent<bgm>();
}

// Sets up the camera with the win clip loaded but not played here. The clip is set only if the
// kit's camera carries an AudioSource; without one the scene still builds. The confetti bursts are
// children of the camera, with z 10 placing them in front of it.
GameObject* MainCamera() {
    Camera* cam = kit::Camera({.background = kSky, .size = 5});
    GameObject* go = cam->gameObject();
    if (auto* src = go->GetComponent<AudioSource>()) src->setClip(AudioClips::Get("water-glass/win"));
    go->AddComponent<shell::Service>();
    // The celebration: two bursts of confetti at the top corners.
    for (float x : {-2.0f, 2.0f}) kit::Burst(go->transform(), {.name = "Confetti", .pos = {x, 3.5f, 10}});
    return go;
}

// The switch has no default, so a compiler can warn when a new kind is added without a name; the
// return after it covers a value that matches no case.
const char* PieceName(PieceKind k) {
    switch (k) {
        case PieceKind::Support: return "Support";
        case PieceKind::Wall: return "Wall";
        case PieceKind::Plank: return "Plank";
        case PieceKind::Hot: return "HotBlock";
        case PieceKind::Crate: return "Crate";
    }
    return "Piece";
}

// Turns one row of layout data into a block. Position, size and angle are copied as they are,
// while the kind decides colour, friction and tag. What a case leaves alone keeps BlockDef's
// default, as the friction of hot blocks does.
void PlacePiece(const content::Piece& p) {
    BlockDef d{.name = PieceName(p.kind), .pos = p.pos, .size = p.size, .angle = p.angle};
    switch (p.kind) {
        case PieceKind::Support: d.color = kPeg, d.friction = 1.0f; break;
        case PieceKind::Wall: d.color = kWall, d.friction = 1.0f; break;
        // Planks are far more slippery than the other pieces with a set friction, 0.2 against 1.0.
        case PieceKind::Plank: d.color = kPlank, d.friction = 0.2f; break;
        case PieceKind::Hot: d.color = kHot, d.tag = "Hot"; break;
        // Of these kinds only the crate asks for a body; the others leave that flag at its
        // default.
        case PieceKind::Crate: d.color = kCrate, d.tag = "Obstacle", d.body = true, d.friction = 1.0f; break;
    }
    Block(d);
}

// Places the level in the world: ground and side walls, the layout's pieces, glass, tap, hint line
// and pencil. Of these, only the pencil is handed to the manager.
void Field(const LevelLayout& L, GameManager2* gm) {
    // The block is 1 high and centred 0.5 below kGroundTop, so its upper side lies exactly at the
    // height on which the layouts stand their posts and hot strips.
    Block({.name = "Ground", .pos = {0, kGroundTop - 0.5f}, .size = {8, 1}, .color = kGround});
    // With a width of 1 and its centre 0.55 beyond the field, each side wall has its inner face
    // 0.05 outside kFieldHalf. Layout pieces that run to kFieldHalf + 0.05 therefore meet the wall
    // without a gap.
    Block({.name = "WallL", .pos = {-kFieldHalf - 0.55f, 0}, .size = {1, 12}, .color = kGround});
    Block({.name = "WallR", .pos = {kFieldHalf + 0.55f, 0}, .size = {1, 12}, .color = kGround});
    for (const content::Piece& p : L.pieces) PlacePiece(p);

    GameObject* glass = Glass({.bottomLeft = L.glass, .size = kGlassSize});
    // The lookup goes by name and its result is used directly, so the object returned by Glass
    // must have a child called GlassFill; renaming it there means renaming it here.
    GameObject* fill = glass->transform()->Find("GlassFill")->gameObject();
    fill->AddComponent<GlassFill>();

    GameObject* drops = GameObject::Create("Particles");
    GameObject* tap = Tap({.pos = L.tap});
    // Gives the tap's generator one common parent for its particles, which keeps them out of the
    // tap's own hierarchy.
    if (auto* pg = tap->GetComponent<ParticleGenerator>()) pg->particlesParent = drops->transform();

    // The hint drawing: its line runs through its points.
    GameObject* hint = GameObject::Create("HintLine");
    hint->setTag("Hint");
    auto* lr = hint->AddComponent<LineRenderer>();
    lr->setWidth(0.07f);
    lr->setColor(Color(0.2f, 0.75f, 0.35f, 0.55f));
    lr->sortingOrder = 1;
    auto* hs = hint->AddComponent<HintScript>();
    hs->line = lr;
    // The points become children P0, P1, P2 in the layout's order, from the upper end to the one
    // over the glass. A mirrored level keeps that order, with P0 then on the right.
    for (size_t i = 0; i < L.hint.size(); ++i) {
        std::string name = "P";  // appended, not "P" + ...: GCC 12 warns falsely on that insert
        name += std::to_string(i);
        GameObject* p = GameObject::Create(name, hint->transform());
        // World position, because the layout's coordinates are world coordinates.
        p->transform()->setPosition(Vector3(L.hint[i], 0));
    }

    GameObject* pencil = GameObject::Create("Pencil");
    auto* psr = pencil->AddComponent<SpriteRenderer>();
    psr->setSprite("water-glass/pencil");
    psr->sortingOrder = 5;
    auto* wobble = pencil->AddComponent<TrignometricRotation>();
    // Only z is set, the axis that turns a sprite within the picture plane; x or y would tilt it
    // out of view.
    wobble->AngleLimit = {0, 0, 12};
    wobble->RotationFrequency = {0, 0, 12};
    gm->Pencil = pencil->transform();
}

// Builds the HUD and stores in the manager the parts it works with: ink bar, percent text, three
// stars, countdown and the level-complete panel. Creation order counts, since siblings made later
// draw over earlier ones: each plate comes before its text, and the panel comes last to cover the
// rest.
void Hud(GameManager2* gm) {
    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    // Light plates under the HUD's dark texts: a line drawn up into the HUD's band passes under them.
    kit::Image(c, {.name = "LevelTextPlate",
                   .anchor = {0.5f, 1},
                   .pos = {0, -50},
                   .size = {250, 64},
                   .color = kPlate,
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    Text* title = kit::Label(c, {.name = "LevelText",
                                 .anchor = {0.5f, 1},
                                 .pos = {0, -50},
                                 .size = {400, 70},
                                 .fontSize = 40,
                                 .color = kit::colors::darkText});
    title->gameObject()->AddComponent<LevelTextSet>();

    Slider* ink = kit::Slider(c, {.name = "PenCapacity", .anchor = {0.5f, 1}, .pos = {-10, -120}, .size = {300, 30}});
    // The slider serves as a gauge only; left interactable, the player could drag the ink level.
    ink->setInteractable(false);
    gm->PenCapacity = ink;
    kit::Image(c, {.name = "PenPercentPlate",
                   .anchor = {0.5f, 1},
                   .pos = {215, -120},
                   .size = {112, 48},
                   .color = kPlate,
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    gm->PenPercent = kit::Label(c, {.name = "PenPercent",
                                    .anchor = {0.5f, 1},
                                    .pos = {215, -120},
                                    .size = {120, 50},
                                    .text = "100 %",
                                    .fontSize = 30,
                                    .color = kit::colors::darkText});
    // The ink bar's stars: a clear holder each (what the game hides as the ink runs low) with the star in it.
    Image* stars[3];
    // The holders land at x -80, -10 and 60, so the row is centred on -10 like the ink bar above
    // it.
    for (int i = 0; i < 3; ++i) {
        stars[i] = kit::Image(c, {.name = "Star" + std::to_string(i + 1),
                                  .anchor = {0.5f, 1},
                                  .pos = {-80.0f + 70 * i, -180},
                                  .size = {54, 54},
                                  .color = Color(1, 1, 1, 0),
                                  .sprite = "",
                                  .raycastTarget = false});
        kit::Icon(stars[i]->transform(), {.kind = kit::IconKind::Star, .size = {54, 54}, .color = kit::colors::gold});
    }
    // Left to right, so Star1 is the leftmost holder.
    gm->Star1 = stars[0];
    gm->Star2 = stars[1];
    gm->Star3 = stars[2];

    // An empty rect that only carries the ButtonManager. The buttons are its siblings, not its
    // children, and reach it through their bindings, as do the panel's buttons except Close.
    GameObject* buttons = kit::Rect(c, {.name = "Buttons", .fill = true});
    auto* bm = buttons->AddComponent<ButtonManager>();
    // Handlers are bound by method name as a string, so renaming a ButtonManager handler also
    // means changing the strings here and in the panel.
    kit::Button(c, {.name = "Home",
                    .anchor = {0, 1},
                    .pos = {80, -60},
                    .size = {130, 80},
                    .label = "关卡",
                    .onClick = {bm, "Home"}});
    kit::Button(c, {.name = "Reload",
                    .anchor = {1, 1},
                    .pos = {-80, -60},
                    .size = {130, 80},
                    .label = "重来",
                    .onClick = {bm, "Reload"}});
    kit::Button(c, {.name = "Hint",
                    .anchor = {0, 1},
                    .pos = {80, -160},
                    .size = {130, 80},
                    .label = "提示",
                    .color = kit::colors::accept,
                    .onClick = {bm, "Hint"}});

    // Starts inactive and without text; the manager gets the reference so that it can be shown
    // later.
    Text* countdown = kit::Label(c, {.name = "TimeOut",
                                     .pos = {0, 250},
                                     .size = {300, 200},
                                     .fontSize = 150,
                                     .color = kit::colors::warn,
                                     .active = false});
    gm->timeOutText = countdown;

    // The level-complete panel: its first three children are its stars.
    GameObject* panel =
        kit::Image(c,
                   {.name = "LevComp", .size = {560, 620}, .color = kPanel, .sprite = kit::kRounded, .active = false})
            ->gameObject();
    Transform* p = panel->transform();
    // Has to stay the first thing that is parented to the panel: a title or button added before
    // this loop would shift the stars from child places 0 to 2. They stand at x -130, 0 and 130.
    for (int i = 0; i < 3; ++i)
        kit::Icon(p, {.name = "Star" + std::to_string(i),
                      .kind = kit::IconKind::Star,
                      .pos = {-130.0f + 130 * i, 180},
                      .size = {110, 110},
                      .color = kit::colors::gold});
    kit::Label(p, {.name = "Title", .pos = {0, 60}, .size = {500, 80}, .text = "过关成功!", .fontSize = 52});
    kit::Button(p, {.name = "NextLevel",
                    .pos = {0, -60},
                    .size = {320, 100},
                    .label = "下一关",
                    .color = kit::colors::accept,
                    .onClick = {bm, "NextLevel"}});
    kit::Button(p, {.name = "Home", .pos = {-90, -190}, .size = {160, 90}, .label = "关卡", .onClick = {bm, "Home"}});
    kit::Button(p,
                {.name = "Reload", .pos = {90, -190}, .size = {160, 90}, .label = "重来", .onClick = {bm, "Reload"}});
    Button* close = kit::Button(p, {.name = "Close",
                                    .anchor = {1, 1},
                                    .pos = {-40, -40},
                                    .size = {60, 60},
                                    .label = "X",
                                    .color = kit::colors::warn});
    // Close gets a ButtonManager of its own, on an object inside the panel. The component can be
    // added only once the button exists, which is why the handler is bound afterwards and not in
    // the definition.
    auto* closer = close->gameObject()->AddComponent<ButtonManager>();
    kit::Bind(close->onClick, {closer, "Close"});
    // The panel was created inactive, so this reference is how the manager reaches it.
    gm->LevComp = panel;
}

}  // namespace

// Builds one level scene from its number. The layout is worked out first as plain data, then
// turned into objects. The manager must exist before Field and Hud, because both write references
// into it.
void BuildLevel(int level) {
    LevelLayout L = Layout(level);
    MainCamera();
    Music();
    GameObject* go = GameObject::Create("GameManager2");
    auto* gm = go->AddComponent<GameManager2>();
    // Drawing settings are filled in before any other part of the level refers to the manager.
    gm->lineMaterial = Material::Shared("water-glass/line");
    gm->lineColor = Color::FromRGBA8(40, 44, 60);
    gm->SurpriseGlass = "water-glass/glass-surprise";
    gm->JovelGlass = "water-glass/glass-jovel";
    Field(L, gm);
    Hud(gm);
}

}  // namespace water_glass::content
