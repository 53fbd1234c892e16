// The scene "Snake": a camera above the run, the snake on "PlayerManager", six rows of five slots, the
// recycling trigger and the spawn point carried by the camera, and the start menu, play area, revive
// panel, result panel and skin shop on one canvas.
#include <array>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/snake-blocks/SnakeContent.h"
#include "games/snake-blocks/BlockDestroy.h"
#include "games/snake-blocks/BlockScript.h"
#include "games/snake-blocks/CameraMove.h"
#include "games/snake-blocks/ColorC.h"
#include "games/snake-blocks/PlayerMovment.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/LayoutCheck.h"
#include "shell/Service.h"

namespace snake_blocks::content {

namespace {

using namespace platform;

// The rows are 6 apart, so the whole set covers 6 * 6 = 36 units of run. MakeCamera uses the same
// product to place the spawn point, which keeps the two in step when either number changes.
constexpr int kRows = 6;
constexpr int kSlots = 5;
// Five slots of 1.2 make a row 6.0 wide, from -3.0 to 3.0. The rails in MakeCamera are placed by
// hand to fit that width, so a change here has to be carried over to them.
constexpr float kSlotSpacing = 1.2f;
constexpr float kRowSpacing = 6;
constexpr float kFirstRowZ = 8;
constexpr float kPlayY = 0.5f;  // the run's plane: blocks and the snake's head while playing
constexpr float kCameraHeight = 20;
// Indexed by skin. Raising kSkinCount without adding prices still compiles, and the new skins then
// cost 0, because the array fills missing entries with zero.
const std::array<int, kSkinCount> kPrices{0, 200, 500, 800, 1200, 2000};

// Opaque: the game must not show through behind a panel's texts and buttons.
const Color kPanel = Color(0.10f, 0.11f, 0.16f, 1.0f);
const Color kBackdrop = Color(0.07f, 0.08f, 0.12f);

// Offsets given in world axes below the camera (which looks straight down): local = (x, z, -y).
Vector3 UnderCamera(float x, float worldDy, float worldDz) { return Vector3(x, worldDz, -worldDy); }

// Shorthand for a label on a panel. The default box of 640 by 70 takes one full line, and callers
// pass a box of their own for large digits or narrow places.
Text* Line(Transform* parent, const std::string& name, Vector2 pos, const std::string& text, int size,
           Vector2 box = {640, 70}, Color color = kit::colors::text) {
    return kit::Label(parent, {.name = name, .pos = pos, .size = box, .text = text, .fontSize = size, .color = color});
}

// What one builder leaves for the next: MakeCamera fills service and cameraMove, MakeSnake reads
// cameraMove and fills pm, and MakeUi reads pm and service. The pointers own nothing and are
// needed only while the scene is being built.
struct Scene {
    PlayerMovment* pm = nullptr;
    shell::Service* service = nullptr;
    CameraMove* cameraMove = nullptr;
};

// Builds the camera and everything that has to travel with it. The recycler, the spawn point and
// the rails are its children, so moving the camera along the run moves them too. Their offsets go
// through UnderCamera, which holds only while the camera keeps its 90 degree turn about x.
void MakeCamera(Scene& s) {
    Camera* cam =
        kit::Camera({.background = kBackdrop, .size = 5.33f, .position = {0, kCameraHeight, 4}, .euler = {90, 0, 0}});
    // The run's plane lies 20 - 0.5 = 19.5 units below the camera, well between the two clip
    // planes. Raising kCameraHeight towards 60 would push the run out of view.
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 60;
    GameObject* go = cam->gameObject();
    // The service shares the camera's object. MakeUi needs this pointer as the target of the video
    // and comment buttons.
    s.service = go->AddComponent<shell::Service>();
    s.cameraMove = go->AddComponent<CameraMove>();
    s.cameraMove->_z = -2.5f;  // the head sits 2.5 units below the middle of the view
    s.cameraMove->_i = 3.2f;   // 6.4 units of run across, whatever the screen's shape
    s.cameraMove->_y = 1;

    Transform* t = go->transform();
    // The recycler behind the view: a kinematic trigger (a trigger pair needs a body).
    GameObject* recycler = GameObject::Create("BlockDestroy", t);
    // The height difference is 0.5 - 20 = -19.5, so the local position becomes (0, -12, 19.5): on
    // the run's plane and 12 units behind the camera. With the camera at z 4 the recycler starts
    // at z -8.
    recycler->transform()->setLocalPosition(UnderCamera(0, kPlayY - kCameraHeight, -12));
    // Kinematic, so that gravity and contacts leave it at its offset under the camera.
    recycler->AddComponent<Rigidbody>()->setIsKinematic(true);
    auto* box = recycler->AddComponent<BoxCollider>();
    box->setIsTrigger(true);
    // The size is in the camera's turned axes: 20 across the run, 1 along it and 4 in height. It
    // therefore reaches 2 units above and below the plane and is much wider than a row's 6.0, so a
    // passing row's trigger can't slip by at the side.
    box->setSize(Vector3(20, 1, 4));
    GameObject* spawn = GameObject::Create("SpwanPoint", t);
    // 36 units ahead of the recycler, which is the length of the whole set of rows. A row carried
    // from one to the other lands one spacing behind the last row, so the 6 unit gaps stay even:
    // the recycler at z -8 puts this point at z 28.
    spawn->transform()->setLocalPosition(UnderCamera(0, kPlayY - kCameraHeight, -12 + kRows * kRowSpacing));
    auto* bd = recycler->AddComponent<BlockDestroy>();
    bd->_SpwanPoint = spawn;

    // Rails along both sides of the run keep the snake on it.
    for (int side = 0; side < 2; ++side) {
        GameObject* rail = CreatePrimitive(PrimitiveMesh::Cube, side == 0 ? "RailLeft" : "RailRight", t);
        // Each rail is 0.1 thick, so a centre at 3.05 puts its inner face at 3.0, exactly the edge
        // of the outer slots. The head's collider has a radius of 0.5 * 0.5 = 0.25, which lets its
        // centre go as far as 2.75 to either side.
        rail->transform()->setLocalPosition(UnderCamera(side == 0 ? -3.05f : 3.05f, kPlayY - kCameraHeight, 0));
        // The camera's local y runs along the world's z, so the 40 is the rail's length, 20 units
        // ahead of the camera and 20 behind it. As a child of the camera the rail never runs out.
        rail->transform()->setLocalScale(Vector3(0.1f, 40, 1));
        rail->GetComponent<MeshRenderer>()->material()->color = Color(0.35f, 0.38f, 0.48f);
        rail->AddComponent<BoxCollider>();
    }
}

// Builds the manager, the head and the counter, and hands PlayerMovment its templates and skin
// lists. MakeCamera must have run, because the camera's object is read through s.cameraMove, and
// the templates must be registered before they are fetched here.
void MakeSnake(Scene& s) {
    GameObject* manager = GameObject::Create("PlayerManager");
    manager->transform()->setPosition(Vector3(0, 1, 0));
    kit::Source(manager->transform(), {});
    s.pm = manager->AddComponent<PlayerMovment>();
    PlayerMovment* pm = s.pm;
    // Lifted out of the run on the start menu; (0, -7.91, 0) on start puts it on the run's plane.
    GameObject* headObj = MakePart("Head", manager->transform());
    headObj->transform()->setLocalPosition(Vector3(0, kPlayY + 7.91f, 0));
    // The head starts with its ball visible and its skin sprite off. The body template is the
    // other way round: its ball is hidden and its sprite shows.
    headObj->GetComponentInChildren<SpriteRenderer>()->setEnabled(false);
    // The head is the one part built with the scene. The parts behind it have to come from the
    // template in bodayprefab.
    pm->BodyPart.push_back(headObj->transform());
    pm->bodayprefab = Templates::Get(kBodyTemplate);
    pm->_Effect = Templates::Get(kBurstTemplate);
    pm->beginsize = 5;
    pm->_Camera = s.cameraMove->gameObject();
    pm->_Sound = {"snake-blocks/hit", "snake-blocks/break", "snake-blocks/chime"};

    GameObject* text = GameObject::Create("_Text", manager->transform());
    // Turned to lie flat and face the camera above, like the numbers on the blocks.
    text->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
    auto* tm = text->AddComponent<TextMesh>();
    tm->fontSize = 70;
    tm->characterSize = 0.1f;
    tm->anchor = TextAnchor::MiddleCenter;
    tm->alignment = TextAlignment::Center;
    tm->fontStyle = FontStyle::Bold;
    // The sorting orders make one scale across the game: part sprites 2, block and pickup numbers
    // 5, the plate 6 and this counter 7. A new sprite or text over the run has to find its place
    // in it.
    tm->sortingOrder = 7;
    // The rows come at the counter riding ahead of the head: it stands on a plate of its own, over them.
    text->AddComponent<AllowOverlap>();
    GameObject* plate = GameObject::Create("Plate", text->transform());
    // After the parent's turn, local z points down into the scene, so 0.05 puts the plate just
    // beneath the counter.
    plate->transform()->setLocalPosition(Vector3(0, 0, 0.05f));
    plate->transform()->setLocalScale(Vector3(1.3f, 0.8f, 1));
    auto* back = plate->AddComponent<SpriteRenderer>();
    back->setSprite(kit::kRounded);
    // Mid-grey: the blocks' dark numbers and the pickups' white ones both still read beside it.
    back->color = Color(0.5f, 0.5f, 0.53f);
    back->sortingOrder = 6;  // over the blocks' numbers (5), under its own
    plate->AddComponent<AllowOverlap>();
    // The plate is a child of the text, so this one call hides both, and showing the text brings
    // the plate back with it.
    text->SetActive(false);
    pm->_Text = text;

    // The four lists share the skin's index, as do the buy and select buttons filled by MakeUi.
    // They must keep the same length and order, or a button would act on another skin's price or
    // sprites.
    for (int i = 0; i < kSkinCount; ++i) {
        pm->_HeadTexture.push_back(HeadSprite(i));
        pm->_BodyTexture.push_back(BodySprite(i));
        pm->_TailTexture.push_back(TailSprite(i));
        pm->_PriceOnShop.push_back(kPrices[static_cast<size_t>(i)]);
    }
}

// Lays out the rows with their empty slots and gives each BlockScript the templates to fill them
// with. No block is made here. The templates must be registered first.
void MakeRows() {
    for (int r = 0; r < kRows; ++r) {
        GameObject* row = GameObject::Create("Row" + std::to_string(r));
        row->setTag("BlockSpwan");
        // The first row is at z 8 and the others follow every 6 units: 14, 20, 26, 32 and 38.
        row->transform()->setPosition(Vector3(0, kPlayY, kFirstRowZ + r * kRowSpacing));
        auto* trigger = row->AddComponent<BoxCollider>();
        trigger->setIsTrigger(true);
        // A thin strip over all five slots: 5 * 1.2 = 6.0 wide and 0.2 along the run. It belongs
        // to the row itself, so the row can be noticed by the recycler even when its slots are
        // empty.
        trigger->setSize(Vector3(kSlots * kSlotSpacing, 0.5f, 0.2f));
        auto* bs = row->AddComponent<BlockScript>();
        for (int k = 0; k < kSlots; ++k) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(k), row->transform());
            // Centres the slots on the row: with five of them k - 2 runs from -2 to 2, giving x =
            // -2.4, -1.2, 0, 1.2 and 2.4. Dividing by 2.0f rather than 2 keeps an even count
            // centred too, as four slots would need an offset of 1.5.
            slot->transform()->setLocalPosition(Vector3((k - (kSlots - 1) / 2.0f) * kSlotSpacing, 0, 0));
            bs->_SpwanPoint.push_back(slot);
        }
        bs->_NormalBlock_Prefab = Templates::Get(kNormalBlockTemplate);
        bs->_LineBlock_Prefab = Templates::Get(kLineBlockTemplate);
        bs->_CapBlock_Prefab = Templates::Get(kCapBlockTemplate);
    }
}

