// The scene "Main": the cheese tower and its ball under a following camera, and the controller's canvas
// with the menu, game, game-over, pause and shop screens. Also the hub of UI type 2.
#include <string>

#include "content/cheese-tower/CheeseContent.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/cheese-tower/AdManager.h"
#include "games/cheese-tower/Background_Color_Change.h"
#include "games/cheese-tower/Camera_Behavior.h"
#include "games/cheese-tower/Character_Shop.h"
#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Game_Controller.h"
#include "games/cheese-tower/Paint_Management.h"
#include "games/cheese-tower/Perfect_Sounds_Manager.h"
#include "games/cheese-tower/Player_Controller.h"
#include "games/cheese-tower/Shop_Manager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/Service.h"

namespace cheese_tower::content {

using namespace platform;
using EndlessManager::Game_Controller;
using EndlessManager::Shop_Manager;

namespace {

// Builds the tower scene entirely in code. BuildMain makes the ball first, because the spawner and
// the camera take its transform and the shop takes its sprite renderer. The canvas then gets one
// Game_Controller, and the functions for the five screens store their groups, texts and buttons in
// its fields, so it must exist before they run. Buttons are bound by a target and a method name,
// either on that controller or on the Service component that sits on the tower camera's object.
// Children of the canvas overlap in the order they are made, so the order of the calls is also the
// drawing order.
const Color kCheeseText = Color::FromRGBA8(255, 214, 90);
const Color kDark = Color(0.1f, 0.1f, 0.14f, 0.9f);
const Color kDiamondBlue = Color::FromRGBA8(90, 230, 255);
const Color kGreen = Color::FromRGBA8(40, 140, 80);  // dark enough for a white label, also under a fade
// Used for both the camera's pitch and the ball's rotation, so the flat sprite stays square to the
// view. Giving the two different angles would make the ball look squashed.
constexpr float kCameraPitch = 24;
// Splits the drawing between two cameras: the tower camera masks this layer out and the backdrop
// camera draws nothing else.
constexpr int kBackgroundLayer = 8;

// Makes a one-shot burst of particles as a child of the ball, so it travels with it. Nothing here
// starts it; the caller hands it to Paint_Management. The two bursts on the ball differ only in
// name and in count.
ParticleSystem* PaintBurst(Transform* ball, const std::string& name, int count) {
    GameObject* go = GameObject::Create(name, ball);
    // One radius down in the ball's own space puts the emitter at the sprite's lower edge instead
    // of its centre. The offset leans with the ball's pitch, so it is not exactly straight down in
    // the world.
    go->transform()->setLocalPosition(Vector3(0, -kBallRadius, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.3f;
    ps->main.loop = false;
    // Otherwise a splash would appear as soon as the scene opens, before the ball has touched
    // anything.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMax(0.25f, 0.45f);
    ps->main.startSpeed = MinMax(1.5f, 3.0f);
    ps->main.startSize = MinMax(0.06f, 0.14f);
    ps->main.gravityModifier = 0.6f;
    // With no steady rate, particles come from the burst below alone, so one play gives one splash
    // of the requested count.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
    ps->shape.type = ParticleShape::Circle;
    ps->shape.radius = 0.15f;
    ps->sortingOrder = 3;
    return ps;
}

// Assembles the ball and returns its controller, through which BuildMain reaches the transform and
// the sprite renderer. The body and the trail are made before the components that keep pointers to
// them.
Player_Controller* MakeBall() {
    GameObject* ball = GameObject::Create("Ball");
    ball->setTag("Player");
    // The ball hangs in front of the tower's axis, on the camera's side, 1.6 above the height the
    // spawner receives as its first Y.
    ball->transform()->setPosition(Vector3(0, 1.6f, -kBallOrbit));
    // The sprite faces the camera; the body keeps that rotation.
    ball->transform()->setRotation(Quat::Euler(kCameraPitch, 0, 0));
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    // The first skin is only the starting picture; this same renderer is later given to
    // Shop_Manager as its Player.
    sprite->setSprite(SkinSprite(0));
    // Over its trail (0), the paint splash (1) and the paint's particles (3); nothing of the tower ever
    // stands in front of the ball: it bounces on a top face and falls through gaps.
    sprite->sortingOrder = 4;
    // The paint's colour: white, so the sprite shows each skin as the shop does (a tinted material
    // would tint every skin).
    auto paint = Material::Shared("cheese-tower/paint");
    // The material is looked up by name and shared, so a colour set here also reaches whatever
    // else draws with it.
    paint->color = Color::white();
    sprite->setSharedMaterial(paint);
    ball->AddComponent<SphereCollider>()->setRadius(kBallRadius);
    auto* body = ball->AddComponent<Rigidbody>();
    // Only movement along Y is left free. A hit on an edge can therefore neither push the ball off
    // its vertical line nor turn its sprite away from the camera.
    body->setConstraints(RigidbodyConstraints_FreezePositionX | RigidbodyConstraints_FreezePositionZ |
                         RigidbodyConstraints_FreezeRotation);
    // Checks the path between physics steps as well as the end points, so a fast fall does not
    // skip through a thin slice.
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);

    // Under the ball by sorting order, over the tower's faces.
    auto* trail = ball->AddComponent<TrailRenderer>();
    // The tail lives a quarter of a second and tapers from 1.4 radii, that is 0.7 of the ball's
    // width, to a point.
    trail->time = 0.25f;
    trail->startWidth = kBallRadius * 1.4f;
    trail->endWidth = 0;

    auto* pc = ball->AddComponent<Player_Controller>();
    pc->thisRigidbody = body;
    // The height follows v²/2g with 6.6 as the upward speed: 43.56 / 19.62 is about 2.2. It grows
    // with the square of the value, so doubling it would bounce four times as high. The menu's
    // title and best score are placed around this bounce and need another look if it changes.
    pc->bounceForce = 6.6f;  // about 2.2 units high under the default gravity
    // Each sound has a source of its own under the ball, so starting one does not take the source
    // another is playing on.
    pc->bounceSound = kit::Source(ball->transform(), {.name = "bounceSound", .clip = "cheese-tower/bounce"});
    pc->cheesePerfectExplodeSound =
        kit::Source(ball->transform(), {.name = "cheesePerfectExplodeSound", .clip = "cheese-tower/blue"});
    pc->diamondSound = kit::Source(ball->transform(), {.name = "diamondSound", .clip = "cheese-tower/diamond"});

    auto* pm = ball->AddComponent<Paint_Management>();
    // Resolved by name while the scene is being built, so the string has to match the template's
    // registered name.
    pm->paintSplashPrefab = Templates::Get("cheese-tower/PaintSplash");
    pm->paintSplashScale = 1.1f;
    pm->paintParticleSystem = PaintBurst(ball->transform(), "paintParticleSystem", 14);
    pm->paintParticleSystem1 = PaintBurst(ball->transform(), "paintParticleSystem1", 24);
    pm->trailRenderer = trail;
    return pc;
}

// Gives the spawner what it builds from: the ball to watch, two separate lists of slice templates
// and the spacing. No slice is created in this function.
void MakeTower(Transform* ball) {
    GameObject* go = GameObject::Create("Cheese_Spawner");
    auto* spawner = go->AddComponent<Cheese_Spawner>();
    spawner->player = ball;
    // The flag selects the list: false fills the plain slices, true the enemy ones. Swapping the
    // two would put enemy slices where plain ones are expected.
    for (const std::string& n : CheeseTemplateNames(false)) spawner->cheesePrefabs.push_back(Templates::Get(n));
    for (const std::string& n : CheeseTemplateNames(true)) spawner->cheeseEnemiesPrefabs.push_back(Templates::Get(n));
    spawner->initialYSpawn = 0;
    spawner->distanceBetweenCheeses = kSliceSpacing;
    spawner->initialCheeses = 10;
    spawner->startSpawningEnemiesAt = 10;
    spawner->angleModifier = 0.45f;
}

// Creates two cameras and returns the tower's. That one also carries the Service component, which
// BuildMain fetches from it for the reward buttons; the backdrop camera stays where it is placed
// and follows nothing.
Camera* MakeCamera(Transform* ball) {
    // From height 4.8 and 9.2 units in front of the axis, a 24 degree downward pitch drops the
    // centre of the view by 9.2 * tan 24, about 4.1. The middle of the screen therefore meets the
    // tower's axis near height 0.7. Changing position or pitch alone moves that point.
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(120, 200, 230),
                               .orthographic = false,
                               .fieldOfView = 60,
                               .position = {0, 4.8f, -9.2f},
                               .euler = {kCameraPitch, 0, 0}});
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 80;
    // Only the bridge answers the host's back key here: one press does one thing.
    cam->gameObject()->AddComponent<shell::Service>();
    auto* follow = cam->gameObject()->AddComponent<Camera_Behavior>();
    follow->player = ball;
    follow->yOffset = 0;

