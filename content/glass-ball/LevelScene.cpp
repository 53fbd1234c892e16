// A level scene "1001".."1099": walls and ground, the glasses on their shelves and the obstacles
// from the level table, the ball queue, and the screens.
#include <string>

#include "content/glass-ball/GlassBallContent.h"
#include "content/glass-ball/GlassBallScenes.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/glass-ball/BallManager.h"
#include "games/glass-ball/ButtonCanvas.h"
#include "games/glass-ball/FloorCollision.h"
#include "games/glass-ball/GameManager3.h"
#include "games/glass-ball/GlassScript.h"
#include "games/glass-ball/Movement1.h"
#include "games/glass-ball/Pendulum.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace glass_ball::content {

using namespace platform;

namespace {

const Color kSky = Color::FromRGBA8(226, 236, 246);
const Color kWood = Color::FromRGBA8(150, 106, 66);
const Color kStone = Color::FromRGBA8(92, 98, 112);
const Color kObstacle = Color::FromRGBA8(64, 120, 186);
const Color kBall = Color::FromRGBA8(226, 72, 60);
const Color kGlass = Color(0.62f, 0.85f, 1.0f, 0.7f);
const Color kPanel = Color(0.10f, 0.14f, 0.22f, 0.94f);

// Must match the size "glass-ball/ball" is registered with, because the collider radii and the
// pendulum bob's scale are derived from it. The radius is 0.11 at scale 1 and 0.22 for an aimed
// ball.
constexpr float kBallSize = 0.22f;  // at scale 1, in the queue; the aimed ball is scaled by 2
constexpr float kGlassW = 0.36f, kGlassH = 0.6f;
// Shelf thickness. Level rows give the shelf's top, so half of this is subtracted to get the box
// centre.
constexpr float kShelfH = 0.15f;
constexpr float kBobSize = 0.4f;

// Describes one box for Block: pos is its centre, size its full width and height, angle its turn
// about z in degrees.
struct BlockDef {
    std::string name = "Block";
    Vector2 pos{0, 0};
    Vector2 size{1, 1};
    float angle = 0;
    Color color = kStone;
    std::string tag{};
    // Draw order within a level: blocks 1, pendulum line and pin 2, glass face and bob 3, glass
    // rim 4, balls 5. The shards use 6 and so appear in front of them.
    int sortingOrder = 1;
};
// A static box: sprite and collider.
GameObject* Block(const BlockDef& d) {
    GameObject* go = GameObject::Create(d.name);
    // An empty tag leaves the object's default tag in place, as for the walls, movers and
    // rotators.
    if (!d.tag.empty()) go->setTag(d.tag);
    go->transform()->setPosition(Vector3(d.pos, 0));
    go->transform()->setEulerAngles({0, 0, d.angle});
    go->transform()->setLocalScale(Vector3(d.size, 1));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("glass-ball/block");
    sr->color = d.color;
    sr->sortingOrder = d.sortingOrder;
    auto* col = go->AddComponent<BoxCollider2D>();
    // The collider stays one unit square because the transform's scale already holds the real
    // size. Putting d.size here as well would apply it twice: a plank of length 2 would get a
    // collider 4 wide.
    col->setSize({1, 1});
    col->setSharedMaterial(PhysicsMaterial2D{.friction = 0.5f, .bounciness = 0.1f});
    return go;
}

// Gives a Block a body that gravity and impacts do not move, so that its Movement1 script decides
// where it goes. Block itself adds no body, which is why this is called once for each moving bar.
void Kinematic(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
}

void World() {
    // The box is 0.7 high and centred 0.35 below kGroundTop, at -4.65, so its upper face lies
    // exactly at -4.3. Change the height and the offset together.
    GameObject* ground = Block({.name = "Ground",
                                .pos = {0, kGroundTop - 0.35f},
                                .size = {6.2f, 0.7f},
                                .color = Color::FromRGBA8(84, 92, 80),
                                .tag = "Ground"});
    ground->AddComponent<FloorCollision>();
    // The inner faces are at 2.95 - 0.15 = 2.8 on either side, the half width of the view. The
    // outer faces at 3.1 line up with the ends of the 6.2 wide ground, which leaves no gap in the
    // corners.
    Block({.name = "WallL", .pos = {-2.95f, 0}, .size = {0.3f, 12}});
    Block({.name = "WallR", .pos = {2.95f, 0}, .size = {0.3f, 12}});
}

// A glass on its shelf: the glass body, its face, and "Holder/BreakTrigger" (clear of the shelf,
// a little wider than the glass so that a glass on its side touches what it lies on).
void GlassOnShelf(const GlassAt& g, int index, GameManager3* gm) {
    // Centred half a thickness below g.shelf.y, so that coordinate is the surface the glass stands
    // on. For a shelf at y = 0 the box centre is at -0.075.
    Block({.name = "Shelf" + std::to_string(index),
           .pos = {g.shelf.x, g.shelf.y - kShelfH * 0.5f},
           .size = {g.width, kShelfH},
           .color = kWood,
           .tag = "Platform"});
    GameObject* glass = GameObject::Create("Glass" + std::to_string(index));
    // Half the glass height puts its base on the shelf, and the extra 0.002 keeps the two
    // colliders from overlapping at the start. For a shelf at y = 0 the centre is at 0.302.
    glass->transform()->setPosition({g.shelf.x + g.dx, g.shelf.y + kGlassH * 0.5f + 0.002f, 0});
    auto* rb = glass->AddComponent<Rigidbody2D>();
    rb->setMass(0.6f);
    auto* body = glass->AddComponent<BoxCollider2D>();
    // The glass root keeps scale 1, so the collider is given in world units. Only the visual
    // children are scaled; scaling the root would also stretch the rim and the break trigger.
    body->setSize({kGlassW, kGlassH});
    body->setSharedMaterial(PhysicsMaterial2D{.friction = 0.5f, .bounciness = 0.05f});
    GameObject* face = GameObject::Create("Face", glass->transform());
    face->transform()->setLocalScale({kGlassW, kGlassH, 1});
    auto* sr = face->AddComponent<SpriteRenderer>();
    sr->setSprite("glass-ball/glass");
    sr->color = kGlass;
    sr->sortingOrder = 3;
    GameObject* rim = GameObject::Create("Rim", glass->transform());
    // The strip is 0.04 high, so moving its centre 0.02 below the glass's top makes their upper
    // edges meet at 0.3.
    rim->transform()->setLocalPosition({0, kGlassH * 0.5f - 0.02f, 0});
    rim->transform()->setLocalScale({kGlassW, 0.04f, 1});
    auto* rsr = rim->AddComponent<SpriteRenderer>();
    rsr->setSprite("glass-ball/block");
    rsr->color = Color(1, 1, 1, 0.9f);
    rsr->sortingOrder = 4;

    GameObject* holder = GameObject::Create("Holder", glass->transform());
    GameObject* trigger = GameObject::Create("BreakTrigger", holder->transform());
    auto* tc = trigger->AddComponent<BoxCollider2D>();
    // The trigger is 0.40 by 0.57 and raised by 0.035, so it reaches from -0.25 to 0.32 around the
    // glass centre. Its lower edge is 0.05 above the base at -0.30, which keeps it off the shelf
    // while the glass stands. At the sides and the top it sticks out by 0.02, so it can touch a
    // surface the tipped glass rests on. Recheck these margins when changing the glass size.
    tc->setSize({kGlassW + 0.04f, kGlassH - 0.03f});
    tc->setOffset({0, 0.035f});
    tc->setIsTrigger(true);
    auto* gs = trigger->AddComponent<GlassScript>();
    // Looked up by name, so RegisterTemplates has to have run before a level is built.
    gs->glassPieces = Templates::Get(kGlassPieces);
    // The manager receives the glass root, not the trigger below it that carries the script.
    gm->glasses.emplace_back(glass);
}

// Builds one obstacle from its table row. Each kind reads just some of the fields: a plank ignores
// b and time, a mover ignores angle, a rotator ignores b, and a pendulum uses only a and b. The
// index serves to make object names distinct.
void PieceObject(const PieceAt& p, int index) {
    const std::string n = std::to_string(index);
    switch (p.kind) {
        case Piece::Plank:
            Block({.name = "Plank" + n,
                   .pos = p.a,
                   .size = {p.length, 0.14f},
                   .angle = p.angle,
                   .color = kWood,
                   .tag = "Platform"});
            break;
        case Piece::Mover: {
            GameObject* go = Block({.name = "Mover" + n, .pos = p.a, .size = {p.length, 0.16f}, .color = kObstacle});
            Kinematic(go);
            auto* m = go->AddComponent<Movement1>();
            // The bar is created at p.a, the same point as the start of its path, so it does not
            // have to jump when the movement begins.
            m->startPosition = Vector3(p.a, 0);
            m->endPosition = Vector3(p.b, 0);
            m->time = p.time;
            break;
        }
        case Piece::Rotator: {
            GameObject* go = Block(
                {.name = "Rotator" + n, .pos = p.a, .size = {p.length, 0.14f}, .angle = p.angle, .color = kObstacle});
            Kinematic(go);
            auto* m = go->AddComponent<Movement1>();
            // Switches Movement1 to turning; the start and end positions are left at their
            // defaults, and p.angle is the angle the bar begins at.
            m->shouldRotate = true;
            m->time = p.time;
            break;
        }
        case Piece::Pendulum: {
            // A pendulum is two separate root objects. The pivot stays at p.a and holds the line,
            // the pin and the Pendulum script, while the bob has the physics body. The script is
            // given the bob at the end because it is not a child it could be reached through.
            GameObject* pivot = GameObject::Create("Pendulum" + n);
            pivot->transform()->setPosition(Vector3(p.a, 0));
            auto* lr = pivot->AddComponent<LineRenderer>();
            lr->setWidth(0.05f);
            lr->setColor(Color::black());
            lr->sortingOrder = 2;
            GameObject* pin = GameObject::Create("Pin", pivot->transform());
            pin->transform()->setLocalScale({0.5f, 0.5f, 1});
            auto* psr = pin->AddComponent<SpriteRenderer>();
            psr->setSprite("glass-ball/ball");
            psr->color = Color::black();
            psr->sortingOrder = 2;
            GameObject* bob = GameObject::Create("Bob" + n);
            // p.b is the offset from pivot to bob, so its length is the length of the swing arm
            // and its direction sets where the swing begins.
            bob->transform()->setPosition(Vector3(p.a + p.b, 0));
            auto* sr = bob->AddComponent<SpriteRenderer>();
            sr->setSprite("glass-ball/ball");
            sr->color = kStone;
            sr->sortingOrder = 3;
            // About 1.82. It enlarges the 0.22 ball sprite to 0.4 across, and the collider radius
            // of 0.11 set below grows with it to 0.2.
            const float scale = kBobSize / kBallSize;
            bob->transform()->setLocalScale({scale, scale, 1});
            auto* rb = bob->AddComponent<Rigidbody2D>();
            rb->setMass(3);
            // No angular damping, so this setting takes no energy out of the swing.
            rb->setAngularDrag(0);
            auto* col = bob->AddComponent<CircleCollider2D>();
            col->setRadius(kBallSize * 0.5f);
            col->setSharedMaterial(PhysicsMaterial2D{.friction = 0.3f, .bounciness = 0.2f});
            auto* hinge = bob->AddComponent<HingeJoint2D>();
            // The anchor is in the bob's local space, which is scaled, so the offset back to the
            // pivot is divided by that scale. With b = (0, -2) the anchor is (0, 1.1), and 1.1
            // times 1.82 gives the 2 units up to the pivot. Without the division the hinge would
            // sit beyond p.a.
            hinge->setAnchor(-p.b / scale);
            auto* pen = pivot->AddComponent<Pendulum>();
            pen->bob = bob;
            break;
        }
    }
}

// Creates the ball queue and hands it to BallManager together with the start point and drag range.
// The list is filled from the top of the queue down, so its order matches the order on screen.
void Balls(const LevelRow& L) {
    GameObject* holder = GameObject::Create("Balls");
    auto* bm = holder->AddComponent<BallManager>();
    bm->initialPos = {0, kBallY, 0};
    bm->xMin = kXMin;
    bm->xMax = kXMax;
    // The balls stand at x = 2.5 with y = 3.6, 3.28, 2.96 and 2.64 for a full queue of four. A
    // step of 0.32 against a diameter of 0.22 leaves 0.1 between neighbours. An aimed ball at
    // kXMax reaches 2.0 + 0.22 = 2.22, still left of the queue's edge at 2.39.
    for (int i = 0; i < L.balls; ++i) {
        GameObject* ball = GameObject::Create("Ball" + std::to_string(i + 1), holder->transform());
        ball->setTag("Player");
        // The queue waits right of the aiming range, above every obstacle.
        ball->transform()->setPosition({2.5f, 3.6f - 0.32f * static_cast<float>(i), 0});
        auto* sr = ball->AddComponent<SpriteRenderer>();
        sr->setSprite("glass-ball/ball");
        // The ball colour at half opacity marks a ball that is still waiting.
        sr->color = Color(kBall.r, kBall.g, kBall.b, 0.5f);
        sr->sortingOrder = 5;
        // The ring is a child of the ball and takes on its scale: at the aimed scale of 2 it is
        // 0.22 * 2 * 1.7, about 0.75 across. It is hidden at first because a queued ball is not
        // being aimed.
        GameObject* aim = GameObject::Create("Aim", ball->transform());
        aim->transform()->setLocalScale({1.7f, 1.7f, 1});
        auto* asr = aim->AddComponent<SpriteRenderer>();
        asr->setSprite("glass-ball/aim");
        asr->sortingOrder = 5;
        aim->SetActive(false);
        auto* rb = ball->AddComponent<Rigidbody2D>();
        // Kinematic keeps the ball hanging in the queue; it cannot fall until its body type is
        // changed to dynamic.
        rb->setBodyType(RigidbodyType2D::Kinematic);
        rb->setMass(2);
        // The ball is small and the bars are as thin as 0.14, so with discrete steps a fast ball
        // could pass through one between two physics steps.
        rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        auto* col = ball->AddComponent<CircleCollider2D>();
        col->setRadius(kBallSize * 0.5f);
        col->setSharedMaterial(PhysicsMaterial2D{.friction = 0.3f, .bounciness = 0.35f});
        bm->balls.emplace_back(ball);
    }
}

// Makes a hidden full-screen dimmer with a centred box inside it and returns the dimmer.
// Activating that one object shows or hides the whole panel. Callers find the content area by the
// name "Box", so the name must stay the same here and there.
GameObject* Panel(Transform* c, const std::string& name, Vector2 size) {
    GameObject* dim =
        kit::Image(c, {.name = name, .fill = true, .color = kit::colors::dim, .active = false})->gameObject();
    kit::Image(dim->transform(), {.name = "Box", .size = size, .color = kPanel, .sprite = kit::kRounded});
    return dim;
}

// Builds the level's UI and stores the parts ButtonCanvas needs in its fields. Later siblings are
// drawn over earlier ones, so the order of creation matters: in-game bar, tutorial, pause panel,
// completion panel, then the retry button.
void Screens(int level) {
    GameObject* canvas = kit::Canvas(nullptr, {.name = "ButtonCanvas"});
    Transform* c = canvas->transform();
    auto* bc = canvas->AddComponent<ButtonCanvas>();

    GameObject* inGame = kit::Rect(c, {.name = "InGamePanel", .fill = true});
    Transform* ig = inGame->transform();
    kit::Label(ig, {.name = "LevelTxt",
                    .anchor = {0.5f, 1},
                    .pos = {0, -60},
                    .size = {300, 70},
                    .text = "关卡-" + std::to_string(level),
                    .fontSize = 44,
                    .color = kit::colors::darkText,
                    .bold = true});
    // Click targets are given as a component and a handler name in text, so renaming a handler in
    // ButtonCanvas means changing the matching string here too.
    kit::Button(ig, {.name = "pauseBtn",
                     .anchor = {0, 1},
                     .pos = {80, -60},
                     .size = {130, 80},
                     .label = "暂停",
                     .onClick = {bc, "pauseBtn"}});
    kit::Button(ig, {.name = "SoundOnandOff",
                     .anchor = {1, 1},
                     .pos = {-80, -60},
                     .size = {130, 80},
                     .label = "音乐",
                     .color = kit::colors::accept,
                     .onClick = {bc, "SoundOnandOff"}});
    bc->inGamePanel = inGame;

    // The whole tutorial card is one button, so a tap anywhere on it calls OnTut. The labels are
    // its children and are shown and hidden with it.
    Button* tut = kit::Button(c, {.name = "Tut",
                                  .size = {720, 1280},
                                  .color = Color(0, 0, 0, 0.55f),
                                  .sprite = kit::kSquare,
                                  .onClick = {bc, "OnTut"},
                                  .active = false});
    Transform* tt = tut->transform();
    kit::Label(tt, {.name = "Drag", .pos = {0, 200}, .size = {640, 70}, .text = "按住小球左右拖动", .fontSize = 44});
    kit::Label(
        tt,
        {.name = "Drop", .pos = {0, 120}, .size = {640, 70}, .text = "松手让它落下, 打碎所有玻璃杯", .fontSize = 36});
    kit::Label(tt, {.name = "Close",
                    .pos = {0, -120},
                    .size = {640, 60},
                    .text = "点击任意处开始",
                    .fontSize = 32,
                    .color = kit::colors::gold});
    bc->Tut = tut->gameObject();

    // The centred box is 700 high and ends at y = -350. The retry button's upper edge is at -470 +
    // 55 = -415, so a taller box would soon run into it.
    GameObject* pause = Panel(c, "pausePanel", {460, 700});
    Transform* pb = pause->transform()->Find("Box");
    kit::Label(pb, {.name = "Title", .pos = {0, 260}, .size = {400, 80}, .text = "暂停", .fontSize = 56});
    kit::Button(pb, {.name = "ClosePausepanel",
                     .pos = {0, 130},
                     .size = {300, 100},
                     .label = "继续",
                     .color = kit::colors::accept,
                     .onClick = {bc, "ClosePausepanel"}});
    kit::Button(pb,
                {.name = "Restart", .pos = {0, 10}, .size = {300, 100}, .label = "重玩", .onClick = {bc, "Restart"}});
    kit::Button(pb, {.name = "Home", .pos = {0, -110}, .size = {300, 100}, .label = "主页", .onClick = {bc, "Home"}});
    kit::Button(pb,
                {.name = "Levels", .pos = {0, -230}, .size = {300, 100}, .label = "关卡", .onClick = {bc, "Levels"}});
    bc->pausePanel = pause;

    GameObject* done = Panel(c, "LevelCompletePanel", {520, 640});
    Transform* db = done->transform()->Find("Box");
    kit::Label(db,
               {.name = "Title", .pos = {0, 230}, .size = {460, 90}, .text = "过关!", .fontSize = 64, .bold = true});
    // Attached to the panel itself, next to "Box" and not inside it; being added after the box, it
    // is drawn on top. No text is set at this point.
    kit::Label(
        done->transform(),
        {.name = "LevelTxt", .pos = {0, 140}, .size = {400, 60}, .fontSize = 40, .color = Color(0.85f, 0.9f, 1.0f)});
    // Three stars at x = -120, 0 and 120. Each yellow star is created after the white one at the
    // same spot and therefore covers it when both are visible. Both arrays use the same index for
    // the same place.
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{-120.0f + 120 * i, 40};
        bc->tempWhiteStars[static_cast<size_t>(i)] = kit::Icon(db, {.name = "WhiteStar" + std::to_string(i),
                                                                    .kind = kit::IconKind::Star,
                                                                    .pos = at,
                                                                    .size = {100, 100},
                                                                    .color = Color(0.8f, 0.82f, 0.88f)});
        bc->tempYellowStars[static_cast<size_t>(i)] = kit::Icon(
            db, {.name = "YellowStar" + std::to_string(i), .kind = kit::IconKind::Star, .pos = at, .size = {100, 100}});
    }
    kit::Button(db, {.name = "Next",
                     .pos = {0, -90},
                     .size = {320, 100},
                     .label = "下一关",
                     .color = kit::colors::accept,
                     .onClick = {bc, "Next"}});
    kit::Button(
        db, {.name = "Restart", .pos = {-110, -220}, .size = {200, 90}, .label = "重玩", .onClick = {bc, "Restart"}});
    kit::Button(db, {.name = "Menu", .pos = {110, -220}, .size = {200, 90}, .label = "关卡", .onClick = {bc, "Menu"}});
    bc->LevelCompletePanel = done;