// The start menu's snake preview: head, three body balls and the tail, in the selected skin.
void MakePreview(Transform* menu, PlayerMovment* pm) {
    // Top to bottom, in canvas units. The steps are smaller than the balls, so neighbours overlap
    // and read as one body: the first two are 65 apart, while their half sizes add up to 43 + 36 =
    // 79.
    const float ys[5] = {240, 175, 120, 70, 28};
    const float sizes[5] = {86, 72, 72, 72, 56};
    for (int i = 0; i < 5; ++i) {
        const std::string name = i == 0   ? "_StartMenuHeadImage"
                                 : i == 4 ? "_StartMenuTailImage"
                                          : "_StartMenuBodyImage" + std::to_string(i - 1);
        // Skin 0 is only what the preview starts with. The images are kept in pm below so that
        // their sprites can be changed to the selected skin.
        Image* img = kit::Image(menu, {.name = name,
                                       .pos = {0, ys[i]},
                                       .size = {sizes[i], sizes[i]},
                                       .sprite = i == 0   ? HeadSprite(0)
                                                 : i == 4 ? TailSprite(0)
                                                          : BodySprite(0),
                                       .raycastTarget = false});
        // Index 0 is the head and 4 the tail, so the last branch sees 1 to 3 and fills body
        // entries 0 to 2. Another ball here needs a larger _StartMenuBodyImage as well.
        if (i == 0) pm->_StartMenuHeadImage = img;
        else if (i == 4) pm->_StartMenuTailImage = img;
        else pm->_StartMenuBodyImage[static_cast<size_t>(i - 1)] = img;
    }
}