    // Sprites draw over meshes, so the drifting backdrop has a camera of its own behind the tower's.
    cam->clearFlags = CameraClearFlags::Depth;
    // 1 << 8 is 256, and its complement keeps the other layers. Without this the backdrop would be
    // a candidate for the tower camera too.
    cam->cullingMask = ~(1 << kBackgroundLayer);
    GameObject* bgCam = GameObject::Create("BackgroundCamera");
    // The backdrop and its camera share x = 500, far beyond the tower camera's clip distance of
    // 80, and the following camera never carries them along.
    bgCam->transform()->setPosition(Vector3(500, 0, -10));
    auto* bc = bgCam->AddComponent<Camera>();
    bc->orthographic = true;
    // This is half the visible height, so the backdrop camera shows 10 units from top to bottom.
    bc->orthographicSize = 5;
    // Lower depth renders first. It has to stay below the tower camera's depth, because that
    // camera clears only the depth buffer and draws over the picture left here.
    bc->depth = -1;
    bc->clearFlags = CameraClearFlags::SolidColor;
    bc->backgroundColor = Color::FromRGBA8(120, 200, 230);
    bc->cullingMask = 1 << kBackgroundLayer;

    GameObject* bg = GameObject::Create("Background");
    bg->setLayer(kBackgroundLayer);
    bg->transform()->setPosition(Vector3(500, 0, 0));
    // For a sprite one unit square, 12 covers the 10 visible units of height with some to spare,
    // and 8 covers the width up to an aspect ratio of 0.8.
    bg->transform()->setLocalScale(Vector3(8, 12, 1));
    auto* sr = bg->AddComponent<SpriteRenderer>();
    sr->setSprite("cheese-tower/backdrop");
    sr->color = Color::FromRGBA8(120, 200, 230);
    auto* drift = bg->AddComponent<Background_Color_Change>();
    drift->thisSpriteRenderer = sr;
    drift->changeAfter = 6;
    // The first entry repeats the tint already on the sprite and the camera's clear colour, so a
    // drift that begins from it shows no jump.
    drift->backgroundColors = {Color::FromRGBA8(120, 200, 230), Color::FromRGBA8(160, 140, 220),
                               Color::FromRGBA8(110, 190, 160), Color::FromRGBA8(230, 150, 170),
                               Color::FromRGBA8(90, 120, 200)};
    return cam;
}

// Creates the sources perfect0 to perfect7 in order, so a position in perfectSounds equals the
// number in the clip's name. Changing the count means supplying clips for the same range.
void MakeSounds() {
    GameObject* go = GameObject::Create("Perfect_Sounds_Manager");
    auto* psm = go->AddComponent<Perfect_Sounds_Manager>();
    for (int i = 0; i < 8; ++i)
        psm->perfectSounds.push_back(
            kit::Source(go->transform(),
                        {.name = "perfect" + std::to_string(i), .clip = "cheese-tower/perfect" + std::to_string(i)}));
}

// Makes a canvas-wide parent with a CanvasGroup. The group's alpha and input settings act on
// everything below it, so a whole screen can be faded or blocked through this one component. Its
// starting visibility is not set here.
CanvasGroup* Screen(Transform* canvas, const std::string& name) {
    GameObject* go = kit::Rect(canvas, {.name = name, .fill = true});
    return go->AddComponent<CanvasGroup>();
}

// A dark plate behind texts drawn over the sky: no text colour reads on every colour the sky drifts
// through (and over the yellow tower).
void Plate(Transform* screen, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Call this before creating the text it belongs to, since later siblings draw on top. It
    // ignores taps, so a plate never takes a press meant for something beneath it.
    kit::Image(screen, {.name = name,
                        .anchor = anchor,
                        .pos = pos,
                        .size = size,
                        .color = kDark,
                        .sprite = kit::kRounded,
                        .raycastTarget = false});
}

// A diamond count: the icon and its number on a plate, at the top right of a screen.
Text* DiamondCount(Transform* screen, const std::string& name, Vector2 pos) {
    // Room for ten digits and a sign; a longer count shrinks on its plate rather than off it.
    Plate(screen, name + "Plate", {1, 1}, pos + Vector2(-110, 0), {300, 80});
    kit::Image(screen, {.name = name + "Icon",
                        .anchor = {1, 1},
                        .pos = pos,
                        .size = {40, 52},
                        .color = kDiamondBlue,
                        .sprite = kit::kCircle,
                        .raycastTarget = false});
    // Measured from the centres with pos {-50, -60}, the plate reaches from 310 to 10 units left
    // of the right edge, the icon from 70 to 30 and this label from 295 to 75. The right-aligned
    // digits thus end 5 units before the icon and grow away from it.
    Text* count = kit::Label(screen, {.name = name,
                                      .anchor = {1, 1},
                                      .pos = pos + Vector2(-135, 0),
                                      .size = {220, 60},
                                      .text = "0",
                                      .fontSize = 44,
                                      .color = kDiamondBlue,
                                      .align = TextAnchor::MiddleRight});
    count->resizeTextForBestFit = true;
    // The lower limit of the shrinking; a smaller value would fit more digits but make them hard
    // to read.
    count->resizeTextMinSize = 24;
    return count;
}

// Fills the menu's fields on the controller. Ordinary buttons call the controller, while the two
// reward buttons call the service, which is why both are passed in.
void MakeMenu(Game_Controller* gc, shell::Service* service, Transform* canvas) {
    CanvasGroup* menu = Screen(canvas, "[MENU]");
    Transform* m = menu->transform();
    gc->MENU = menu;
    // Between the top row's buttons and the top of the ball's bounce, which stays clear of it.
    Plate(m, "TitlePlate", {0.5f, 0.5f}, {0, 475}, {440, 130});
    // The text box is wider than its plate, but only the characters show: three at size 100 take
    // roughly 300 of the plate's 440 units.
    kit::Label(m, {.name = "Title",
                   .pos = {0, 475},
                   .size = {640, 130},
                   .text = "奶酪塔",
                   .fontSize = 100,
                   .color = kCheeseText});
    // Beside the ball's bounce, which rises into the upper middle of the screen.
    Plate(m, "BestPlate", {0.5f, 0.5f}, {-240, 298}, {210, 190});
    kit::Label(m, {.name = "BestLabel", .pos = {-240, 350}, .size = {200, 50}, .text = "最高分", .fontSize = 36});
    gc->BestScoreText =
        kit::Label(m, {.name = "BestScoreText", .pos = {-240, 295}, .size = {190, 70}, .text = "0", .fontSize = 60});
    gc->BestScoreText->resizeTextForBestFit = true;  // a ten-digit best stays on its plate
    gc->BestScoreText->resizeTextMinSize = 24;
    // Starts inactive and without text, so the menu opens without it; the stored pointer lets the
    // controller fill it and switch it on later.
    gc->MenuScoreText = kit::Label(m, {.name = "MenuScoreText",
                                       .pos = {-240, 240},
                                       .size = {200, 50},
                                       .fontSize = 34,
                                       .color = Color(1, 1, 1, 0.8f),
                                       .active = false});
    gc->CoinsMenuText = DiamondCount(m, "CoinsMenuText", {-50, -60});
    // Kept as a GameObject rather than a Button, so the whole thing can be switched on and off.
    // The handler is named by a string: renaming the method without changing the string would
    // still compile.
    gc->backbtn = kit::Button(m, {.name = "backbtn",
                                  .anchor = {0, 1},
                                  .pos = {90, -60},
                                  .size = {140, 80},
                                  .label = "返回",
                                  .color = kDark,
                                  .onClick = {gc, "BackMainBtn"}})
                      ->gameObject();

    kit::Button(m, {.name = "SetGame",
                    .pos = {0, -330},
                    .size = {340, 120},
                    .label = "开始",
                    .color = kGreen,
                    .onClick = {gc, "SetGame"}});
    const char* labels[] = {"商店", "截图", "评分", "社区"};
    // Runs parallel to the labels above: entry i supplies both the button's object name and the
    // method it calls. Add, remove or reorder entries in both arrays together, and keep the loop's
    // count in step.
    const char* methods[] = {"SetShop", "TakeScreenshot", "RateGame", "OpenFacebookLink"};
    // The centres fall at -255, -85, 85 and 255, a row symmetric about the middle; buttons 150
    // wide at a step of 170 leave gaps of 20.
    for (int i = 0; i < 4; ++i)
        kit::Button(m, {.name = methods[i],
                        .pos = {-255.0f + 170.0f * i, -465},
                        .size = {150, 90},
                        .label = labels[i],
                        .color = kit::colors::button,
                        .onClick = {gc, methods[i]}});
    // The argument 1 separates this request from the shop's video button, which calls the same
    // method with 5. The amount in the label is only text and is not passed along.
    gc->VideoBtn = kit::Button(m, {.name = "VideoBtn",
                                   .pos = {-170, -575},
                                   .size = {300, 90},
                                   .label = "看视频 +500金币",
                                   .fontSize = 30,
                                   .color = kGreen,
                                   .onClick = {service, "CallVideo", 1}});
    gc->CommentBtn = kit::Button(m, {.name = "CommentBtn",
                                     .pos = {170, -575},
                                     .size = {300, 90},
                                     .label = "好评 +5000金币",
                                     .fontSize = 30,
                                     .color = Color::FromRGBA8(90, 120, 210),
                                     .onClick = {service, "CallComment", 1}});
}

// Puts the diamond count where the menu and the shop have it, and the pause button where the menu
// has its back button, so the top row keeps its layout when screens change.
void MakeGame(Game_Controller* gc, Transform* canvas) {
    CanvasGroup* game = Screen(canvas, "[GAME]");
    Transform* g = game->transform();
    gc->GAME = game;
    // Anchored to the top edge, so the score keeps its distance from that edge on taller or
    // shorter screens instead of moving with the centre.
    Plate(g, "ScorePlate", {0.5f, 1}, {0, -130}, {260, 130});
    gc->ScoreText = kit::Label(
        g,
        {.name = "ScoreText", .anchor = {0.5f, 1}, .pos = {0, -130}, .size = {400, 130}, .text = "0", .fontSize = 100});
    gc->CoinsGameText = DiamondCount(g, "CoinsGameText", {-50, -60});
    kit::Button(g, {.name = "SetPause",
                    .anchor = {0, 1},
                    .pos = {90, -60},
                    .size = {140, 80},
                    .label = "暂停",
                    .color = kDark,
                    .onClick = {gc, "SetPause"}});
}

// Stores the result texts and the replay button on the controller; the zeros are placeholders
// until real scores are written.
void MakeGameover(Game_Controller* gc, Transform* canvas) {
    CanvasGroup* over = Screen(canvas, "[GAMEOVER]");
    Transform* o = over->transform();
    gc->GAMEOVER = over;
    // Opaque, so the tower column behind it does not show through the score and the best.
    kit::Image(o, {.name = "Panel",
                   .pos = {0, 230},
                   .size = {560, 460},
                   .color = Color(0.08f, 0.08f, 0.12f, 1),
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    // The texts have to stay inside the panel, which spans heights 0 to 460: this caption takes
    // 360 to 440 and the best score at the bottom 45 to 115.
    kit::Label(o, {.name = "Caption",
                   .pos = {0, 400},
                   .size = {500, 80},
                   .text = "游戏结束",
                   .fontSize = 60,
                   .color = kCheeseText});
    kit::Label(o, {.name = "ScoreLabel", .pos = {0, 320}, .size = {300, 50}, .text = "得分", .fontSize = 36});
    gc->GameoverText =
        kit::Label(o, {.name = "GameoverText", .pos = {0, 240}, .size = {400, 120}, .text = "0", .fontSize = 100});
    kit::Label(o, {.name = "BestLabel", .pos = {0, 145}, .size = {300, 50}, .text = "最高分", .fontSize = 36});
    gc->BestScoreText1 =
        kit::Label(o, {.name = "BestScoreText1", .pos = {0, 80}, .size = {500, 70}, .text = "0", .fontSize = 56});
    // Hidden at first, so it cannot be pressed until something activates it. It runs the same
    // method as the pause screen's menu button, so a change to SetMenuFromPause affects both.
    gc->B_Replay = kit::Button(o, {.name = "B_Replay",
                                   .pos = {0, -330},
                                   .size = {360, 120},
                                   .label = "再来一局",
                                   .color = kGreen,
                                   .onClick = {gc, "SetMenuFromPause"},
                                   .active = false})
                       ->gameObject();
}

// The backdrop is created first so that the captions and buttons lie above it. Made later, it
// would cover them and take their taps.
void MakePause(Game_Controller* gc, Transform* canvas) {
    CanvasGroup* pause = Screen(canvas, "[PAUSE]");
    Transform* p = pause->transform();
    gc->PAUSE = pause;
    kit::Image(p, {.name = "Backdrop", .fill = true, .color = kit::colors::dim});  // holds the taps under it
    kit::Label(p, {.name = "Caption", .pos = {0, 300}, .size = {400, 100}, .text = "暂停", .fontSize = 80});
    kit::Label(p, {.name = "BestLabel", .pos = {0, 200}, .size = {300, 50}, .text = "最高分", .fontSize = 36});
    gc->PauseBestText =
        kit::Label(p, {.name = "PauseBestText", .pos = {0, 140}, .size = {300, 70}, .text = "0", .fontSize = 56});
    kit::Button(p, {.name = "SetGameFromPause",
                    .pos = {0, -80},
                    .size = {340, 110},
                    .label = "继续",
                    .color = kGreen,
                    .onClick = {gc, "SetGameFromPause"}});
    kit::Button(p, {.name = "SetMenuFromPause",
                    .pos = {0, -230},
                    .size = {340, 110},
                    .label = "菜单",
                    .color = kit::colors::button,
                    .onClick = {gc, "SetMenuFromPause"}});
}

// Builds a grid of skin slots, each with a lock on top, and connects them to a Shop_Manager that
// holds the ball's renderer. One index i ties together a slot's name, sprite and price.
void MakeShop(Game_Controller* gc, shell::Service* service, Transform* canvas, SpriteRenderer* ballSprite) {
    CanvasGroup* shop = Screen(canvas, "[SHOP]");
    Transform* s = shop->transform();
    gc->SHOP = shop;
    kit::Image(s, {.name = "Backdrop", .fill = true, .color = Color(0.12f, 0.12f, 0.18f, 0.97f)});
    kit::Label(s, {.name = "Title",  // under the diamond plate
                   .pos = {0, 490},
                   .size = {500, 100},
                   .text = "皮肤商店",
                   .fontSize = 70,
                   .color = kCheeseText});
    gc->CoinsShop = DiamondCount(s, "CoinsShop", {-50, -60});

    // Created inactive and handed to the controller as shopPrefab at the end, so the slots, the
    // sprite list and the ring are all in place before the object is first shown.
    GameObject* slots = kit::Rect(s, {.name = "Shop", .pos = {0, 60}, .size = {600, 600}, .active = false});
    auto* manager = slots->AddComponent<Shop_Manager>();
    manager->Player = ballSprite;
    for (int i = 0; i < kSkins; ++i) {
        // i % 3 is the column and i / 3, an integer division, the row, filled from the top left.
        // Slot 0 lands at (-200, 200), slot 4 at (0, 0) and slot 5 at (200, 0). Slots 170 wide
        // leave gaps of 30.
        const Vector2 pos(-200.0f + 200.0f * (i % 3), 200.0f - 200.0f * (i / 3));
        Button* slot = kit::Button(slots->transform(), {.name = "CharacterButton" + std::to_string(i),
                                                        .pos = pos,
                                                        .size = {170, 170},
                                                        .color = Color(0.85f, 0.85f, 0.88f),
                                                        .sprite = SkinSprite(i)});
        slot->gameObject()->AddComponent<Character_Shop>()->price = SkinPrice(i);
        // The lock covers the slot and takes its taps until bought: the skin shows through it dimmed,
        // under a padlock, with the price on a plate of its own.
        Button* lock = kit::Button(slot->transform(), {.name = "LockButton",
                                                       .size = {170, 170},
                                                       .label = "0",
                                                       .fontSize = 38,
                                                       .labelColor = kDiamondBlue,
                                                       .color = Color(0.05f, 0.05f, 0.08f, 0.4f)});
        Image* plate = kit::Image(lock->transform(), {.name = "PricePlate",
                                                      .pos = {0, -50},
                                                      .size = {150, 50},
                                                      .color = Color(0.05f, 0.05f, 0.08f, 0.92f),
                                                      .raycastTarget = false});
        // The button's own text already exists when the plate is added, so without this move the
        // plate would be drawn over the number.
        plate->transform()->SetAsFirstSibling();  // under the price
        // Found by name because the plate has just taken the first place among the children. The
        // result is used unchecked, so the lock must keep a label for this child to be there.
        auto* price = static_cast<RectTransform*>(lock->transform()->Find("Text"));
        // The number's box runs from -73 to 37 and the icon from 41 to 63, so both fit on the
        // plate's -75 to 75 without touching.
        price->setAnchoredPosition({-18, -50});
        price->setSizeDelta({110, 50});
        // The price's currency: the diamond picture of the balance, right of the number.
        kit::Image(lock->transform(), {.name = "PriceIcon",
                                       .pos = {52, -50},
                                       .size = {22, 30},
                                       .color = kDiamondBlue,
                                       .sprite = kit::kCircle,
                                       .raycastTarget = false});
        kit::Icon(lock->transform(),
                  {.name = "LockIcon", .kind = kit::IconKind::Lock, .pos = {0, 28}, .size = {60, 60}});
        // One entry per slot, in the same order, so CharacterSprites[i] is the picture of
        // CharacterButton i.
        manager->CharacterSprites.push_back(SkinSprite(i));
    }
    // Must come after the loop: child 0 is then the first slot, and at least one skin has to
    // exist. At 196 across, the ring stands 13 units out from the slot on each side yet stays
    // within the grid step of 200.
    Image* ring = kit::Image(slots->transform()->GetChild(0), {.name = "selectionCircle",
                                                               .size = {196, 196},
                                                               .color = kit::colors::gold,
                                                               .sprite = kit::kRing,
                                                               .raycastTarget = false});
    manager->selectionCircle = ring->gameObject();
    gc->shopPrefab = slots;

    // The same service method as the menu's video button, but with 5, so the two requests can be
    // told apart.
    gc->ShopVideoBtn = kit::Button(s, {.name = "ShopVideoBtn",
                                       .pos = {0, -370},
                                       .size = {360, 100},
                                       .label = "看视频 +20钻石",
                                       .fontSize = 34,
                                       .color = kGreen,
                                       .onClick = {service, "CallVideo", 5}})
                           ->gameObject();
    kit::Button(s, {.name = "SetMenuFromShop",
                    .pos = {0, -510},
                    .size = {300, 100},
                    .label = "返回",
                    .color = kit::colors::button,
                    .onClick = {gc, "SetMenuFromShop"}});
}

}  // namespace

// Runs once per scene build. The screens are added in the order menu, game, game over, pause,
// shop, so where two are visible together the later one lies on top.
void BuildMain() {
    Player_Controller* ball = MakeBall();
    MakeTower(ball->transform());
    Camera* cam = MakeCamera(ball->transform());
    // Added inside MakeCamera, so the camera has to be built before this lookup; the menu and the
    // shop bind their reward buttons to the result.
    auto* service = cam->gameObject()->GetComponent<shell::Service>();
    MakeSounds();
    GameObject* ads = GameObject::Create("AdManager");
    ads->AddComponent<AdManager>()->showInterstitialEveryXGameover = 3;

    GameObject* canvas = kit::Canvas(nullptr, {.name = "Game Controller _ Canvas"});
    // Comes before the screens, which write into its fields and use it as the target of their
    // buttons.
    auto* gc = canvas->AddComponent<Game_Controller>();
    gc->androidRateLink = "https://example.com/apps/cheese-tower";
    gc->facebookLink = "https://example.com/cheese-tower/community";
    MakeMenu(gc, service, canvas->transform());
    MakeGame(gc, canvas->transform());
    MakeGameover(gc, canvas->transform());
    MakePause(gc, canvas->transform());
    MakeShop(gc, service, canvas->transform(), ball->GetComponent<SpriteRenderer>());
    // Added last so that it covers the five screens when it is faded in. It starts fully
    // transparent and ignores taps, so until then it neither hides nor blocks anything.
    gc->fadeImage = kit::Image(canvas->transform(),
                               {.name = "fadeImage", .fill = true, .color = Color(0, 0, 0, 0), .raycastTarget = false});
}

}  // namespace cheese_tower::content
