// The scene "game2": the ball on the first three tiles, the camera with the game's components and the
// bridge, and the three screens (start, in-game score, result).
#include "content/jump-splash/JumpSplashContent.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/jump-splash/ButtonKongzhi.h"
#include "games/jump-splash/SkinInUse.h"
#include "games/jump-splash/UI.h"
#include "games/jump-splash/choseLevel.h"
#include "games/jump-splash/followCamera.h"
#include "games/jump-splash/gameOver.h"
#include "games/jump-splash/playerScript.h"
#include "games/jump-splash/tapToPlay.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "shell/Service.h"

namespace jump_splash::content {

using namespace platform;

namespace {

const Color kTitle = Color::FromRGBA8(236, 72, 120);  // reads on the white day and the black night
const Color kCard = Color(0.10f, 0.11f, 0.16f, 0.92f);

// A click bound to a named method (every field given, so no initializer is left to the compiler).
kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }

// Makes a tile from the splash template and replaces its name and tag. The quarter turn about x
// lays it flat, so local x and y span the ground and local z points up or down. That is why size
// goes to the first two scale values and the fixed 1.5 is the thickness.
GameObject* Tile(const std::string& name, const std::string& tag, Vector3 at, float size) {
    GameObject* tile = Instantiate(Templates::Get(kSplashTemplate), at, Quat::Euler(-90, -180, 0));
    tile->setName(name);
    tile->setTag(tag);
    tile->transform()->setLocalScale(Vector3(size, size, 1.5f));
    return tile;
}

// Returns the ball and passes its script back through the reference, so the caller can wire it
// without a second lookup.
GameObject* Ball(playerScript*& script) {
    GameObject* ball = CreatePrimitive(PrimitiveMesh::Sphere, "gameObje");
    // The ball has a radius of 0.3, so at -0.55 its lowest point is at -0.85, just above the first
    // tile's centre at -1.
    ball->transform()->setPosition(Vector3(0, -0.55f, 0));
    ball->transform()->setLocalScale(Vector3(0.6f, 0.6f, 0.6f));
    // The shared material is used on purpose: the UI component later gets the same one, so a
    // colour change made there shows on the ball. Giving the ball a copy would break that link.
    ball->GetComponent<MeshRenderer>()->setSharedMaterial(Material::Shared(kBallMaterial));
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    // The ball may move but not spin, so contacts cannot turn it while it bounces.
    body->setFreezeRotation(true);
    // A slam can carry the ball a long way in one physics step. Continuous detection checks the
    // path between the two positions, so it does not pass through a thin tile.
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.5f;
    // The trail narrows to nothing and fades to full transparency over its 0.35 seconds, so it has
    // no hard end.
    trail->endWidth = 0;
    trail->endColor = Color(1, 1, 1, 0);
    trail->setSharedMaterial(Material::Shared(kTrailMaterial));
    script = ball->AddComponent<playerScript>();
    // Switched off so that the ball does not act on input while the start screen is up. Whatever
    // starts the round has to enable it.
    script->setEnabled(false);
    return ball;
}

}  // namespace

