// The scene "Ball": the walled field, the pointer with its resting ball, the managers, the sound board,
// the skin carousel behind its own camera, and the screens under "GUIs".
#include <string>
#include <tuple>
#include <vector>

#include "content/ball-shooter/BallContent.h"
#include "content/ball-shooter/BallTransitions.h"
#include "content/kit/Kit.h"
#include "games/ball-shooter/Arrow.h"
#include "games/ball-shooter/AvailableBallsText.h"
#include "games/ball-shooter/BBackManager.h"
#include "games/ball-shooter/BColorsManager.h"
#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BGameBounds.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BGameOverBound.h"
#include "games/ball-shooter/BGameOverGUI.h"
#include "games/ball-shooter/BInGameGUI.h"
#include "games/ball-shooter/BMainMenuGUI.h"
#include "games/ball-shooter/BPauseGUI.h"
#include "games/ball-shooter/BScrollHandler.h"
#include "games/ball-shooter/BShareManager.h"
#include "games/ball-shooter/BShopCamera.h"
#include "games/ball-shooter/BShopGUI.h"
#include "games/ball-shooter/BShopHandler.h"
#include "games/ball-shooter/BShopItem.h"
#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/BallCollisionListener.h"
#include "games/ball-shooter/BallSprite.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/BottomBound.h"
#include "games/ball-shooter/CentredPair.h"
#include "games/ball-shooter/Character.h"
#include "games/ball-shooter/CoinText.h"
#include "games/ball-shooter/DragHandler.h"
#include "games/ball-shooter/GUICanvas.h"
#include "games/ball-shooter/GraphicEffectsContainer.h"
#include "games/ball-shooter/HelpLine.h"
#include "games/ball-shooter/HighScoreText.h"
#include "games/ball-shooter/MainBall.h"
#include "games/ball-shooter/OneMoreChanceGUI.h"
#include "games/ball-shooter/Pointer.h"
#include "games/ball-shooter/RateManager.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsGenerator.h"
#include "games/ball-shooter/RowsManager.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/ScoreText.h"
#include "games/ball-shooter/ShootHandler.h"
#include "games/ball-shooter/ShopBallsContainer.h"
#include "games/ball-shooter/SoundsManager.h"
#include "games/ball-shooter/StuckFixer.h"
#include "games/ball-shooter/TouchPoint.h"
#include "games/ball-shooter/TutorialGUI.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutCheck.h"
#include "shell/Service.h"