    // Above the panels and clear of their boxes: it stays usable after a late win.
    bc->retryBtn = kit::Button(c, {.name = "retryBtn",
                                   .pos = {0, -470},
                                   .size = {320, 110},
                                   .label = "再试一次",
                                   .color = kit::colors::warn,
                                   .onClick = {bc, "Restart"},
                                   .active = false})
                       ->gameObject();
}

}  // namespace

// Builds the scene for a level counted from 1, so level 1 reads row 0. The level must lie between
// 1 and LevelCount(): the index is not checked, and 0 would wrap round to a huge value in the
// cast.
void BuildLevel(int level) {
    const LevelRow& L = Levels()[static_cast<size_t>(level - 1)];
    SceneCamera({.background = kSky, .winEffects = true});
    Keeper();
    GameObject* go = GameObject::Create("GameManager");
    // Created before the glasses, because GlassOnShelf adds each one to this manager's list.
    auto* gm = go->AddComponent<GameManager3>();
    // This source is given no clip; the three effects are stored on the manager beside it. The
    // music has a separate source on the keeper.
    gm->audioManager = kit::Source(go->transform(), {});
    gm->glassbreak = AudioClips::Get("glass-ball/break");
    gm->ballBounce = AudioClips::Get("glass-ball/bounce");
    gm->winsound = AudioClips::Get("glass-ball/win");
    World();
    for (size_t i = 0; i < L.glasses.size(); ++i) GlassOnShelf(L.glasses[i], static_cast<int>(i + 1), gm);
    for (size_t i = 0; i < L.pieces.size(); ++i) PieceObject(L.pieces[i], static_cast<int>(i + 1));
    Balls(L);
    Screens(level);
}

}  // namespace glass_ball::content