// Builds the scene in three stages: the camera with the game's components, the ball with its
// tiles, then the screens. Most references between them are filled in at the very end, because the
// components exist before the widgets they point to.
void Buildgame2() {
    // The camera stands on the diagonal x = z and is turned by 45 degrees, so it looks across the
    // origin where the ball starts. It points 30 degrees down and half the view is 40, so the view
    // reaches 10 degrees above level. The ball, 0.55 lower and about 9.2 away, is some 3.4 degrees
    // below level and so falls inside the upper part.
    Camera* cam = kit::Camera({.background = Color::white(),
                               .orthographic = false,
                               // Wide enough that, from the start point at eye height, the ball and the
                               // first tiles stand clear of the top bar.
                               .fieldOfView = 80,
                               .position = {-6.5f, 0, -6.5f},
                               .euler = {30, 45, 0}});
    GameObject* camGo = cam->gameObject();
    camGo->AddComponent<shell::Service>();
    auto* tap = camGo->AddComponent<tapToPlay>();
    auto* follow = camGo->AddComponent<followCamera>();
    // Off at first like the player script, so the camera keeps its start position until following
    // is enabled.
    follow->setEnabled(false);
    auto* chose = camGo->AddComponent<choseLevel>();
    auto* over = camGo->AddComponent<gameOver>();
    auto* ui = camGo->AddComponent<UI>();

    GameObject* ground = CreatePrimitive(PrimitiveMesh::Plane, "ground");
    // Lies 0.45 below the tile centres, so the tiles stand clear of it and a ball that misses them
    // still has some way to fall.
    ground->transform()->setPosition(Vector3(0, -1.45f, 0));
    ground->transform()->setLocalScale(Vector3(60, 1, 60));
    ground->GetComponent<MeshRenderer>()->setSharedMaterial(Material::Shared(kGroundMaterial));

    // Null until Ball fills it in. It is used without a check from here on, so Ball has to be
    // called first.
    playerScript* player = nullptr;
    GameObject* ball = Ball(player);
    // The opening tiles lie at z 0, 2 and 4, a step of 2. A braced list is evaluated from left to
    // right, so they are created and stored nearest first. The one under the ball is larger and
    // left untagged, while the other two carry the splash tag, so a check on the tag can tell the
    // start tile from the rest.
    player->spawnedObje = {Tile("forward", "Untagged", {0, -1, 0}, 1.0f), Tile("forward", "splash", {0, -1, 2}, 0.7f),
                           Tile("forward", "splash", {0, -1, 4}, 0.7f)};
    // These are templates and not objects in the scene; the player script holds them as sources
    // for what appears during a run.
    player->Splash = Templates::Get(kSplashTemplate);
    player->splashTexture = Templates::Get(kSplashTextureTemplate);
    player->gameTexture = Templates::Get(kGameTextureTemplate);
    player->coin = Templates::Get(kCoinTemplate);
    // The clips carry no role here except their place: splash is 0 and slam is 1. Swapping them
    // would swap the sounds.
    player->sounds = {AudioClips::Get("jump-splash/splash"), AudioClips::Get("jump-splash/slam")};
    follow->gameObje = ball;

    // ---- UI ----
    Transform* c = kit::Canvas(nullptr)->transform();

    // Anchored to the top left corner, so it stays there on screens of other shapes. The centre is
    // 110 in and 80 down, which for a size of 180 by 90 leaves margins of 20 and 35. White leaves
    // the sprite's own colours unchanged.
    Button* back = kit::Button(c, {.name = "backgame",
                                   .anchor = {0, 1},
                                   .pos = {110, -80},
                                   .size = {180, 90},
                                   .label = "返回",
                                   .color = Color::white(),
                                   .sprite = "jump-splash/back-day",
                                   .onClick = On(ui, "turnback")});
    back->gameObject()->AddComponent<ButtonKongzhi>();

    // The start screen's widgets hang under this full-size group and can be hidden together. The
    // back button is on the canvas itself and so is not tied to it.
    GameObject* mainMenu = kit::Rect(c, {.name = "mainMenu", .fill = true});
    Transform* m = mainMenu->transform();
    // Left empty here; the label is handed to tapToPlay as gameName in the wiring below.
    Text* title = kit::Label(
        m, {.name = "gameName", .pos = {0, 150}, .size = {660, 150}, .text = "", .fontSize = 96, .color = kTitle});
    title->fontStyle = FontStyle::Bold;
    Text* hint = kit::Label(m, {.name = "splashText",
                                .pos = {0, 30},
                                .size = {600, 70},
                                .text = "点击屏幕开始，落地前点击下砸",
                                .fontSize = 32,
                                .color = kit::colors::darkText});
    // With nothing stored, lamp reads as 0 and the caption offers night. The value is read once
    // while building, which is enough because the scene is built anew after a tap.
    Button* lampBtn = kit::Button(m, {.name = "lampObjes",
                                      .anchor = {1, 1},
                                      .pos = {-90, -80},
                                      .size = {110, 110},
                                      // Names the look a tap switches to; a tap reloads the scene.
                                      .label = Store::GetInt("lamp", 0) != 0 ? "日" : "夜",
                                      .fontSize = 40,
                                      .color = Color::white(),
                                      .sprite = "jump-splash/lamp-day",
                                      .onClick = On(ui, "lamp")});
    lampBtn->gameObject()->AddComponent<ButtonKongzhi>();
    // No click is given here or on the comment button. Both are passed to the UI component at the
    // end, along with the other widgets it handles.
    Button* video = kit::Button(m, {.name = "VideoBtn",
                                    .pos = {-170, -430},
                                    .size = {300, 100},
                                    .label = "看视频 +500金币",
                                    .fontSize = 32,
                                    .color = kit::colors::accept,
                                    .onClick = {}});
    video->gameObject()->AddComponent<ButtonKongzhi>();
    Button* comment = kit::Button(m, {.name = "CommentBtn",
                                      .pos = {170, -430},
                                      .size = {300, 100},
                                      .label = "好评 +5000金币",
                                      .fontSize = 32,
                                      .onClick = {}});
    comment->gameObject()->AddComponent<ButtonKongzhi>();

    GameObject* selector = kit::Rect(m, {.name = "levelSelector", .pos = {0, -545}, .size = {560, 80}});
    // What the row is, and under each locked entry that no price or reward opens it: nothing in the
    // game unlocks one. The caption's grey reads on the day's white and the night's black alike; the
    // small notes stand on plates of their own.
    const Color kNote = Color(0.47f, 0.47f, 0.5f);
    kit::Label(
        selector->transform(),
        {.name = "Caption", .pos = {-215, 0}, .size = {110, 50}, .text = "皮肤", .fontSize = 32, .color = kNote});
    // Caption and entries centred as one row; the entries far enough apart that their notes keep a gap.
    auto* inUse = selector->AddComponent<SkinInUse>();
    // The row's marker and the level chooser work on the same four entries, so they are linked
    // before the entries are added.
    inUse->chose = chose;
    // One pass adds entry i to entries, fills, notes and level, so the same index means the same
    // skin in these lists. Skipping an item in just one of them would shift the rest out of step.
    for (int i = 0; i < 4; ++i) {
        const std::string n = "level" + std::to_string(i);
        // The centres fall at -110, 0, 110 and 220. The notes are 84 wide, so a step of 110 leaves
        // 26 between them. The whole row runs from the caption's left edge at -270 to the last
        // note's right edge at 262, close to the middle of the 560 wide selector.
        Image* entry = kit::Image(selector->transform(), {.name = n,
                                                          .pos = {-110.0f + 110.0f * i, 0},
                                                          .size = {64, 64},
                                                          .color = gameManager::ByIndex(i)[0],
                                                          .sprite = kit::kRounded,
                                                          .raycastTarget = false});
        inUse->entries.emplace_back(entry);
        // A smaller square inside the entry, 36 against 64, in the same first colour of the
        // palette. It starts hidden and is kept by reference so SkinInUse can show it.
        inUse->fills.emplace_back(kit::Image(entry->transform(), {.name = "Fill",
                                                                  .size = {36, 36},
                                                                  .color = gameManager::ByIndex(i)[0],
                                                                  .sprite = kit::kRounded,
                                                                  .raycastTarget = false,
                                                                  .active = false})
                                      ->gameObject());
        // Shade, icon and note are children of one object, so hiding the lock removes the three of
        // them in a single step.
        GameObject* lock = kit::Rect(entry->transform(), {.name = "lock", .fill = true});
        kit::Image(lock->transform(), {.name = "Shade",
                                       .fill = true,
                                       .color = Color(0, 0, 0, 0.55f),
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false});
        kit::Icon(lock->transform(), {.name = "LockIcon", .kind = kit::IconKind::Lock, .size = {40, 40}});
        // At -52 with a height of 32 its top is at -36, which is 4 below the entry's lower edge at
        // -32.
        Image* tag = kit::Image(lock->transform(), {.name = "Note",
                                                    .pos = {0, -52},
                                                    .size = {84, 32},
                                                    .color = Color(0.22f, 0.23f, 0.3f),
                                                    .sprite = kit::kRounded,
                                                    .raycastTarget = false});
        kit::Label(tag->transform(), {.name = "Text", .fill = true, .text = "未开放", .fontSize = 20, .bold = true});
        inUse->notes.emplace_back(tag->gameObject());
        // The entry and its lock are stored as a pair, so the chooser can reach the lock without
        // searching by name.
        chose->level.push_back({entry, lock});
        // The paths are built from the entry's name. For i = 2 they are jump-splash/level2-open
        // and jump-splash/level2-selected, so renaming the entries would also change which sprites
        // are asked for.
        chose->levelSprites[static_cast<size_t>(i)] = {"jump-splash/" + n + "-open", "jump-splash/" + n + "-selected"};
    }
    // A single tag serves the whole row. It belongs to the selector and not to an entry, and it
    // starts hidden without a position because its place depends on the skin in use.
    Image* inUseTag = kit::Image(selector->transform(), {.name = "InUse",
                                                         .size = {84, 32},
                                                         .color = Color(0.18f, 0.5f, 0.86f),
                                                         .sprite = kit::kRounded,
                                                         .raycastTarget = false,
                                                         .active = false});
    kit::Label(inUseTag->transform(), {.name = "Text", .fill = true, .text = "使用中", .fontSize = 20, .bold = true});
    // The cast is unchecked and relies on UI objects having a RectTransform, as the kit's widgets
    // do.
    inUse->tag = static_cast<RectTransform*>(inUseTag->transform());

    GameObject* gameMenu = kit::Rect(c, {.name = "gameMenu", .fill = true});
    // At the top edge: each bounce's apex passes just below it, so the ball never runs into the count.
    Text* score = kit::Label(gameMenu->transform(), {.name = "score",
                                                     .anchor = {0.5f, 1},
                                                     .pos = {0, -75},
                                                     .size = {400, 140},
                                                     .text = "0",
                                                     .fontSize = 110,
                                                     .color = kit::colors::darkText});
    score->fontStyle = FontStyle::Bold;

    // Children draw in the order they are added, so the backdrop comes first, then the heading and
    // the card. Adding something ahead of it would hide that widget behind the backdrop.
    GameObject* overMenu = kit::Rect(c, {.name = "gameOverMenu", .fill = true});
    Transform* o = overMenu->transform();
    // The result screen stands on the sky's own colour (set by `UI`), so the mark where the ball fell stays behind it.
    Image* backdrop = kit::Image(
        o, {.name = "Backdrop", .fill = true, .color = Color::white(), .sprite = "", .raycastTarget = false});
    Text* overText = kit::Label(o, {.name = "gameOverText",
                                    .pos = {0, 380},
                                    .size = {600, 120},
                                    .text = "游戏结束",
                                    .fontSize = 80,
                                    .color = kit::colors::darkText});
    overText->fontStyle = FontStyle::Bold;
    // The captions and numbers are placed relative to the card, so they move with it. The card is
    // centred at 80, which puts the best score's -130 at -50 on the screen; its lower edge at -165
    // stays within the card's half height of 180.
    Image* card = kit::Image(o, {.name = "Card",
                                 .pos = {0, 80},
                                 .size = {520, 360},
                                 .color = kCard,
                                 .sprite = kit::kRounded,
                                 .raycastTarget = false});
    Transform* k = card->transform();
    kit::Label(k, {.name = "ScoreCaption", .pos = {0, 120}, .size = {400, 60}, .text = "得分", .fontSize = 40});
    // Has the same object name as the running count in gameMenu but is a different label. This one
    // goes to gameOver, while the running count goes to the player script and UI, so a search by
    // name could find the wrong one.
    Text* runScore = kit::Label(k, {.name = "score", .pos = {0, 40}, .size = {400, 110}, .text = "0", .fontSize = 90});
    runScore->fontStyle = FontStyle::Bold;
    kit::Label(k, {.name = "BestCaption", .pos = {0, -70}, .size = {400, 60}, .text = "最高分", .fontSize = 36});
    Text* best = kit::Label(k, {.name = "Hscore",
                                .pos = {0, -130},
                                .size = {400, 70},
                                .text = "0",
                                .fontSize = 56,
                                .color = kit::colors::gold});
    // Placed on the result screen below the card and not inside it: the card ends at -100 and the
    // button starts at -290.
    Button* retry = kit::Button(o, {.name = "retry",
                                    .pos = {0, -350},
                                    .size = {420, 120},
                                    .label = "再来一次",
                                    .color = kit::colors::warn,
                                    .onClick = On(ui, "retry")});
    retry->gameObject()->AddComponent<ButtonKongzhi>();

    // ---- wiring ----
    player->gameMenu = gameMenu;
    // The player script holds both the in-game and the result screen, which lets it swap one for
    // the other when a run ends.
    player->gameOverMenu = overMenu;
    player->score = score;

    tap->randomState = true;
    tap->sound = AudioClips::Get("jump-splash/tap");
    tap->backgame = back->gameObject();
    tap->gameName = title;

    // Shared materials again: a texture or colour set on them by the chooser reaches the objects
    // that use them, with no need to visit each tile.
    chose->textureMaterial = Material::Shared(kTileMaterial);
    chose->splashMaterial = Material::Shared(kPaintMaterial);

    // The result numbers are separate labels from the running count, so they have to be written on
    // their own when the run is over.
    over->score = runScore;
    over->Hscore = best;

    // Takes the Image on the button's own object, because the look is changed by swapping the
    // sprite while the button and its click stay as they are.
    ui->lampObjes = lampBtn->GetComponent<Image>();
    ui->turnbackObjes = back->GetComponent<Image>();
    // The two lists are ordered differently: the lamp has day first and the back button has night
    // first. Index 0 therefore names a different look in each, so keep the order when editing
    // either.
    ui->lampSprite = {"jump-splash/lamp-day", "jump-splash/lamp-night"};
    ui->turnbackSprite = {"jump-splash/back-night", "jump-splash/back-day"};
    // These are the same shared materials the ball, the trail and the ground were given above.
    // Recolouring them through UI changes those objects directly, without a reference to the
    // objects themselves.
    ui->gameObjeMate = Material::Shared(kBallMaterial);
    ui->trailMate = Material::Shared(kTrailMaterial);
    ui->gameObjeTextureMate = Material::Shared(kBallMarkMaterial);
    ui->shopMeta = Material::Shared(kGroundMaterial);
    ui->splashText = hint;
    ui->gameOverText = overText;
    ui->score = score;
    ui->VideoBtn = video;
    ui->CommentBtn = comment;
    // The back button's object goes to both tapToPlay and UI, so either can show or hide it; a
    // change in one has to be weighed against the other.
    ui->backgame = back->gameObject();
    ui->backdrop = backdrop;
}

}  // namespace jump_splash::content