// Builds the canvas from back to front. Siblings made later draw over earlier ones and get the
// pointer first, so the order is play area, score bar, start menu, revive offer, result and shop.
// The bar and the menu start active, the last three hidden. Needs s.pm and s.service, since the
// buttons are bound to them.
void MakeUi(Scene& s) {
    PlayerMovment* pm = s.pm;
    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();

    // The play area first, under every panel: pointer down and up steer.
    Image* area = kit::Image(c, {.name = "_OnMouseDown", .fill = true, .color = Color::clear(), .sprite = {}});
    // The image is fully transparent but covers the canvas and still takes the pointer, which
    // gives the trigger a surface to receive presses on.
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    // A binding is a target, a handler's name and an argument, with {} for none. The name is plain
    // text, so renaming a handler in the component is not caught by the compiler and has to be
    // repeated here.
    kit::Bind(trigger->On(EventTriggerType::PointerDown), {pm, "_OnMouseDown", {}});
    kit::Bind(trigger->On(EventTriggerType::PointerUp), {pm, "_MouseUp", {}});

    // In play.
    // The score and coins stand on a bar of their own: the rows come in from under it, so a block's
    // number never shows through the score.
    GameObject* hud = kit::Rect(c, {.name = "Gameplay1", .fill = true});
    // Lying above the play area, the bar would swallow presses made on it. With raycastTarget off
    // they pass through, so the player can steer from there too. Anchored to the top edge and
    // centred 70 below it, its height of 140 just reaches that edge.
    kit::Image(hud->transform(), {.name = "TopBar",
                                  .anchor = {0.5f, 1},
                                  .pos = {0, -70},
                                  .size = {720, 140},
                                  .color = Color(0.04f, 0.045f, 0.07f),
                                  .sprite = {},
                                  .raycastTarget = false})
        ->gameObject()
        ->AddComponent<AllowOverlap>();  // the rows come in from under it on purpose
    // And a floor band at the bottom edge: the rows the snake has passed leave under it, never cut.
    kit::Image(hud->transform(), {.name = "BottomBar",
                                  .anchor = {0.5f, 0},
                                  .pos = {0, 40},
                                  .size = {720, 80},
                                  .color = Color(0.04f, 0.045f, 0.07f),
                                  .sprite = {},
                                  .raycastTarget = false})
        ->gameObject()
        ->AddComponent<AllowOverlap>();
    // On a canvas 720 wide the score takes 240 to 480 and the coins beside it 20 to 230, which
    // leaves 10 units between the boxes. Widening either one makes them collide.
    pm->_ScoreText = kit::Label(
        hud->transform(),
        {.name = "_ScoreText", .anchor = {0.5f, 1}, .pos = {0, -70}, .size = {240, 110}, .text = "0", .fontSize = 84});
    // The score and the balance beside it each shrink to stay on their own part of the bar at every
    // value an int holds.
    pm->_ScoreText->resizeTextForBestFit = true;
    pm->_ScoreText->resizeTextMinSize = 36;
    Text* hudCoins = kit::Label(hud->transform(), {.name = "CoinText",
                                                   .anchor = {0, 1},
                                                   .pos = {125, -70},
                                                   .size = {210, 60},
                                                   .text = "金币 : 0",
                                                   .fontSize = 32,
                                                   .color = kit::colors::gold,
                                                   .align = TextAnchor::MiddleLeft});
    hudCoins->resizeTextForBestFit = true;
    hudCoins->resizeTextMinSize = 18;
    // The same list later gets the balance labels of the menu, the result panel and the shop, so
    // one pass over it can update all four. The revive offer's balance is kept apart, in
    // showRelifeCoin.
    pm->_CoinText.push_back(hudCoins);

    // Start menu.
    GameObject* menu = kit::Rect(c, {.name = "MainMenu", .fill = true});
    Transform* m = menu->transform();
    // Opaque and full size, so neither the run nor the score bar shows behind the menu. It also
    // takes the pointer, which keeps a press beside a button from reaching the play area.
    kit::Image(m, {.name = "Backdrop", .fill = true, .color = Color(0.05f, 0.06f, 0.1f, 1.0f), .sprite = {}});
    Line(m, "Title", {0, 440}, "贪吃蛇方块", 84, {640, 120}, kit::colors::gold);
    MakePreview(m, pm);
    pm->_CoinText.push_back(kit::Label(m, {.name = "CoinText",
                                           .pos = {0, -60},
                                           .size = {400, 60},
                                           .text = "金币 : 0",
                                           .fontSize = 38,
                                           .color = kit::colors::gold}));
    Text* tip = Line(m, "Tip", {0, -140}, "拖动屏幕左右移动", 34, {420, 60});
    tip->gameObject()->AddComponent<ColorC>();
    kit::Button(m, {.name = "_StartGame",
                    .pos = {0, -270},
                    .size = {380, 120},
                    .label = "开始游戏",
                    .color = kit::colors::accept,
                    .onClick = {pm, "_StartGame", {}}});
    kit::Button(m, {.name = "OpenShop",
                    .pos = {0, -420},
                    .size = {380, 100},
                    .label = "皮肤商店",
                    .onClick = {pm, "OpenShop", {}}});
    kit::Button(m, {.name = "Back",
                    .pos = {0, -550},
                    .size = {300, 90},
                    .label = "返回",
                    .color = Color(0.32f, 0.35f, 0.45f),
                    .onClick = {pm, "Back", {}}});
    pm->_StartMainMenu = menu;

    // Revive offer.
    GameObject* relife = kit::Rect(c, {.name = "Relife", .fill = true, .active = false});
    Transform* r = relife->transform();
    // Dims the game and, by covering the whole canvas, stops presses from steering or reaching the
    // panels below while the offer is open.
    kit::Image(r, {.name = "Backdrop", .fill = true, .color = kit::colors::dim, .sprite = {}});
    // With its centre at 20 and a height of 840 the panel runs from 440 down to -400. The title at
    // 360 and the hints at -340 both fall inside.
    kit::Image(r, {.name = "Panel", .pos = {0, 20}, .size = {600, 840}, .color = kPanel, .sprite = kit::kRounded});
    Line(r, "Title", {0, 360}, "继续游戏?", 56);
    pm->showRelifeScore = Line(r, "showRelifeScore", {0, 270}, "0", 72);
    pm->showRelifeHighScore = Line(r, "showRelifeHighScore", {0, 190}, "", 34);
    // The countdown ring is three discs stacked in this order: a faint full one, the gold one that
    // is filled in part, and a smaller one in the panel's colour. The sizes 220 and 170 leave a
    // ring (220 - 170) / 2 = 25 wide.
    kit::Image(r, {.name = "TimerBack",
                   .pos = {0, 30},
                   .size = {220, 220},
                   .color = Color(1, 1, 1, 0.15f),
                   .sprite = kit::kCircle,
                   .raycastTarget = false});
    pm->adTimerImage = kit::Image(r, {.name = "adTimerImage",
                                      .pos = {0, 30},
                                      .size = {220, 220},
                                      .color = kit::colors::gold,
                                      .sprite = kit::kCircle,
                                      .raycastTarget = false});
    // A radial fill shows the disc as a sector, and the hole over its middle turns that sector
    // into an arc.
    pm->adTimerImage->type = ImageType::Filled;
    pm->adTimerImage->fillMethod = FillMethod::Radial360;
    pm->adTimerImage->fillOrigin = 2;
    // It passes for a hole only because it has the panel's own opaque colour, so the two must
    // change together.
    kit::Image(r, {.name = "TimerHole",
                   .pos = {0, 30},
                   .size = {170, 170},
                   .color = kPanel,
                   .sprite = kit::kCircle,
                   .raycastTarget = false});
    // Added after the hole, which would otherwise cover it.
    pm->timeOutText = Line(r, "timeOutText", {0, 30}, "5", 80, {160, 120});
    // Paying with coins: the balance the tap reads, a coin on the button and the price.
    GameObject* balance = kit::Rect(r, {.name = "Balance", .pos = {0, -140}, .size = {420, 60}});
    // The caption is aligned right and ends at -5, while the amount is aligned left and starts at
    // 5. The amount therefore grows away from the caption, and its label holds the digits alone.
    kit::Label(balance->transform(), {.name = "CoinLabel",
                                      .pos = {-105, 0},
                                      .size = {200, 60},
                                      .text = "金币 :",
                                      .fontSize = 34,
                                      .color = kit::colors::gold,
                                      .align = TextAnchor::MiddleRight});
    pm->showRelifeCoin = kit::Label(balance->transform(), {.name = "showRelifeCoin",
                                                           .pos = {105, 0},
                                                           .size = {200, 60},
                                                           .text = "0",
                                                           .fontSize = 34,
                                                           .color = kit::colors::gold,
                                                           .align = TextAnchor::MiddleLeft});
    // Starts in its coin form, with the first sprite of relifeBtnSprite below. White leaves the
    // sprite's own colours untinted.
    pm->RelifeBtn = kit::Button(r, {.name = "RelifeBtn",
                                    .pos = {0, -250},
                                    .size = {380, 120},
                                    .label = "复活",
                                    .labelColor = kit::colors::darkText,
                                    .color = Color::white(),
                                    .sprite = "snake-blocks/ui/coinbtn",
                                    .onClick = {pm, "SpendCoinOrWatchAdToContinue", {}}});
    // Entry 0 is paying with coins and entry 1 is the video. relifeWayParts uses the same order,
    // so one index picks both the button's sprite and the parts that go with it.
    pm->relifeBtnSprite = {"snake-blocks/ui/coinbtn", "snake-blocks/ui/videobtn"};
    GameObject* videoIcon = kit::IconOnButton(pm->RelifeBtn.get(), kit::IconKind::Video);
    // The coin icon copies the place and size that IconOnButton gave the video icon, so the video
    // icon has to be made first. Switching between the two then moves nothing on the button.
    auto* iconRect = static_cast<RectTransform*>(videoIcon->transform());
    GameObject* coinIcon =
        kit::Icon(pm->RelifeBtn->transform(),
                  {.kind = kit::IconKind::Coin, .pos = iconRect->anchoredPosition(), .size = iconRect->sizeDelta()});
    const Color hint(0.8f, 0.82f, 0.88f);
    // Both hints share one place, as only one way is offered at a time. The 200 is plain text, so
    // a change of the price has to be made here too.
    Text* coinHint = Line(r, "CoinHint", {0, -340}, "花200金币复活一次", 28, {520, 50}, hint);
    Text* videoHint = Line(r, "VideoHint", {0, -340}, "看完视频免费复活一次", 28, {520, 50}, hint);
    pm->relifeWayParts = {std::vector<Ref<GameObject>>{balance, coinIcon, coinHint->gameObject()},
                          std::vector<Ref<GameObject>>{videoIcon, videoHint->gameObject()}};
    // Hides the parts of entry 1, which matches the coin sprite the button starts with. The parts
    // of entry 0 stay on.
    videoIcon->SetActive(false);
    videoHint->gameObject()->SetActive(false);
    pm->_Relife = relife;

    // Result.
    GameObject* over = kit::Rect(c, {.name = "GameOver", .fill = true, .active = false});
    Transform* o = over->transform();
    kit::Image(o, {.name = "Backdrop", .fill = true, .color = kit::colors::dim, .sprite = {}});
    // Tall enough that the reward row sits inside it, clear of the rounded corners.
    kit::Image(o, {.name = "Panel", .pos = {0, 30}, .size = {620, 960}, .color = kPanel, .sprite = kit::kRounded});
    Line(o, "Title", {0, 440}, "游戏结束", 56);
    pm->_ScoreTextOnOver = Line(o, "_ScoreTextOnOver", {0, 330}, "0", 110, {400, 140});
    pm->_HighScoreTextOver = Line(o, "_HighScoreTextOver", {0, 220}, "", 36);
    pm->_GetCoin = Line(o, "_GetCoin", {0, 155}, "", 36, {640, 70}, kit::colors::gold);
    pm->RankText = Line(o, "RankText", {0, 90}, "", 34);
    pm->_CoinText.push_back(kit::Label(o, {.name = "CoinText",
                                           .pos = {0, 30},
                                           .size = {400, 60},
                                           .text = "金币 : 0",
                                           .fontSize = 32,
                                           .color = kit::colors::gold}));
    kit::Button(o, {.name = "BackToMap",
                    .pos = {0, -80},
                    .size = {400, 110},
                    .label = "再玩一次",
                    .color = kit::colors::accept,
                    .onClick = {pm, "BackToMap", {}}});
    kit::Button(o, {.name = "Back",
                    .pos = {0, -210},
                    .size = {400, 100},
                    .label = "返回大厅",
                    .color = Color(0.32f, 0.35f, 0.45f),
                    .onClick = {pm, "Back", {}}});
    // Uses the same target, handler and argument as the shop's video button and promises the same
    // 500 coins, so the two should be changed together. At -345 with a height of 90 the row ends
    // at -390, and the panel ends at 30 - 480 = -450.
    pm->VideoBtn = kit::Button(o, {.name = "VideoBtn",
                                   .pos = {-140, -345},
                                   .size = {260, 90},
                                   .label = "视频 +500金币",
                                   .fontSize = 28,
                                   .color = kit::colors::accept,
                                   .onClick = {s.service, "CallVideo", 9}});
    pm->CommentBtn = kit::Button(o, {.name = "CommentBtn",
                                     .pos = {140, -345},
                                     .size = {260, 90},
                                     .label = "好评 +5000金币",
                                     .fontSize = 28,
                                     .onClick = {s.service, "CallComment", 1}});
    // Lays the two buttons out again when one of them is hidden. Their starting places already
    // agree with the gap: centres at -140 and 140 with a width of 260 leave edges at -10 and 10,
    // which is 20 apart.
    auto* rewards = over->AddComponent<ButtonRow>();
    rewards->gap = 20;
    for (Button* b : {pm->VideoBtn.get(), pm->CommentBtn.get()})
        rewards->items.emplace_back(static_cast<RectTransform*>(b->transform()));
    pm->_GameOver = over;

    // Skin shop.
    GameObject* shop = kit::Rect(c, {.name = "Shop", .fill = true, .active = false});
    Transform* sh = shop->transform();
    kit::Image(sh, {.name = "Backdrop", .fill = true, .color = Color(0.05f, 0.06f, 0.1f), .sprite = {}});
    Line(sh, "Title", {0, 540}, "皮肤商店", 60);
    pm->_CoinText.push_back(kit::Label(sh, {.name = "CoinText",
                                            .pos = {0, 460},
                                            .size = {400, 60},
                                            .text = "金币 : 0",
                                            .fontSize = 36,
                                            .color = kit::colors::gold}));
    for (int i = 0; i < kSkinCount; ++i) {
        // The rows start at 340 and step down by 135, which leaves 15 between cards 120 high. The
        // sixth is at -335 and ends at -395, above the buttons, whose top is at -470. A seventh
        // would be centred at -470 and run into them, so more skins need a new layout.
        const float y = 340 - i * 135.0f;
        GameObject* row = kit::Rect(sh, {.name = "Skin" + std::to_string(i), .pos = {0, y}, .size = {640, 120}});
        Transform* rt = row->transform();
        kit::Image(rt, {.name = "Card",
                        .fill = true,
                        .color = Color(1, 1, 1, 0.08f),
                        .sprite = kit::kRounded,
                        .raycastTarget = false});
        // Tail, body, head: the later images draw on top, so the head covers the front of the
        // body. The body spans -248 to -192 and the head -305 to -239, an overlap of 9.
        kit::Image(
            rt, {.name = "Tail", .pos = {-170, 0}, .size = {44, 44}, .sprite = TailSprite(i), .raycastTarget = false});
        kit::Image(
            rt, {.name = "Body", .pos = {-220, 0}, .size = {56, 56}, .sprite = BodySprite(i), .raycastTarget = false});
        kit::Image(
            rt, {.name = "Head", .pos = {-272, 0}, .size = {66, 66}, .sprite = HeadSprite(i), .raycastTarget = false});
        // Lies in the same place as the select button made next, so only one of them should show
        // for a skin. The argument i tells the handler which skin was tapped.
        Button* buy = kit::Button(rt, {.name = "_BuyBtm",
                                       .pos = {170, 0},
                                       .size = {240, 90},
                                       .label = std::to_string(kPrices[static_cast<size_t>(i)]) + " 金币",
                                       .labelColor = kit::colors::darkText,
                                       .color = kit::colors::gold,
                                       .onClick = {pm, "_BuyThis", i}});
        Button* sel = kit::Button(rt, {.name = "_SelectedBtm",
                                       .pos = {170, 0},
                                       .size = {240, 90},
                                       .label = "选择",
                                       .onClick = {pm, "_SelectedPicture", i}});
        // Pushed once per skin in the loop's order, so entry i belongs to the same skin as entry i
        // of the price and texture lists.
        pm->_BuyBtm.push_back(buy->gameObject());
        pm->_SelectedBtm.push_back(sel->gameObject());
    }
    GameObject* video = kit::Button(sh, {.name = "ShopVideoBtn",
                                         .pos = {-160, -520},
                                         .size = {280, 100},
                                         .label = "视频 +500金币",
                                         .fontSize = 30,
                                         .color = kit::colors::accept,
                                         .onClick = {s.service, "CallVideo", 9}})
                            ->gameObject();
    Button* exit = kit::Button(sh, {.name = "ExitShop",
                                    .pos = {160, -520},
                                    .size = {280, 100},
                                    .label = "关闭",
                                    .color = Color(0.32f, 0.35f, 0.45f),
                                    .onClick = {pm, "ExitShop", {}}});
    // Without the video button the close button stands alone in the middle.
    auto* shopRow = shop->AddComponent<ButtonRow>();
    // Equal to the space the buttons start with: the video button ends at -160 + 140 = -20 and the
    // close button begins at 160 - 140 = 20.
    shopRow->gap = 40;
    for (GameObject* b : {video, exit->gameObject()})
        shopRow->items.emplace_back(static_cast<RectTransform*>(b->transform()));
    // A child of the shop, so closing the shop hides it as well. It is made last to lie over the
    // rows and buttons, and its full-size backdrop keeps them from being tapped during the
    // question.
    GameObject* confirm = kit::Rect(sh, {.name = "_BuyPanel", .fill = true, .active = false});
    kit::Image(confirm->transform(), {.name = "Backdrop", .fill = true, .color = kit::colors::dim, .sprite = {}});
    Line(confirm->transform(), "Text", {0, 60}, "确认购买?", 48);
    // The handler gets no skin, so it depends on what the earlier _BuyThis call was given.
    kit::Button(confirm->transform(),
                {.name = "_ConfirmBuy", .pos = {0, -80}, .label = "购买", .onClick = {pm, "_ConfirmBuy", {}}});
    pm->Shop = shop;
    pm->ShopVideoBtn = video;
    pm->_BuyPanel = confirm;
}

}  // namespace

// The order matters: the snake needs the camera's component, and the canvas needs both the snake's
// and the camera's. The rows depend on neither. The local Scene goes away at the end, while the
// objects it points to stay in the scene.
void BuildSnake() {
    Scene s;
    MakeCamera(s);
    MakeSnake(s);
    MakeRows();
    MakeUi(s);
}

}  // namespace snake_blocks::content
