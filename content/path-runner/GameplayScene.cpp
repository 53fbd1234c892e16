// The scene "Gameplay": the first tile and the ball, the camera with the recycling trigger behind it,
// the manager, and the screens (start, in-game, revive, game over, reward popup).
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/CameraController.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/PlayerController.h"
#include "games/path-runner/RewardedCoinsController.h"
#include "games/path-runner/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/LayerMask.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Service.h"

namespace path_runner::content {

using namespace platform;

namespace {

const Color kSky = Color(0.93f, 0.95f, 0.98f);

// The argument's type picks the overload: 0.0f is passed on as a float and 3 as an int. A plain
// 0.0 would not compile, because a double converts equally well to either.
kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }
kit::Call On(Behaviour* target, const char* method, float arg) { return kit::Call{target, method, arg}; }
kit::Call On(Behaviour* target, const char* method, int arg) { return kit::Call{target, method, arg}; }

// Both axes move together from one value to the other, and Z has no track, so it keeps its value.
// Equal ends make a clip that holds still: from 1 to 1 keeps the scale at 1. The last key sits at
// 0.2, the clip's length; change the two together.
std::shared_ptr<AnimClip> ScaleClip(const std::string& name, float from, float to) {
    return kit::Anim(name, 0.2f,
                     {kit::Track("", AnimProperty::LocalScaleX, {{0, from}, {0.2f, to}}),
                      kit::Track("", AnimProperty::LocalScaleY, {{0, from}, {0.2f, to}})});
}

// A button group that grows in with its "show" state and shrinks away with its "hide" state.
Animator* GroupAnimator(GameObject* group, const std::string& show, const std::string& hide, bool shown) {
    // Each call builds a controller of its own, because the state names and the resting scale
    // differ from group to group.
    auto c = std::make_shared<AnimatorController>();
    c->name = "path-runner/" + group->name();
    // The resting state holds the group at its starting scale, 1 when shown and 0 when not. As the
    // default state it keeps the group from growing or shrinking until another state is played.
    c->states.push_back({"rest", ScaleClip("rest", shown ? 1.0f : 0.0f, shown ? 1.0f : 0.0f), false, 1});
    // The keys are absolute and start at 0, so playing this on a group that is already open makes
    // it vanish and grow in again instead of staying as it is. The hide clip likewise starts from
    // full size.
    c->states.push_back({show, ScaleClip(show, 0, 1), false, 1});
    c->states.push_back({hide, ScaleClip(hide, 1, 0), false, 1});
    c->defaultState = "rest";
    // The scale is also written directly, so the group already has the right size before the
    // animator has applied its first clip. Hidden here means scale 0, not inactive: the object
    // stays on, and its animator can still play the show state.
    group->transform()->setLocalScale(Vector3(shown ? 1.0f : 0.0f, shown ? 1.0f : 0.0f, 1));
    auto* anim = group->AddComponent<Animator>();
    anim->setController(c);
    return anim;
}

}  // namespace