namespace ball_shooter::content {

using namespace platform;

namespace {

const Color kBoard = Color::FromRGBA8(24, 26, 38);
const Color kWall = Color::FromRGBA8(70, 78, 110);
const Color kPanel = Color(0.08f, 0.09f, 0.14f, 1.0f);  // opaque: the bricks must not show through its texts
const Color kButton = Color::FromRGBA8(255, 140, 66);
const Color kButtonDark = Color::FromRGBA8(70, 90, 130);
const Color kVideo = Color::FromRGBA8(40, 140, 80);
const Color kBar = Color(0.06f, 0.07f, 0.11f, 1);
// In canvas units of a 720 by 1280 screen. The bar's picture and the top edge of the menu's
// backdrop derive from it; the shop's top band repeats it as plain numbers, so a change here has
// to reach that band too.
constexpr float kBarHeight = 190;                                    // the in-game bar across the screen's top
// Shared by the pause button and the menu's cover over it, so that the two cannot drift apart.
// Centred at x 290 and 110 wide, the button runs from 235 to 345, inside the right edge at 360 and
// clear of the points column, which ends at 210.
const Vector2 kPauseButtonPos{290, -70}, kPauseButtonSize{110, 90};  // from the screen's top

// Walls and balls share this material. Without friction a glancing hit keeps its speed along the
// wall, and with a bounciness of 1 the speed into the wall comes back whole, so a volley does not
// slow down as it bounces.
const PhysicsMaterial2D kBouncy{.friction = 0, .bounciness = 1};

// The scene's field sprites share one scale of orders: the launcher's dome at -1, walls at 0, the
// line, help line and touch marker at 1, balls at 5, arrow and count plate at 6, the count at 7.
// Pick a new picture's order against these. The colour tints the sprite, so white shows it
// unchanged.
SpriteRenderer* Picture(GameObject* go, const std::string& sprite, Color color, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// Builds a solid block from its centre and full size. The collider is one unit square and is
// stretched by the same scale as the picture, so the ball bounces off what the player sees. The
// size is a local scale and holds in world units only while the parent stays unscaled.
GameObject* Wall(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(Vector3(at.x, at.y, 0));
    go->transform()->setLocalScale(Vector3(size.x, size.y, 1));
    Picture(go, "ball-shooter/square", kWall, 0);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->setSize(Vector2(1, 1));
    box->setSharedMaterial(kBouncy);
    return go;
}

// The source becomes a child of the given transform and stays silent until some code plays it. The
// clip is given by name, so the name has to match a registered one.
AudioSource* Sound(Transform* parent, const std::string& name, const std::string& clip) {
    return kit::Source(parent, {.name = name, .clip = clip, .volume = 1, .loop = false, .playOnAwake = false});
}

// One entry of the carousel. The name also completes the name of the skin's sprite, so it must be
// unique in the list.
struct Skin {
    const char* name;
    Color color;
    int price;
};
// The skins are created in this order. A price of 0 is also what marks a skin as unlocked from the
// start, which makes White the one skin that needs no purchase.
const std::vector<Skin> kSkins = {
    {"White", Color::white(), 0},
    {"Ruby", Color::FromRGBA8(235, 80, 80), 5},
    {"Lime", Color::FromRGBA8(120, 220, 90), 10},
    {"Ocean", Color::FromRGBA8(70, 150, 255), 20},
    {"Sun", Color::FromRGBA8(255, 200, 60), 35},
    {"Violet", Color::FromRGBA8(175, 100, 240), 50},
    {"Coral", Color::FromRGBA8(255, 130, 170), 80},
};

// Creates the object active and applies the flag afterwards. The callers here pass true, fill the
// screen and hide it at the end where needed, so that components and children are added to an
// active object. A kit rect carries a RectTransform, which is what makes the cast valid.
RectTransform* MakeScreen(Transform* parent, const std::string& name, bool active) {
    GameObject* go = kit::Rect(parent, {.name = name, .fill = true, .active = true});
    go->SetActive(active);
    return static_cast<RectTransform*>(go->transform());
}

Text* Caption(Transform* parent, const std::string& name, Vector2 pos, const std::string& text, int size) {
    return kit::Label(parent, {.name = name, .pos = pos, .size = {360, 60}, .text = text, .fontSize = size});
}

}  // namespace

// Builds the whole scene in one pass, and the order matters. The camera's service comes first
// because managers and screens store it, the walls come before the row generator, and links from
// the managers to buttons and screens are filled in only once those exist, the last of them at the
// very end. Buttons find their handlers by method name, so renaming a handler means changing the
// string here as well.
void BuildBall() {
    // Camera and bridge.
    Camera* cam = kit::Camera({.background = kBoard, .size = kCameraSize});
    // One service component serves several users: the game manager, the revive panel, the
    // game-over screen and the shop's video button all hold this pointer.
    auto* service = cam->gameObject()->AddComponent<shell::Service>();

    // Managers.
    GameObject* managers = GameObject::Create("GameManager");
    auto* gm = managers->AddComponent<BGameManager>();
    gm->hideHelpLineAfterXScore = 10;
    // Despite its name the field holds the service, not the Camera; the game-over screen has a
    // field of the same name and use.
    gm->maincamera = service;
    auto* scores = managers->AddComponent<ScoreHandler>();
    (void)scores;
    // Added now but wired last: its screen pointers are filled at the end of the function, once
    // the screens exist.
    auto* gui = managers->AddComponent<BGUIManager>();
    auto* colors = managers->AddComponent<BColorsManager>();
    colors->brickColorOnMaxLife = Color::FromRGBA8(255, 96, 110);
    colors->brickColorOnMinLife = Color::FromRGBA8(90, 200, 255);
    managers->AddComponent<StuckFixer>();
    managers->AddComponent<BBackManager>();
    managers->AddComponent<BShareManager>();
    managers->AddComponent<RateManager>()->androidAppStoreUrl = "https://example.com/rate/ball-shooter";

    auto* sounds = GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
    Transform* st = sounds->transform();
    sounds->bounceAudio = Sound(st, "bounceAudio", "ball-shooter/bounce");
    sounds->brickHitAudio = Sound(st, "brickHitAudio", "ball-shooter/brickhit");
    sounds->buttonAudio = Sound(st, "buttonAudio", "ball-shooter/button");
    sounds->coinAudio = Sound(st, "coinAudio", "ball-shooter/coin");
    sounds->gameOverAudio = Sound(st, "gameOverAudio", "ball-shooter/gameover");
    sounds->laserAudio = Sound(st, "laserAudio", "ball-shooter/laser");
    sounds->plusOneAudio = Sound(st, "plusOneAudio", "ball-shooter/plusone");
    sounds->startGameAudio = Sound(st, "startGameAudio", "ball-shooter/start");

    // The field: walls under "GameBounds" (registered before the generator reads them).
    GameObject* bounds = GameObject::Create("GameBounds");
    bounds->setTag("GameBounds");
    auto* gb = bounds->AddComponent<BGameBounds>();
    const float wall = 0.5f;
    // A wall is placed by its centre, so each is pushed outwards by half its thickness to put the
    // inner face exactly on the board's edge: for the floor, -6.2 - 0.25 = -6.45. The length of 9
    // is the 8 units between the sides plus 0.5 for each side wall, which closes the corners.
    gb->bottomBound = Wall(bounds->transform(), "BottomBound", {0, kInnerBottom - wall / 2}, {9, wall});
    // Only the floor carries this component, which is how a landing ball can be told from one
    // hitting another wall.
    gb->bottomBound->AddComponent<BottomBound>();
    gb->uppderBound = Wall(bounds->transform(), "UpperBound", {0, kInnerTop + wall / 2}, {9, wall});
    // midY is (5.6 - 6.2) / 2 = -0.3 and height is 11.8 + 1 = 12.8, so the side walls run from
    // -6.7 to 6.1, level with the outer faces of floor and ceiling. Both walls that meet at a
    // corner cover it, leaving no gap for a ball.
    float midY = (kInnerTop + kInnerBottom) / 2, height = kInnerTop - kInnerBottom + 2 * wall;
    gb->rightBound = Wall(bounds->transform(), "RightBound", {kInnerRight + wall / 2, midY}, {wall, height});
    gb->leftBound = Wall(bounds->transform(), "LeftBound", {kInnerLeft - wall / 2, midY}, {wall, height});

    GameObject* line = GameObject::Create("GameOverBound");
    // The line that ends the game when bricks reach it. At -4.95 it lies above the pointer at
    // -5.8, so a shot crosses it on the way up and again on the way home.
    line->transform()->setPosition(Vector3(0, kLineY, 0));
    line->transform()->setLocalScale(Vector3(kInnerRight - kInnerLeft, 0.06f, 1));
    Picture(line, "ball-shooter/square", Color(0.9f, 0.3f, 0.3f, 0.6f), 1);
    auto* lineBox = line->AddComponent<BoxCollider2D>();
    lineBox->setSize(Vector2(1, 1));
    // A trigger reports what touches it without pushing back. As a solid box the line would bounce
    // a shot straight back at the launcher.
    lineBox->setIsTrigger(true);
    line->AddComponent<BGameOverBound>();

    GameObject::Create("RowsGenerator")->AddComponent<RowsGenerator>();
    GameObject::Create("RowsManager")->AddComponent<RowsManager>();
    GameObject::Create("BallsContainer")->AddComponent<BallsContainer>();
    GameObject::Create("GraphicEffectsContainer")->AddComponent<GraphicEffectsContainer>();
    GameObject::Create("DragHandler")->AddComponent<DragHandler>();
    GameObject::Create("ShootHandler")->AddComponent<ShootHandler>();

    // The pointer: arrow, help line, the resting ball and the template every shot copies.
    GameObject* pointer = GameObject::Create("Pointer");
    // This is 0.4 above the floor's inner face. The arrow, help line and ball are children, so
    // moving or turning the pointer carries them along.
    pointer->transform()->setPosition(Vector3(0, kPointerY, 0));
    pointer->AddComponent<Pointer>();
    GameObject* arrow = GameObject::Create("Arrow", pointer->transform());
    // Offset from the pointer's origin, so that a turn of the pointer swings the arrow on an arc
    // of radius 0.75 instead of spinning it in place.
    arrow->transform()->setLocalPosition(Vector3(0, 0.75f, 0));
    arrow->transform()->setLocalScale(Vector3(0.35f, 0.45f, 1));
    Picture(arrow, "ball-shooter/arrow", Color(1, 1, 1, 0.9f), 6);
    arrow->AddComponent<Arrow>();
    GameObject* help = GameObject::Create("HelpLine", pointer->transform());
    GameObject* helpSprite = GameObject::Create("Line", help->transform());
    // The strip's centre is raised by half its length of 0.4, which puts its lower end on the
    // parent's origin. Scaling HelpLine therefore stretches the strip away from the pointer;
    // centred, it would grow backwards as well.
    helpSprite->transform()->setLocalPosition(Vector3(0, 0.2f, 0));
    helpSprite->transform()->setLocalScale(Vector3(0.004f, 0.4f, 1));
    Picture(helpSprite, "ball-shooter/square", Color(1, 1, 1, 0.55f), 1);
    help->AddComponent<HelpLine>();

    GameObject* mainBall = GameObject::Create("MainBall", pointer->transform());
    mainBall->AddComponent<MainBall>();
    // The tag is on the object with the body, the physics layer on the collider child below. Code
    // that starts from the collider holds the untagged child and reaches the tag through its
    // parent or the body.
    GameObject* ball = GameObject::Create("Ball", mainBall->transform());
    ball->setTag("Ball");
    auto* body = ball->AddComponent<Rigidbody2D>();
    // Without gravity a ball flies straight between bounces. Shots are copies of this object, so
    // the settings made here carry over to the volley.
    body->setGravityScale(0);
    body->setMass(0.5f);  // the launch force makes 16 units a second: a ball trapped above the bricks is done sooner
    body->setFreezeRotation(true);
    // Sweeps the ball along its path instead of testing only where each step ends. At 16 units a
    // second and, say, 50 steps a second it moves 0.32 a step, more than its own width of 0.3, and
    // could otherwise skip past a corner or a thin collider.
    body->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // The resting ball takes no part in the physics: it neither moves nor collides under the
    // pointer. A copy starts out the same way and has to be switched on to fly.
    body->setSimulated(false);
    // The child has no body of its own, so its circle belongs to the ball's body above and moves
    // with it.
    GameObject* ballCollider = GameObject::Create("Collider", ball->transform());
    ballCollider->setLayer(kBallLayer);
    auto* circle = ballCollider->AddComponent<CircleCollider2D>();
    circle->setRadius(0.15f);
    circle->setSharedMaterial(kBouncy);
    ballCollider->AddComponent<BallCollisionListener>();
    GameObject* ballSprite = GameObject::Create("Sprite", ball->transform());
    // Twice the collider's radius of 0.15, so that a circle one unit across is drawn as wide as
    // what collides. Change the two together.
    ballSprite->transform()->setLocalScale(Vector3(0.3f, 0.3f, 1));
    Picture(ballSprite, "ball-shooter/circle", Color::white(), 5);
    ballSprite->AddComponent<BallSprite>();
    // Added after the children, so that the collider and the sprite are already in place when this
    // component starts.
    ball->AddComponent<Ball>();

    // The launcher's base: a dome on the floor under the resting ball, its lower half behind the
    // bottom wall (drawn under it), following the pointer; the ball count stands beside it.
    GameObject* figure = GameObject::Create("Character");
    figure->transform()->setPosition(Vector3(0, kInnerBottom, 0));
    GameObject* dome = GameObject::Create("Body", figure->transform());
    // A circle 0.8 across centred at -6.2 tops out at -5.8, the height of the resting ball's
    // centre, so the ball looks seated in it. The cup, 0.4 above the figure's origin, is centred
    // on that same height.
    dome->transform()->setLocalScale(Vector3(0.8f, 0.8f, 1));
    Picture(dome, "ball-shooter/circle", Color::FromRGBA8(255, 170, 80), -1);
    GameObject* cup = GameObject::Create("Cup", figure->transform());
    cup->transform()->setLocalPosition(Vector3(0, 0.4f, 0));
    cup->transform()->setLocalScale(Vector3(0.52f, 0.16f, 1));
    Picture(cup, "ball-shooter/circle", Color::FromRGBA8(190, 110, 40), -1);
    auto* character = figure->AddComponent<Character>();
    character->mainBall = mainBall;
    GameObject* ballsText = GameObject::Create("AvailableBallsText", figure->transform());
    // Close beside the resting ball. Its size comes half from the scale: the fold and unfold run at a
    // fixed rate in scale units, so at half scale the count is back to full size 1.25 s after the last
    // ball, not 2.5 s (the next volley was often shot while it still stood small).
    ballsText->transform()->setLocalPosition(Vector3(0.5f, 0.7f, -0.1f));
    ballsText->transform()->setLocalScale(Vector3(0.5f, 0.5f, 1));
    auto* ballsMesh = ballsText->AddComponent<TextMesh>();
    ballsMesh->fontSize = 36;
    ballsMesh->characterSize = 0.2f;
    // Anchored at its left edge, the count grows to the right, away from the ball, as it gains
    // digits.
    ballsMesh->anchor = TextAnchor::MiddleLeft;
    ballsMesh->color = Color::white();
    ballsMesh->sortingOrder = 7;
    ballsMesh->text = "x1";
    auto* ballsCount = ballsText->AddComponent<AvailableBallsText>();
    // A plate of the board's colour under the count and over the balls: a ball flying home passes
    // behind the count instead of under its white glyphs. The count fits it to itself.
    GameObject* ballsPlate = GameObject::Create("CountPlate", figure->transform());
    // The depth lies between the count at -0.1 and the balls at 0, in line with the orders 7, 6
    // and 5. The plate is a sibling of the count, not a child, so the count's folding scale does
    // not pass down to it.
    ballsPlate->transform()->setLocalPosition(Vector3(0, 0.7f, -0.05f));
    ballsCount->plate = Picture(ballsPlate, "ball-shooter/square", kBoard, 6);

    GameObject* touch = GameObject::Create("TouchPoint");
    touch->transform()->setPosition(Vector3(0, 0, -1));
    touch->transform()->setLocalScale(Vector3(0.6f, 0.6f, 1));
    // Under the bricks, so the marker of a press near one never lies over its life.
    Picture(touch, "ball-shooter/ring", Color(1, 1, 1, 0.7f), 1);
    touch->AddComponent<TouchPoint>();

    // The skin carousel, far from the field, seen by the shop camera only while the shop is open.
    GameObject* shopRoot = GameObject::Create("ShopRoot");
    // A thousand units to the side puts the carousel well outside the main camera's view and out
    // of reach of the balls.
    shopRoot->transform()->setPosition(Vector3(1000, 0, 0));
    GameObject* shopCamObject = GameObject::Create("ShopCamera", shopRoot->transform());
    shopCamObject->transform()->setLocalPosition(Vector3(0, 0, -10));
    auto* shopCam = shopCamObject->AddComponent<Camera>();
    shopCam->orthographic = true;
    // Half the height of the view: this camera shows 6 units against 16 for the field, so the same
    // small ball comes out more than twice as large.
    shopCam->orthographicSize = 3;
    // A higher depth draws later, over the main camera's picture, and the solid clear wipes the
    // board out before the skins are drawn.
    shopCam->depth = 1;
    shopCam->clearFlags = CameraClearFlags::SolidColor;
    // Light enough behind a locked (black) skin, dark enough behind the white one: 3:1 or more for both.
    shopCam->backgroundColor = Color::FromRGBA8(92, 102, 140);
    // The mask has one bit for each layer: 1 << 12 = 4096 lets layer 12 alone through. An object
    // left on another layer stays invisible in the shop, even right in front of this camera.
    shopCam->cullingMask = 1 << kSkinLayer;
    // Off until the shop opens, or it would paint over the game from the first frame.
    shopCam->setEnabled(false);
    auto* shopCamera = shopCamObject->AddComponent<BShopCamera>();
    shopCamera->currentCamera = shopCam;
    GameObject* skins = GameObject::Create("ShopBallsContainer", shopRoot->transform());
    // The tile and its frame below repeat this height of 0.4 and have to move with it.
    skins->transform()->setLocalPosition(Vector3(0, 0.4f, 0));
    skins->AddComponent<ShopBallsContainer>();
    for (const Skin& s : kSkins) {
        // The skin's colour is baked into a sprite of its own while the renderer's tint stays
        // white. That leaves the tint free to black out a locked skin without losing the colour.
        kit::Shape(
            {.name = std::string("ball-shooter/skin/") + s.name, .shape = SpriteShape::Circle, .color = s.color});
        GameObject* skin = GameObject::Create(s.name, skins->transform());
        skin->transform()->setLocalScale(Vector3(0.3f, 0.3f, 1));
        auto* sr = Picture(skin, std::string("ball-shooter/skin/") + s.name, Color::white(), 5);
        auto* item = skin->AddComponent<BShopItem>();
        item->price = s.price;
        item->sprite = sr;
        item->unlockedByDefault = s.price == 0;
        skin->AddComponent<BallSprite>();
    }
    // The centred skin, enlarged, sits on a framed tile of its own that either silhouette stands out on.
    for (auto [name, side, color, order] : {std::tuple{"SkinTileFrame", 1.36f, Color::FromRGBA8(200, 208, 232), 3},
                                            std::tuple{"SkinTile", 1.24f, Color::FromRGBA8(120, 126, 146), 4}}) {
        // The frame's side of 1.36 exceeds the tile's 1.24 by 0.12, which leaves a rim of 0.06 all
        // round. Orders 3 and 4 put the frame under the tile and both under the skins at 5. They
        // hang from the shop root, not from the skins' container, so they stay put when the
        // container moves.
        kit::WorldSprite(shopRoot->transform(), {.name = name,
                                                 .pos = {0, 0.4f, 0},
                                                 .scale = {side, side, 1},
                                                 .color = color,
                                                 .sprite = kit::kRounded,
                                                 .order = order})
            ->setLayer(kSkinLayer);
    }
    GameObject* shopObject = GameObject::Create("BShopHandler");
    auto* shop = shopObject->AddComponent<BShopHandler>();
    shop->shopCamera = shopCamera;
    auto* scroll = shopObject->AddComponent<BScrollHandler>();
    // Starts disabled, so that drags meant for aiming are not read as swipes through the skins.
    // The shop handler keeps a pointer to it to switch it on.
    scroll->setEnabled(false);
    shop->scrollHandler = scroll;

    // Screens.
    GameObject* guis = kit::Canvas(nullptr, {.name = "GUIs", .sortingOrder = 1});
    Transform* g = guis->transform();

    // The in-game bar: hits, best hits, points, pause.
    RectTransform* hud = MakeScreen(g, "InGameGUI", true);
    auto* inGame = hud->gameObject()->AddComponent<BInGameGUI>();
    // Hung from the middle of the screen's top edge, with its centre half the bar's height, 95,
    // below it. It ignores raycasts, so the picture does not swallow a press on the bar.
    kit::Image(hud, {.name = "Bar",
                     .anchor = {0.5f, 1},
                     .pos = {0, -kBarHeight / 2},
                     .size = {720, kBarHeight},
                     .color = kBar,
                     .raycastTarget = false});
    Caption(hud, "ScoreCaption", {-250, 600}, "击中", 26);
    // The three numbers stand at -250, -60 and 130 and are 160 wide, so their boxes end at -170,
    // 20 and 210 with 30 between one and the next. The height of 545 is the bar's own middle, 640
    // - 95.
    Text* scoreText = kit::Label(
        hud, {.name = "ScoreText", .pos = {-250, 545}, .size = {160, 60}, .text = "0", .fontSize = 46, .bold = true});
    scoreText->gameObject()->AddComponent<ScoreText>();
    Caption(hud, "HighScoreCaption", {-60, 600}, "最佳", 26);
    Text* best = kit::Label(
        hud,
        {.name = "HighScoreText", .pos = {-60, 545}, .size = {160, 60}, .text = "0", .fontSize = 46, .bold = true});
    best->gameObject()->AddComponent<HighScoreText>();
    Caption(hud, "CoinCaption", {130, 600}, "积分", 26);
    Text* coin = kit::Label(hud, {.name = "CoinText",
                                  .pos = {130, 545},
                                  .size = {160, 60},
                                  .text = "0",
                                  .fontSize = 46,
                                  .color = kit::colors::gold,
                                  .bold = true});
    coin->gameObject()->AddComponent<CoinText>();
    // Stored numbers can run to ten digits: each column's number shrinks to its own box.
    for (Text* number : {scoreText, best, coin}) {
        // Ten digits in a box of 160 leave 16 units for each, less than bold type at 46 takes, so
        // without the fit they would spill towards the next column. The shrinking stops at the
        // minimum size of 16.
        number->resizeTextForBestFit = true;
        number->resizeTextMinSize = 16;
    }
    kit::Button(hud, {.name = "OnPauseButtonClick",
                      .anchor = {0.5f, 1},
                      .pos = kPauseButtonPos,
                      .size = kPauseButtonSize,
                      .label = "暂停",
                      .color = kButtonDark,
                      .onClick = {inGame, "OnPauseButtonClick"}});

    // Main menu.
    RectTransform* menu = MakeScreen(g, "MainMenuGUI", true);
    auto* mainMenu = menu->gameObject()->AddComponent<BMainMenuGUI>();
    menu->gameObject()->AddComponent<GUICanvas>();
    // Opaque over the board (one left from the last game would show its lives through it), but not
    // over the in-game bar, whose best hits and points belong on the menu too. The bar's pause
    // button alone is covered: it has nothing to pause here.
    kit::Image(menu, {.name = "Backdrop",
                      .fill = true,
                      .fillMax = {1, 1 - kBarHeight / 1280},
                      .color = Color(0.04f, 0.05f, 0.08f, 1.0f)});
    // Ten units larger than the button on each side, 130 by 110 over 110 by 90, and in the bar's
    // own colour, so the button vanishes into the bar. Left as a raycast target, it also takes the
    // taps. The marker component declares the overlap as intended.
    kit::Image(menu, {.name = "PauseCover",
                      .anchor = {0.5f, 1},
                      .pos = kPauseButtonPos,
                      .size = kPauseButtonSize + Vector2(20, 20),
                      .color = kBar})
        ->gameObject()
        ->AddComponent<AllowOverlap>();
    Text* title = kit::Label(
        menu,
        {.name = "Title", .pos = {0, 330}, .size = {640, 140}, .text = "弹球打砖块", .fontSize = 84, .bold = true});
    // The menu arrives in steps: title at once, play at 0.1, shop and rating at 0.2, hint and home
    // button at 0.3. Buttons side by side share a delay, so that a row appears as one.
    GrowIn(Element(title->gameObject()));
    Text* hint = kit::Label(
        menu, {.name = "Hint", .pos = {0, 200}, .size = {640, 60}, .text = "向下拖动瞄准，松手发射", .fontSize = 34});
    Fade(Element(hint->gameObject(), {.delay = 0.3f}));
    Button* play = kit::Button(menu, {.name = "OnPlayButtonClick",
                                      .pos = {0, 0},
                                      .size = {360, 130},
                                      .label = "开始",
                                      .fontSize = 56,
                                      .labelColor = kit::colors::darkText,
                                      .bold = true,
                                      .color = kButton,
                                      .onClick = {mainMenu, "OnPlayButtonClick"}});
    GUIElement* playEl = Element(play->gameObject(), {.delay = 0.1f});
    GrowIn(playEl);
    Button* shopBtn = kit::Button(menu, {.name = "OnShopButtonClick",
                                         .pos = {-150, -190},
                                         .size = {260, 110},
                                         .label = "皮肤商店",
                                         .color = kButtonDark,
                                         .onClick = {mainMenu, "OnShopButtonClick"}});
    GrowIn(Element(shopBtn->gameObject(), {.delay = 0.2f}));
    Button* rate = kit::Button(menu, {.name = "OnRateButtonClick",
                                      .pos = {150, -190},
                                      .size = {260, 110},
                                      .label = "评分",
                                      .color = kButtonDark,
                                      .onClick = {mainMenu, "OnRateButtonClick"}});
    GrowIn(Element(rate->gameObject(), {.delay = 0.2f}));
    // The button needs the component itself as its target; it was added to the managers object
    // near the top of this function.
    auto* back = managers->GetComponent<BBackManager>();
    Button* home = kit::Button(menu, {.name = "OnBackBtnClick",
                                      .pos = {0, -360},
                                      .size = {300, 100},
                                      .label = "返回大厅",
                                      .color = Color::FromRGBA8(110, 110, 130),
                                      .onClick = {back, "OnBackBtnClick"}});
    GrowIn(Element(home->gameObject(), {.delay = 0.3f}));

    // Pause and tutorial: both stop game time and carry the sound toggle.
    auto soundScreen = [&](RectTransform* screen, auto* comp, const std::string& heading, const std::string& body) {
        // The component's type is left generic, so it works for both screens as long as each
        // offers soundButton, the two image names and handlers with exactly the three names used
        // below, the home one with a small first letter.
        kit::Image(screen, {.name = "Backdrop", .fill = true, .color = Color(0, 0, 0, 0.7f)});
        // No entrance here: these screens stop game time, in which the kit's effects run.
        // Without a body the panel closes up, the buttons right under the title.
        const float height = body.empty() ? 560 : 720, top = height / 2;
        // The layout follows the panel's height. Without a body: height 560, top 280, first button
        // at 280 - 220 = 60, then -70 and -190, leaving 40 under the last. With a body: height
        // 720, top 360, title at 280, buttons at -40, -170 and -290, leaving 20.
        kit::Image(screen,
                   {.name = "Panel", .pos = {0, 0}, .size = {600, height}, .color = kPanel, .sprite = kit::kRounded});
        kit::Label(
            screen,
            {.name = "Title", .pos = {0, top - 80}, .size = {520, 90}, .text = heading, .fontSize = 58, .bold = true});
        if (!body.empty())
            kit::Label(screen, {.name = "Body", .pos = {0, 120}, .size = {520, 200}, .text = body, .fontSize = 32});
        const float first = body.empty() ? top - 220 : -40;
        kit::Button(screen, {.name = "OnCloseButtonClick",
                             .pos = {0, first},
                             .size = {360, 110},
                             .label = "继续",
                             .labelColor = kit::colors::darkText,
                             .color = kButton,
                             .onClick = {comp, "OnCloseButtonClick"}});
        kit::Button(screen, {.name = "onHomeButtonClick",
                             .pos = {0, first - 130},
                             .size = {360, 110},
                             .label = "主菜单",
                             .color = kButtonDark,
                             .onClick = {comp, "onHomeButtonClick"}});
        // The button is made with the sound-on picture whatever the current setting is; the
        // component gets the button and both picture names so that it can swap them.
        Button* sound = kit::Button(screen, {.name = "soundButton",
                                             .pos = {0, first - 250},
                                             .size = {100, 100},
                                             .label = "♪",
                                             .fontSize = 44,
                                             .color = Color::white(),
                                             .sprite = "ball-shooter/ui/sound-on",
                                             .onClick = {comp, "OnSoundButtonClick"}});
        comp->soundButton = sound;
        comp->soundEnabledImage = "ball-shooter/ui/sound-on";
        comp->soundDisabledImage = "ball-shooter/ui/sound-off";
    };
    RectTransform* pauseScreen = MakeScreen(g, "PauseGUI", true);
    auto* pause = pauseScreen->gameObject()->AddComponent<BPauseGUI>();
    soundScreen(pauseScreen, pause, "暂停", "");
    pauseScreen->gameObject()->SetActive(false);
    RectTransform* tutorialScreen = MakeScreen(g, "TutorialGUI", true);
    auto* tutorial = tutorialScreen->gameObject()->AddComponent<TutorialGUI>();
    soundScreen(tutorialScreen, tutorial, "玩法",
                "按住屏幕向下拖动瞄准，\n松手发射一排小球。\n砖块上的数字为剩余次数，\n砖块到达底线则游戏结束。");
    tutorialScreen->gameObject()->SetActive(false);
    // A second handler on the play button, beside the menu's own. It is bound here because the
    // tutorial did not exist yet when the button was made.
    kit::Bind(play->onClick, {tutorial, "ShowIfNeverAppeared"});

    // The revive panel.
    RectTransform* revive = MakeScreen(g, "OneMoreChanceGUI", true);
    auto* chance = revive->gameObject()->AddComponent<OneMoreChanceGUI>();
    chance->service = service;
    revive->gameObject()->AddComponent<GUICanvas>();
    kit::Image(revive, {.name = "Backdrop", .fill = true, .color = Color(0, 0, 0, 0.7f)});
    Image* rpanel = kit::Image(
        revive, {.name = "Panel", .pos = {0, 0}, .size = {600, 540}, .color = kPanel, .sprite = kit::kRounded});
    // The panel's texts grow in with it: left at full size over a panel still growing, they would
    // stand over the board's lives for a few frames.
    const GrowDef panelGrowth{.velocity = 8, .overshoot = 0.08f};
    GrowIn(Element(rpanel->gameObject()), panelGrowth);
    Text* rtitle = kit::Label(
        revive,
        {.name = "Title", .pos = {0, 175}, .size = {520, 90}, .text = "再来一次？", .fontSize = 58, .bold = true});
    GrowIn(Element(rtitle->gameObject()), panelGrowth);
    // Neither revive takes coins (the video pays, or it is free), so the balance stays out of sight:
    // shown beside the revive, it would read as its price.
    kit::Label(revive, {.name = "CoinCaption",
                        .pos = {-90, 130},
                        .size = {200, 60},
                        .text = "金币",
                        .fontSize = 34,
                        .color = kit::colors::gold,
                        .active = false});
    // Hidden, yet still created and handed over, so that the panel's code has a label to write the
    // balance to.
    chance->cointCount = kit::Label(revive, {.name = "cointCount",
                                             .pos = {80, 130},
                                             .size = {200, 60},
                                             .text = "0",
                                             .fontSize = 40,
                                             .color = kit::colors::gold,
                                             .align = TextAnchor::MiddleLeft,
                                             .bold = true,
                                             .active = false});
    // The two revive buttons share one place and size because they are alternatives: the game
    // manager receives both objects below and can leave just one showing. With both active, the
    // free revive, made later, would cover the video one.
    Button* videoRelife = kit::Button(revive, {.name = "VideoRelife",
                                               .pos = {0, 20},
                                               .size = {400, 120},
                                               .label = "看视频复活",
                                               .color = kVideo,
                                               .onClick = {chance, "OnVideioRelifeButtonClick"}});
    Button* coinRelife = kit::Button(revive, {.name = "CoinRelife",
                                              .pos = {0, 20},
                                              .size = {400, 120},
                                              .label = "免费复活",
                                              .labelColor = kit::colors::darkText,
                                              .color = kButton,
                                              .onClick = {chance, "OnCoinRelifeButtonClick"}});
    Beat(Element(videoRelife->gameObject(), {.delay = 0.2f}));
    Beat(Element(coinRelife->gameObject(), {.delay = 0.2f}));
    kit::Button(revive, {.name = "OnGameOverButtonClick",
                         .pos = {0, -150},
                         .size = {400, 110},
                         .label = "放弃",
                         .color = kButtonDark,
                         .onClick = {chance, "OnGameOverButtonClick"}});
    gm->VideoRelife = videoRelife->gameObject();
    gm->CoinRelife = coinRelife->gameObject();
    revive->gameObject()->SetActive(false);

    // The game-over screen.
    RectTransform* over = MakeScreen(g, "GameOverGUI", true);
    auto* overGui = over->gameObject()->AddComponent<BGameOverGUI>();
    overGui->maincamera = service;
    over->gameObject()->AddComponent<GUICanvas>();
    Image* overBack = kit::Image(over, {.name = "Backdrop", .fill = true, .color = Color(0.04f, 0.05f, 0.08f, 1.0f)});
    Fade(Element(overBack->gameObject()));
    Text* overTitle = kit::Label(
        over, {.name = "Title", .pos = {0, 380}, .size = {600, 110}, .text = "游戏结束", .fontSize = 76, .bold = true});
    GrowIn(Element(overTitle->gameObject()));
    // The captions grow in with their numbers: standing at once, they would lie over the board's
    // lives in the frames before the backdrop's fade begins.
    GrowIn(Element(Caption(over, "ScoreCaption", {-150, 260}, "本局击中", 32)->gameObject(), {.delay = 0.1f}));
    overGui->scoreText = kit::Label(
        over, {.name = "scoreText", .pos = {-150, 190}, .size = {280, 90}, .text = "0", .fontSize = 70, .bold = true});
    // The same delay as its caption, 0.1, so that the two grow as one; the best score follows at
    // 0.15, again together with its caption.
    GrowIn(Element(overGui->scoreText->gameObject(), {.delay = 0.1f}));
    GrowIn(Element(Caption(over, "HighScoreCaption", {150, 260}, "最佳击中", 32)->gameObject(), {.delay = 0.15f}));
    overGui->highScoreText = kit::Label(over, {.name = "highScoreText",
                                               .pos = {150, 190},
                                               .size = {280, 90},
                                               .text = "0",
                                               .fontSize = 70,
                                               .color = kit::colors::gold,
                                               .bold = true});
    GrowIn(Element(overGui->highScoreText->gameObject(), {.delay = 0.15f}));
    Button* again = kit::Button(over, {.name = "OnPlayButtonClick",
                                       .pos = {0, 40},
                                       .size = {400, 120},
                                       .label = "再玩一次",
                                       .fontSize = 46,
                                       .labelColor = kit::colors::darkText,
                                       .color = kButton,
                                       .onClick = {overGui, "OnPlayButtonClick"}});
    GrowIn(Element(again->gameObject(), {.delay = 0.2f}));
    Button* reload = kit::Button(over, {.name = "OnReturnMenuGui",
                                        .pos = {-150, -110},
                                        .size = {260, 100},
                                        .label = "重新载入",
                                        .color = kButtonDark,
                                        .onClick = {overGui, "OnReturnMenuGui"}});
    GrowIn(Element(reload->gameObject(), {.delay = 0.25f}));
    Button* toShop = kit::Button(over, {.name = "OnBallShopClick",
                                        .pos = {150, -110},
                                        .size = {260, 100},
                                        .label = "皮肤商店",
                                        .color = kButtonDark,
                                        .onClick = {overGui, "OnBallShopClick"}});
    GrowIn(Element(toShop->gameObject(), {.delay = 0.25f}));
    // The amounts on this button and the next are text only and nothing here pays them, so labels
    // and rewards have to be kept in step by hand.
    Button* video = kit::Button(over, {.name = "video",
                                       .pos = {-150, -250},
                                       .size = {260, 100},
                                       .label = "看视频 +500金币",
                                       .fontSize = 28,
                                       .color = kVideo,
                                       .onClick = {overGui, "OnVideoBtnClick"}});
    GrowIn(Element(video->gameObject(), {.delay = 0.3f}));
    Button* comment = kit::Button(over, {.name = "comment",
                                         .pos = {150, -250},
                                         .size = {260, 100},
                                         .label = "好评 +5000金币",
                                         .fontSize = 28,
                                         .color = Color::FromRGBA8(90, 120, 210),
                                         .onClick = {overGui, "OnCommentBtnClick"}});
    GrowIn(Element(comment->gameObject(), {.delay = 0.3f}));
    gm->video = video->gameObject();
    gm->comment = comment->gameObject();
    // The switches hide some of the row: what shows stands centred.
    auto* overRow = over->gameObject()->AddComponent<ButtonRow>();
    overRow->items = {video->transform()->asRect(), comment->transform()->asRect()};
    // Matches the places set by hand: 260 wide at -150 and 150, the buttons end at -20 and start
    // at 20, a gap of 40. With both showing the row looks as built; one alone moves to the middle.
    overRow->gap = 40;
    over->gameObject()->SetActive(false);

    // The shop screen over the carousel.
    RectTransform* shopScreen = MakeScreen(g, "ShopGUI", true);
    auto* shopGui = shopScreen->gameObject()->AddComponent<BShopGUI>();
    shopScreen->gameObject()->AddComponent<GUICanvas>();
    // The carousel is drawn by the shop camera behind this screen, so the backdrop stays clear; it still
    // takes every tap, and a band hides the in-game bar: the shop is left only by its own buttons.
    kit::Image(shopScreen, {.name = "Backdrop", .fill = true, .color = Color(0, 0, 0, 0)});
    // The centre of -95 and the height of 190 are kBarHeight's values written out. Made after the
    // bar, the band is drawn over it, and as a raycast target it takes the taps that would reach
    // the pause button.
    kit::Image(shopScreen, {.name = "TopBand",
                            .anchor = {0.5f, 1},
                            .pos = {0, -95},
                            .size = {720, 190},
                            .color = Color::FromRGBA8(60, 66, 96)})
        ->gameObject()
        ->AddComponent<AllowOverlap>();  // it covers the in-game bar on purpose
    // Caption and number centred together under the title, whatever the number's width.
    auto* coinPair = shopScreen->gameObject()->AddComponent<CentredPair>();
    // The x values are only starting places: CentredPair holds both texts and sets them around the
    // middle, so a wide balance shifts the caption to the left instead of making the pair
    // lopsided.
    coinPair->first = Caption(shopScreen, "CoinCaption", {-80, 545}, "积分", 34);
    coinPair->second = kit::Label(shopScreen, {.name = "CoinText",
                                               .pos = {80, 545},
                                               .size = {200, 60},
                                               .text = "0",
                                               .fontSize = 46,
                                               .color = kit::colors::gold,
                                               .bold = true});
    coinPair->second->gameObject()->AddComponent<CoinText>();
    Text* shopTitle = kit::Label(
        shopScreen,
        {.name = "Title", .pos = {0, 380}, .size = {600, 100}, .text = "皮肤商店", .fontSize = 64, .bold = true});
    GrowIn(Element(shopTitle->gameObject()));
    kit::Label(shopScreen,
               {.name = "SwipeHint", .pos = {0, 300}, .size = {600, 50}, .text = "左右滑动挑选", .fontSize = 30});
    // The price on a dark plate, where the warning colour of a price above the balance reads as well as
    // the gold of one within it.
    kit::Image(shopScreen, {.name = "PricePlate",
                            .pos = {0, -215},
                            .size = {440, 150},
                            .color = Color::FromRGBA8(34, 38, 58),
                            .sprite = kit::kRounded,
                            .raycastTarget = false});
    // The plate spans -290 to -140. The price line at -180 takes -210 to -150 and the note at -250
    // takes -275 to -225, so both stay on it with 15 between them.
    auto* pricePair = shopScreen->gameObject()->AddComponent<CentredPair>();
    pricePair->first = Caption(shopScreen, "PriceCaption", {-90, -180}, "价格", 34);
    shopGui->selectedItemPriceText = kit::Label(shopScreen, {.name = "selectedItemPriceText",
                                                             .pos = {70, -180},
                                                             .size = {200, 60},
                                                             .text = "0",
                                                             .fontSize = 44,
                                                             .color = kit::colors::gold,
                                                             .bold = true});
    pricePair->second = shopGui->selectedItemPriceText;
    shopGui->priceShortColor = Color::FromRGBA8(255, 110, 100);
    shopGui->priceNoteText = kit::Label(shopScreen, {.name = "priceNoteText",
                                                     .pos = {0, -250},
                                                     .size = {420, 50},
                                                     .text = "",
                                                     .fontSize = 30,
                                                     .color = Color::FromRGBA8(200, 208, 232)});
    // The shortfall note holds two stored-size numbers: it shrinks to stay on the plate.
    shopGui->priceNoteText->resizeTextForBestFit = true;
    shopGui->priceNoteText->resizeTextMinSize = 18;
    Button* unlock = kit::Button(shopScreen, {.name = "unlockButton",
                                              .pos = {0, -370},
                                              .size = {360, 120},
                                              .label = "解锁",
                                              .fontSize = 48,
                                              .labelColor = kit::colors::darkText,
                                              .color = kButton,
                                              .onClick = {shopGui, "onUnlockButtonClick"}});
    // In the same place as the unlock button, since a skin is either still to be bought or ready
    // for use; the shop screen gets both objects and can show the one that applies.
    Button* use = kit::Button(shopScreen, {.name = "playButton",
                                           .pos = {0, -370},
                                           .size = {360, 120},
                                           .label = "使用",
                                           .fontSize = 48,
                                           .color = kit::colors::accept,
                                           .onClick = {shopGui, "onPlayButtonClick"}});
    // Unlike its neighbours, this button does not go through the shop screen: it calls the service
    // directly and passes 14 as the argument.
    Button* shopVideo = kit::Button(shopScreen, {.name = "ShopVideoBtn",
                                                 .pos = {-170, -510},
                                                 .size = {300, 100},
                                                 .label = "看视频 +2积分",
                                                 .fontSize = 30,
                                                 .color = kVideo,
                                                 .onClick = {service, "CallVideo", 14}});
    Button* shopBack = kit::Button(shopScreen, {.name = "OnBackButtonClick",
                                                .pos = {170, -510},
                                                .size = {300, 100},
                                                .label = "返回",
                                                .color = kButtonDark,
                                                .onClick = {shopGui, "OnBackButtonClick"}});
    shopGui->unlockButton = unlock->gameObject();
    shopGui->playButton = use->gameObject();
    shopGui->ShopVideoBtn = shopVideo->gameObject();
    // Without the video button the back button stands alone in its row: in the middle of it.
    auto* shopRow = shopScreen->gameObject()->AddComponent<ButtonRow>();
    shopRow->items = {shopVideo->transform()->asRect(), shopBack->transform()->asRect()};
    shopRow->gap = 40;
    // Closes the last open link of the shop: the handler was made along with the carousel, before
    // this screen existed.
    shop->shopGUI = shopGui;
    // With this, the in-game bar and the main menu are the only screens left active, so the scene
    // opens on the menu.
    shopScreen->gameObject()->SetActive(false);

    // The manager gets direct pointers, which reach the hidden screens too, where a search among
    // active objects would miss them. A new screen that the manager is to switch needs its own
    // line here.
    gui->mainMenuGUI = mainMenu;
    gui->pauseGUI = pause;
    gui->tutorialGUI = tutorial;
    gui->oneMoreChanceGUI = chance;
    gui->gameOverGUI = overGui;
    gui->shopGUI = shopGui;
}

}  // namespace ball_shooter::content