// Builds the world first, then the manager, then the screens. The UIManager is created ahead of
// the buttons that call it and gets its references at the end, once the widgets exist.
void BuildGameplay() {
    AddManagers();

    // Tilted 25 degrees down from height 6, the view's centre line meets y = 0 after 6 / tan 25,
    // about 12.9 units. From z = -10 that is near z = 2.9, just beyond the ball at the origin.
    Camera* cam = kit::Camera(
        {.background = kSky, .orthographic = false, .fieldOfView = 60, .position = {0, 6, -10}, .euler = {25, 0, 0}});
    GameObject* camGo = cam->gameObject();
    // The pointer is not kept here; the last statement of this function fetches the component
    // again to bind the second video button.
    camGo->AddComponent<shell::Service>();
    auto* camControl = camGo->AddComponent<CameraController>();

    // Passed tiles, coins and obstacles touch this and go back to their pools.
    GameObject* respawn = GameObject::Create("Respawn", camGo->transform());
    // As a child of the camera the wall travels with it, and it shares the camera's tilt. In the
    // starting pose its plane therefore slopes backwards on the way down and crosses the tile
    // height of y = -2 at about z = -14.8, nearly five units behind the camera.
    respawn->setTag("Respawn");
    respawn->transform()->setLocalPosition(Vector3(0, 0, -1));
    // Kinematic, so gravity and collisions cannot pull the wall away from the camera that carries
    // it.
    respawn->AddComponent<Rigidbody>()->setIsKinematic(true);
    auto* wall = respawn->AddComponent<BoxCollider>();
    // The wall reaches 40 units to each side and 15 up and down along its tilted axis. Its lower
    // edge starts near y = -7, well below the tiles.
    wall->setSize(Vector3(80, 30, 0.5f));
    // A trigger reports the touch without blocking, so the wall does not push whatever it meets.
    wall->setIsTrigger(true);

    // The first tile comes from the same template the manager receives as groundPrefab, so it
    // matches the tiles made from that prefab. Its height of -2 is repeated in the ball's position
    // below.
    GameObject* first = Instantiate(Templates::Get(kGroundTemplate), Vector3(0, -2, 0), Quat::identity);
    first->setName("firstGround");

    // The ball rests on the first tile; on "Ignore Raycast", so its own landing ray misses it.
    GameObject* ball = GameObject::Create("Ball");
    ball->setTag("Player");
    ball->setLayer(LayerMask::NameToLayer("Ignore Raycast"));
    // Tile centre, plus half the tile's height, plus the ball's radius puts the ball exactly on
    // the surface. With a tile height of 1 the centre would be at -2 + 0.5 + 0.5 = -1. A change to
    // the tile's -2 or to the collider radius of 0.5 has to be repeated here.
    ball->transform()->setPosition(Vector3(0, -2 + kTileHeight * 0.5f + 0.5f, 0));
    ball->AddComponent<MeshFilter>()->setPrimitive(PrimitiveMesh::Sphere);
    auto* ballLook = ball->AddComponent<MeshRenderer>();
    // The material is shared, so changing its properties through this renderer would also recolour
    // other objects that use it.
    ballLook->setSharedMaterial(Material::Shared("path-runner/char-pearl"));
    ball->AddComponent<SphereCollider>()->setRadius(0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    // Gravity and contacts do not move a kinematic body, so the ball stays at rest until a script
    // moves it or switches this off. The frozen rotation keeps it from rolling even if it later
    // becomes dynamic.
    body->setIsKinematic(true);
    body->setFreezeRotation(true);
    auto* player = ball->AddComponent<PlayerController>();
    player->limitTop = 1.2f;
    player->playerExplodePrefab = Templates::Get(kPlayerExplodeTemplate);

    // The manager gets references to objects already built above, namely the camera controller and
    // the first tile, so it has to come after them. The other fields are templates to copy from,
    // not objects in the scene.
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager1>();
    gm->groundColors = {Color(0.35f, 0.78f, 0.86f), Color(0.98f, 0.55f, 0.45f), Color(0.55f, 0.80f, 0.40f),
                        Color(0.72f, 0.55f, 0.92f), Color(0.98f, 0.78f, 0.30f)};
    gm->camControl = camControl;
    gm->groundPrefab = Templates::Get(kGroundTemplate);
    gm->firstGround = first;
    gm->fadingGroundPrefab = Templates::Get(kFadingTemplate);
    gm->coinPrefab = Templates::Get(kCoinTemplate);
    gm->obstaclePrefab = Templates::Get(kObstacleTemplate);
    gm->coinExplodePrefab = Templates::Get(kCoinExplodeTemplate);

    // ---- screens ----
    Transform* c = kit::Canvas(nullptr)->transform();
    // The component sits on the canvas object itself, so it stays active while the screens below
    // it are switched on and off. It is added before the buttons because their click calls need
    // its pointer.
    auto* ui = c->gameObject()->AddComponent<UIManager>();

    // The in-game panel and GameOverUI are not created with active = false, unlike the revive
    // screen and the reward popup. Which of them the player sees is then up to the UIManager,
    // which receives all four.
    GameObject* play = kit::Rect(c, {.name = "gameplayUI", .fill = true});
    Transform* p = play->transform();
    Text* score = kit::Label(p, {.name = "scoreTxt",
                                 .anchor = {0.5f, 1},
                                 .pos = {0, -170},
                                 .size = {400, 150},
                                 .text = "0",
                                 .fontSize = 110,
                                 .color = kit::colors::darkText,
                                 .bold = true});
    kit::Label(p, {.name = "BestCaption",
                   .anchor = {0, 1},
                   .pos = {130, -60},
                   .size = {200, 50},
                   .text = "最高分",
                   .fontSize = 30,
                   .color = kit::colors::darkText});
    // The box spans 32.5 to 237.5 from the left edge: 205 wide around 135.
    Text* best = kit::Label(p, {.name = "bestScoreTxt",
                                .anchor = {0, 1},
                                .pos = {135, -110},
                                .size = {205, 60},
                                .text = "0",
                                .fontSize = 44,
                                .color = kit::colors::darkText,
                                .bold = true});
    kit::Icon(
        p, {.name = "CoinIcon", .kind = kit::IconKind::Coin, .anchor = {1, 1}, .pos = {-245, -80}, .size = {52, 52}});
    // The box runs from -210 to -32 off the right edge, and the icon before it ends at -245 + 26 =
    // -219, which leaves a gap of 9.
    Text* coins = kit::Label(p, {.name = "coinsTxt",
                                 .anchor = {1, 1},
                                 .pos = {-121, -80},
                                 .size = {178, 60},
                                 .text = "0",
                                 .fontSize = 44,
                                 .color = kit::colors::darkText,
                                 .align = TextAnchor::MiddleLeft,
                                 .bold = true});
    // Stored counts can run to ten digits and a sign: they shrink in their boxes instead of off the screen.
    // The boxes leave the room bold glyphs take beyond what the fit measures.
    for (Text* number : {best, coins}) {
        // Fitting lets the digits shrink from 44 down to 22 and no further. The big running score
        // is not in this loop and keeps its fixed size.
        number->resizeTextForBestFit = true;
        number->resizeTextMinSize = 22;
    }

    GameObject* revive = kit::Rect(c, {.name = "reviveUI", .fill = true, .active = false});
    Transform* r = revive->transform();
    // Created before the rest of the screen, so the dimming lies behind the cover and the buttons.
    kit::Image(r, {.name = "Backdrop", .fill = true, .color = kit::colors::dim});
    Image* cover = kit::Image(r, {.name = "reviveCoverImg",
                                  .pos = {0, 120},
                                  .size = {260, 260},
                                  .color = kit::colors::gold,
                                  .sprite = kit::kCircle,
                                  .raycastTarget = false});
    // A filled image draws just the fraction of its sprite given by the fill amount. No amount is
    // set here; the UIManager gets the image as reviveCoverImg and can change it.
    cover->type = ImageType::Filled;
    kit::Button(r, {.name = "ReviveBtn",
                    .pos = {0, -120},
                    .size = {360, 110},
                    .label = "复活",
                    .color = kit::colors::accept,
                    .onClick = On(ui, "ReviveBtn")});
    kit::Button(r, {.name = "SkipReviveBtn",
                    .pos = {0, -260},
                    .size = {360, 100},
                    .label = "跳过",
                    .onClick = On(ui, "SkipReviveBtn")});

    // One panel serves as both start screen and game-over screen. RestartBtn and RunResult begin
    // inactive, the other widgets begin active, and the UIManager is given the separate objects so
    // that it can choose the set for each case.
    GameObject* over = kit::Rect(c, {.name = "GameOverUI", .fill = true});
    Transform* o = over->transform();
    // The start screen keeps the middle free: the resting ball, its tile and the path ahead show
    // between the title and play button above and the host's buttons below.
    Text* title = kit::Label(o, {.name = "gameName",
                                 .pos = {0, 565},
                                 .size = {340, 110},
                                 .text = "弹跳跑酷",
                                 .fontSize = 80,
                                 .color = Color(0.20f, 0.45f, 0.80f),
                                 .bold = true});
    Button* playBtn = kit::Button(o, {.name = "PlayBtn",
                                      .pos = {0, 420},
                                      .size = {340, 110},
                                      .label = "开始",
                                      .color = kit::colors::accept,
                                      .onClick = On(ui, "PlayBtn")});
    // Calls BackMainBtn, not BackBtn: that second name belongs to the button that closes the
    // settings group further down.
    Button* backBtn = kit::Button(o, {.name = "backBtn",
                                      .anchor = {0, 1},
                                      .pos = {100, -70},
                                      .size = {160, 90},
                                      .label = "返回",
                                      .onClick = On(ui, "BackMainBtn")});
    // The f suffix matters: it selects the float overload of On, so the call carries a float and
    // not an integer. The box covers y from 30 to 170, and the two buttons below follow at gaps of
    // 30.
    Button* restart = kit::Button(o, {.name = "RestartBtn",
                                      .pos = {0, 100},
                                      .size = {380, 140},
                                      .label = "再来一局",
                                      .color = kit::colors::accept,
                                      .onClick = On(ui, "RestartBtn", 0.0f),
                                      .active = false});
    Button* toStart = kit::Button(o, {.name = "backgamestartBtn",
                                      .pos = {0, -50},
                                      .size = {380, 100},
                                      .label = "回到开始",
                                      .onClick = On(ui, "BackgamestartBtn")});
    // Despite its name this button runs CharacterBtn, the same handler as the character button in
    // the services group, so a change to that handler affects both.
    Button* award = kit::Button(o, {.name = "buttonawardBtn",
                                    .pos = {0, -180},
                                    .size = {380, 100},
                                    .label = "角色商店",
                                    .color = Color(0.55f, 0.36f, 0.80f),
                                    .onClick = On(ui, "CharacterBtn")});
    // The UIManager receives this one as a Button, which lets it switch whether the button can be
    // pressed, and also receives the label inside it as rewardText.
    Button* daily = kit::Button(o, {.name = "dailyRewardBtn",
                                    .pos = {0, 280},
                                    .size = {380, 110},
                                    .label = "领取",
                                    .labelColor = kit::colors::darkText,
                                    .color = kit::colors::gold,
                                    .onClick = On(ui, "DailyRewardBtn")});
    // Counting down it cannot be pressed: greyed, but opaque, so the path does not show through the time.
    daily->colors.disabledColor = Color(0.78f, 0.78f, 0.78f, 1);
    // The caption sits on a pill of its own, readable over the path behind it.
    Image* pill = kit::Image(daily->transform(), {.name = "CaptionBack",
                                                  .pos = {0, 85},
                                                  .size = {220, 54},
                                                  .color = Color(1, 1, 1, 0.9f),
                                                  .sprite = kit::kRounded,
                                                  .raycastTarget = false});
    // Filling the pill gives the caption its 220 by 54 box. The pill's centre is 85 above the
    // button's; with half heights of 27 and 55 that leaves 3 units between them.
    kit::Label(pill->transform(),
               {.name = "Caption", .fill = true, .text = "免费金币", .fontSize = 32, .color = kit::colors::darkText});
    // One row under the ball's tile; the rating button in the middle stays centred when videos are off.
    Button* video = kit::Button(o, {.name = "VideoBtn",
                                    .pos = {-236, -430},
                                    .size = {224, 84},
                                    .label = "看视频 +500金币",
                                    .fontSize = 26,
                                    .color = kit::colors::warn,
                                    .onClick = {}});
    // The click is left empty here and bound in the last statement, to the service on the camera
    // instead of the UIManager. The three buttons of this row are 224 wide and 236 apart, which
    // leaves gaps of 12.
    Button* video1 = kit::Button(o, {.name = "VideoBtn1",
                                     .pos = {236, -430},
                                     .size = {224, 84},
                                     .label = "看视频 +30币",
                                     .fontSize = 26,
                                     .color = kit::colors::warn,
                                     .onClick = {}});
    // The UIManager gets this as a Button with no call bound to it, as it does VideoBtn.
    Button* comment = kit::Button(o, {.name = "CommentBtn",
                                      .pos = {0, -430},
                                      .size = {224, 84},
                                      .label = "好评 +5000金币",
                                      .fontSize = 26,
                                      .onClick = {}});

    // The run's result heads the game-over panel: the in-game panel with the score is hidden by then.
    Image* result = kit::Image(o, {.name = "RunResult",
                                   .anchor = {0.5f, 1},
                                   .pos = {0, -125},
                                   .size = {600, 190},
                                   .color = Color(1, 1, 1, 0.94f),
                                   .sprite = kit::kRounded,
                                   .raycastTarget = false,
                                   .active = false});
    // The panel holds two columns, centred at -150 and 150. Each is 260 wide, so they span -280 to
    // -20 and 20 to 280, inside the panel's half width of 300.
    Transform* rr = result->transform();
    kit::Label(rr, {.name = "ScoreCaption",
                    .pos = {-150, 55},
                    .size = {260, 50},
                    .text = "得分",
                    .fontSize = 32,
                    .color = kit::colors::darkText});
    Text* runScore = kit::Label(rr, {.name = "runScoreTxt",
                                     .pos = {-150, -25},
                                     .size = {260, 100},
                                     .text = "0",
                                     .fontSize = 84,
                                     .color = kit::colors::darkText,
                                     .bold = true});
    kit::Label(rr, {.name = "BestCaption",
                    .pos = {150, 55},
                    .size = {260, 50},
                    .text = "最高分",
                    .fontSize = 32,
                    .color = kit::colors::darkText});
    // Smaller than the run's own score, 60 against 84, so the fresh result stands out beside the
    // record.
    Text* runBest = kit::Label(rr, {.name = "runBestScoreTxt",
                                    .pos = {150, -25},
                                    .size = {260, 100},
                                    .text = "0",
                                    .fontSize = 60,
                                    .color = Color(0.20f, 0.45f, 0.80f),
                                    .bold = true});

    // Settings (sound) and services (share, rate, shop): one group shows while the other hides.
    kit::Button(o, {.name = "SettingBtn",
                    .pos = {-270, -560},
                    .size = {130, 100},
                    .label = "设置",
                    .color = Color(0.35f, 0.38f, 0.45f),
                    .onClick = On(ui, "SettingBtn")});
    // This group spans x from -90 to 210 and the services group from -120 to 300 on the same row,
    // so the two would overlap at full scale. SettingBtn ends at -205 and belongs to neither, so
    // it stays put while they scale.
    GameObject* settings = kit::Rect(o, {.name = "SettingGroup", .pos = {60, -560}, .size = {300, 100}});
    kit::Button(settings->transform(), {.name = "ToggleSound",
                                        .pos = {-75, 0},
                                        .size = {140, 100},
                                        .label = "音效",
                                        .onClick = On(ui, "ToggleSound")});
    // Runs the UIManager's BackBtn, which is separate from the BackMainBtn of the button in the
    // top left corner.
    kit::Button(settings->transform(), {.name = "BackBtn",
                                        .pos = {75, 0},
                                        .size = {140, 100},
                                        .label = "收起",
                                        .color = Color(0.35f, 0.38f, 0.45f),
                                        .onClick = On(ui, "BackBtn")});
    // The buttons are placed relative to the group's centre, so scaling the group moves and
    // shrinks them together as one block.
    GameObject* services = kit::Rect(o, {.name = "ServicesGroup", .pos = {90, -560}, .size = {420, 100}});
    kit::Button(
        services->transform(),
        {.name = "ShareBtn", .pos = {-140, 0}, .size = {130, 100}, .label = "分享", .onClick = On(ui, "ShareBtn")});
    kit::Button(
        services->transform(),
        {.name = "RateAppBtn", .pos = {0, 0}, .size = {130, 100}, .label = "评分", .onClick = On(ui, "RateAppBtn")});
    kit::Button(services->transform(), {.name = "CharacterBtn",
                                        .pos = {140, 0},
                                        .size = {130, 100},
                                        .label = "角色",
                                        .color = Color(0.55f, 0.36f, 0.80f),
                                        .onClick = On(ui, "CharacterBtn")});

    // A child of the canvas and not of another screen, so it can be shown whichever panel is
    // active. It is created last, which puts it in front of the others.
    GameObject* popup = kit::Rect(c, {.name = "RewardedCoins", .fill = true, .active = false});
    Transform* q = popup->transform();
    kit::Image(q, {.name = "Backdrop", .fill = true, .color = kit::colors::dim});
    // The rays share the coin's centre at y = 60 and are made before it, so they lie behind it and
    // stick out around it: 460 across against 220.
    Image* rays = kit::Image(
        q,
        {.name = "sunbrust", .pos = {0, 60}, .size = {460, 460}, .sprite = "path-runner/rays", .raycastTarget = false});
    kit::Icon(q, {.name = "Coin", .kind = kit::IconKind::Coin, .pos = {0, 60}, .size = {220, 220}});
    Text* coinTxt = kit::Label(q, {.name = "coinTxt",
                                   .pos = {0, -260},
                                   .size = {400, 120},
                                   .text = "0",
                                   .fontSize = 90,
                                   .color = kit::colors::gold,
                                   .bold = true});
    // The controller sits on the popup itself and so is switched on and off together with it.
    auto* rewarded = popup->AddComponent<RewardedCoinsController>();
    rewarded->sunbrust = rays->gameObject();
    rewarded->coinTxt = coinTxt;

    // ---- wiring ----
    ui->gameplayUI = play;
    // Until these assignments run, the UIManager exists without its widgets, so it must not use
    // them while it is being added. Widgets passed as gameObject() give it the whole object;
    // Button, Text and Image fields give it the component.
    ui->scoreTxt = score;
    ui->bestScoreTxt = best;
    ui->coinsTxt = coins;
    ui->reviveUI = revive;
    ui->reviveCoverImg = cover;
    ui->gameOverUI = over;
    ui->runResult = result->gameObject();
    ui->runScoreTxt = runScore;
    ui->runBestScoreTxt = runBest;
    ui->gameName = title->gameObject();
    ui->playBtn = playBtn->gameObject();
    ui->backBtn = backBtn->gameObject();
    ui->restartBtn = restart->gameObject();
    ui->backgamestartBtn = toStart->gameObject();
    ui->buttonawardBtn = award->gameObject();
    ui->dailyRewardBtn = daily;
    // The search returns the first Text under the button. That is the button's own label, made
    // together with it, because the pill and its caption were added later. Putting another text
    // ahead of the label would send the reward text to the wrong place.
    ui->rewardText = daily->GetComponentInChildren<Text>();
    ui->VideoBtn = video;
    ui->VideoBtn1 = video1->gameObject();
    ui->CommentBtn = comment;
    ui->rewardedCoinsControl = rewarded;
    // These four names must be set before the GroupAnimator calls, which read them to name the
    // states. Using the same fields on both sides keeps the names the UIManager plays equal to
    // those in the controllers.
    ui->settingBtns_Show = "settingBtns_Show";
    ui->settingBtns_Hide = "settingBtns_Hide";
    ui->servicesBtns_Show = "servicesBtns_Show";
    ui->servicesBtns_Hide = "servicesBtns_Hide";
    // Settings start at scale 0 and services at scale 1, so just one of the overlapping groups is
    // visible at first.
    ui->settingAnim = GroupAnimator(settings, ui->settingBtns_Show, ui->settingBtns_Hide, false);
    ui->servicesAnim = GroupAnimator(services, ui->servicesBtns_Show, ui->servicesBtns_Hide, true);

    // The second video button asks the host for this game's own coin order.
    if (auto* service = camGo->GetComponent<shell::Service>()) kit::Bind(video1->onClick, On(service, "CallVideo", 3));
}

}  // namespace path_runner::content
