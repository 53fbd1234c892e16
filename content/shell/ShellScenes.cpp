#include "content/shell/ShellScenes.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/shell/HubKit.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprite.h"
#include "shell/BackMainScene.h"
#include "shell/Loading.h"
#include "shell/LoadingUIType.h"
#include "shell/LoadingUIType1.h"
#include "shell/MainMenuController.h"
#include "shell/MainScene.h"
#include "shell/MainUI.h"
#include "shell/SceneLink.h"
#include "shell/Service.h"

namespace shell {
using namespace platform;

namespace {
using Theme = HubKit::Theme;
const Color kWhite = Color::white();

void TopBar(Transform* canvas, const Theme& th, const std::string& title) {
    GameObject* bar = kit::Image(canvas, {.name = "TopBar",
                                          .fill = true,
                                          .fillMin = {0, 0.9f},
                                          .fillMax = {1, 1},
                                          .color = th.bar,
                                          .raycastTarget = false})
                          ->gameObject();
    (void)bar;
    kit::Label(canvas, {.name = "Title",
                        .pos = {-30, 576},
                        .size = {320, 90},
                        .text = title,
                        .fontSize = 46,
                        .color = kWhite,
                        .align = TextAnchor::MiddleLeft})
        ->fontStyle = FontStyle::Bold;
}

void Launch(const Theme& th, const std::string& subtitle) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = th.background,
                   .raycastTarget = false})
        ->gameObject();
    kit::Image(c, {.name = "Badge",
                   .fill = true,
                   .fillMin = {0.17f, 0.53f},
                   .fillMax = {0.83f, 0.67f},
                   .color = th.button,
                   .sprite = "shell/Rounded",
                   .raycastTarget = false})
        ->gameObject();
    kit::Label(
        c, {.name = "Logo", .pos = {0, 128}, .size = {460, 120}, .text = "欢乐小游戏", .fontSize = 64, .color = kWhite})
        ->fontStyle = FontStyle::Bold;
    kit::Label(
        c,
        {.name = "Subtitle", .pos = {0, -10}, .size = {600, 60}, .text = subtitle, .fontSize = 34, .color = th.text});
    kit::Label(
        c,
        {.name = "Loading", .pos = {0, -140}, .size = {400, 60}, .text = "加载中…", .fontSize = 36, .color = th.text});
    HubKit::AudioControllerObject();
}

// "Mainmenu" and "Mainmenu1": two pages of game buttons, the coin badge and the rate lock.
void MainmenuScene(const Theme& th) {
    GameObject* cam = HubKit::MainCamera(th.background);
    auto* service = cam->AddComponent<Service>();
    auto* hub = cam->AddComponent<MainUI>();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = th.background,
                   .raycastTarget = false})
        ->gameObject();
    TopBar(c, th, "欢乐小游戏");
    hub->CoinShowText = HubKit::CoinBadge(c, "CoinShowText", {225, 576});
    kit::Button(c, {.name = "HomeBtn",
                    .pos = {-290, 576},
                    .size = {110, 70},
                    .label = "首页",
                    .fontSize = 30,
                    .bold = true,
                    .color = th.accent,
                    .sprite = "shell/Rounded"})
        ->onClick.AddPersistent(hub, "BackMainGame");

    // Page one.
    GameObject* picture = kit::Rect(c, {.name = "Picture", .pos = {0, 400}, .size = {640, 150}});
    kit::Image(picture->transform(), {.name = "Back",
                                      .fill = true,
                                      .fillMin = {0, 0},
                                      .fillMax = {1, 1},
                                      .color = th.accent,
                                      .sprite = "shell/Rounded",
                                      .raycastTarget = false})
        ->gameObject();
    kit::Label(picture->transform(), {.name = "Text",
                                      .pos = {0, 0},
                                      .size = {620, 120},
                                      .text = "精选小游戏 · 点一下就开玩",
                                      .fontSize = 36,
                                      .color = kWhite});
    hub->picture = picture;

    GameObject* game1 = kit::Rect(c, {.name = "game1", .pos = {0, 20}, .size = {720, 560}});
    Transform* g1 = game1->transform();
    const Vector2 big{310, 160};
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
        Vector2 pos;
    };
    const Entry pageOne[] = {
        {"BallDownword", "奶酪塔", "BallDownword", {-165, 190}},
        {"BallSplash", "跳跃溅射", "BallSplash", {165, 190}},
        {"BallPass", "跳圈圈", "BallPass", {-165, 10}},
        {"BallRotate", "贪吃蛇方块", "BallRotate", {165, 10}},
        {"BallShoot", "弹跳跑酷", "BallShoot", {-165, -170}},
        {"BallSpring", "弹球打砖块", "BallSpring", {165, -170}},
    };
    for (const Entry& e : pageOne) {
        platform::Button* b = kit::Button(g1, {.name = e.name,
                                               .pos = e.pos,
                                               .size = big,
                                               .label = e.label,
                                               .fontSize = 38,
                                               .bold = true,
                                               .color = th.button,
                                               .sprite = "shell/Rounded"});
        b->onClick.AddPersistent(hub, e.method);
        if (std::string(e.name) == "BallPass")
            hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    hub->game1 = game1;
    platform::Button* more = kit::Button(c, {.name = "toMore",
                                             .pos = {0, -470},
                                             .size = {400, 110},
                                             .label = "更多游戏",
                                             .fontSize = 40,
                                             .bold = true,
                                             .color = th.accent,
                                             .sprite = "shell/Rounded"});
    more->onClick.AddPersistent(hub, "OnToMore");
    hub->toMore = more->gameObject();

    // Page two.
    const Entry pageTwo[] = {
        {"Game7", "跳一跳", "Game7", {-165, 0}},     {"Game8", "飞刀达人", "Game8", {165, 0}},
        {"Game9", "搭桥小英雄", "Game9", {-165, 0}}, {"Game10", "叠方块", "Game10", {165, 0}},
        {"Game11", "画线装水", "Game11", {-165, 0}}, {"Game12", "抛投攀登", "Game12", {165, 0}},
        {"Game13", "布偶对决", "Game13", {0, 0}},    {"Game14", "画笔跑酷", "Game14", {0, 0}},
    };
    const char* groups[] = {"game2", "game3", "game4", "game5", "game6"};
    const Vector2 groupPos[] = {{0, 380}, {0, 200}, {0, 20}, {-165, -160}, {165, -160}};
    const Vector2 groupSize[] = {{720, 170}, {720, 170}, {720, 170}, {330, 170}, {330, 170}};
    const int firstEntry[] = {0, 2, 4, 6, 7, 8};
    Ref<GameObject>* slots[] = {&hub->game2, &hub->game3, &hub->game4, &hub->game5, &hub->game6};
    for (int g = 0; g < 5; ++g) {
        GameObject* group = kit::Rect(c, {.name = groups[g], .pos = groupPos[g], .size = groupSize[g]});
        for (int i = firstEntry[g]; i < firstEntry[g + 1]; ++i)
            kit::Button(group->transform(), {.name = pageTwo[i].name,
                                             .pos = pageTwo[i].pos,
                                             .size = big,
                                             .label = pageTwo[i].label,
                                             .fontSize = 38,
                                             .bold = true,
                                             .color = th.button,
                                             .sprite = "shell/Rounded"})
                ->onClick.AddPersistent(hub, pageTwo[i].method);
        group->SetActive(false);
        *slots[g] = group;
    }
    // The hook arena shares game6 with Game14: two half-width buttons side by side.
    if (Transform* pen = hub->game6->transform()->Find("Game14")) {
        auto* rt = static_cast<RectTransform*>(pen);
        rt->setAnchoredPosition({-80, 0});
        rt->setSizeDelta({150, 160});
        if (Transform* label = pen->Find("Text")) label->gameObject()->GetComponent<Text>()->fontSize = 34;
    }
    platform::Button* hook = kit::Button(hub->game6->transform(), {.name = "HookArena",
                                                                   .pos = {80, 0},
                                                                   .size = {150, 160},
                                                                   .label = "钩子大战",
                                                                   .fontSize = 34,
                                                                   .bold = true,
                                                                   .color = th.button,
                                                                   .sprite = "shell/Rounded"});
    auto* hookLink = hook->gameObject()->AddComponent<SceneLink>();
    hookLink->scene = "HookEntry";
    hookLink->backKeyOpens = false;
    hook->onClick.AddPersistent(hookLink, "Open");
    platform::Button* back = kit::Button(c, {.name = "backMainMenu",
                                             .pos = {0, -470},
                                             .size = {400, 110},
                                             .label = "上一页",
                                             .fontSize = 40,
                                             .bold = true,
                                             .color = th.accent,
                                             .sprite = "shell/Rounded"});
    back->onClick.AddPersistent(hub, "OnBackMainMenu");
    back->gameObject()->SetActive(false);
    hub->backMainMenu = back->gameObject();

    hub->videoButton = kit::Button(c, {.name = "VideoBtn",
                                       .pos = {0, -330},
                                       .size = {480, 100},
                                       .label = "看视频领金币",
                                       .fontSize = 34,
                                       .bold = true,
                                       .color = Color::FromRGBA8(76, 175, 80),
                                       .sprite = "shell/Rounded",
                                       .onClick = {service, "CallVideo", 1},
                                       .active = false})
                           ->gameObject();
    kit::Label(c, {.name = "Hint",
                   .pos = {0, -590},
                   .size = {600, 50},
                   .text = "返回键：回到启动页",
                   .fontSize = 26,
                   .color = th.text});
}

// "MainMenu" and "MainMenu1": five games, the music switch and the coin badge.
void MainMenuScene(const Theme& th, const std::string& title) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    HubKit::AudioControllerObject();
    GameObject* holder = GameObject::Create("MainMenuController");
    auto* hub = holder->AddComponent<MainMenuController>();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = th.background,
                   .raycastTarget = false})
        ->gameObject();
    TopBar(c, th, title);
    hub->CoinShowText = HubKit::CoinBadge(c, "CoinShowText", {225, 576});

    GameObject* panel = kit::Rect(c, {.name = "MenuPanel", .pos = {0, -20}, .size = {720, 1000}});
    Transform* p = panel->transform();
    hub->MenuPanel = panel;
    // Five wide game buttons down the panel.
    auto game = [&](const char* name, const char* label, float y) {
        return kit::Button(p, {.name = name,
                               .pos = {0, y},
                               .size = {560, 140},
                               .label = label,
                               .fontSize = 42,
                               .bold = true,
                               .color = th.button,
                               .sprite = "shell/Rounded"});
    };
    hub->Game1Btn = game("Game1Btn", "跳一跳", 380);
    hub->Game2Btn = game("Game2Btn", "飞刀达人", 220);
    hub->Game3Btn = game("Game3Btn", "搭桥小英雄", 60);
    hub->Game3Lock = HubKit::LockOverlay(hub->Game3Btn->transform(), "Game3Lock", "评价后解锁");
    hub->Game4Btn = game("Game4Btn", "神秘游戏", -100);
    hub->Game5Btn = game("Game5Btn", "叠方块", -260);
    hub->MusicBtn = kit::Button(p, {.name = "MusicBtn",
                                    .pos = {0, -420},
                                    .size = {300, 100},
                                    .label = "音乐：开",
                                    .fontSize = 36,
                                    .bold = true,
                                    .color = th.accent,
                                    .sprite = "shell/Rounded"})
                        ->gameObject();
    hub->MusicBtn0 = kit::Button(p, {.name = "MusicBtn0",
                                     .pos = {0, -420},
                                     .size = {300, 100},
                                     .label = "音乐：关",
                                     .fontSize = 36,
                                     .bold = true,
                                     .color = Color::FromRGBA8(128, 128, 140),
                                     .sprite = "shell/Rounded"})
                         ->gameObject();
    kit::Label(c, {.name = "Hint",
                   .pos = {0, -590},
                   .size = {600, 50},
                   .text = "返回键：退出",
                   .fontSize = 26,
                   .color = th.text});
}

// `backRouter`: the back key goes through BackMainScene's table instead of the Back button's way.
void Placeholder(const std::string& title, const std::string& hub, const std::string& hubForType2,
                 bool backRouter = false) {
    const Theme th = HubKit::Mint();
    GameObject* cam = HubKit::MainCamera(th.background);
    auto* link = cam->AddComponent<SceneLink>();
    link->scene = hub;
    link->sceneForType2 = hubForType2;
    if (backRouter) {
        link->backKeyOpens = false;
        cam->AddComponent<BackMainScene>();
    }

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = th.background,
                   .raycastTarget = false})
        ->gameObject();
    kit::Label(c,
               {.name = "Title", .pos = {0, 200}, .size = {640, 100}, .text = title, .fontSize = 60, .color = th.text})
        ->fontStyle = FontStyle::Bold;
    kit::Label(
        c, {.name = "Note", .pos = {0, 80}, .size = {640, 80}, .text = "敬请期待", .fontSize = 40, .color = th.text});
    kit::Button(c, {.name = "BackBtn",
                    .pos = {0, -160},
                    .size = {360, 120},
                    .label = "返回",
                    .fontSize = 42,
                    .bold = true,
                    .color = th.button,
                    .sprite = "shell/Rounded"})
        ->onClick.AddPersistent(link, "Open");
}
}  // namespace

void ShellScenes::RegisterClips() {
    Sprite rounded;
    rounded.shape = SpriteShape::RoundedRect;
    rounded.cornerRadius = 0.12f;
    Sprites::Register("shell/Rounded", rounded);
    Sprite coin;
    coin.shape = SpriteShape::Circle;
    Sprites::Register("shell/Coin", coin);

    ClipSpec bgm;
    bgm.waveform = Waveform::Triangle;
    bgm.frequency = 262;
    bgm.duration = 4.0f;
    bgm.volume = 0.25f;
    bgm.sustain = 0.8f;
    bgm.release = 0.2f;
    bgm.arpeggio = {1.0f, 1.25f, 1.5f, 2.0f, 1.5f, 1.25f, 1.0f, 0.75f};
    AudioClips::Register("shell/bgm", bgm);
    ClipSpec click;
    click.waveform = Waveform::Square;
    click.frequency = 880;
    click.duration = 0.06f;
    click.volume = 0.3f;
    AudioClips::Register("shell/click", click);
    ClipSpec tick = click;
    tick.frequency = 1320;
    tick.duration = 0.04f;
    AudioClips::Register("shell/tick", tick);
    ClipSpec start;
    start.frequency = 523;
    start.frequencyEnd = 1046;
    start.duration = 0.3f;
    AudioClips::Register("shell/start", start);
    ClipSpec fail;
    fail.waveform = Waveform::Saw;
    fail.frequency = 330;
    fail.frequencyEnd = 110;
    fail.duration = 0.5f;
    fail.volume = 0.35f;
    AudioClips::Register("shell/fail", fail);
    const float combo[] = {660, 784, 988};
    for (int i = 0; i < 3; ++i) {
        ClipSpec s;
        s.frequency = combo[i];
        s.duration = 0.18f;
        AudioClips::Register("shell/combo" + std::to_string(i + 1), s);
    }
    ClipSpec charge;
    charge.frequency = 200;
    charge.frequencyEnd = 600;
    charge.duration = 0.8f;
    charge.volume = 0.25f;
    AudioClips::Register("shell/charge", charge);
}

void ShellScenes::firstScene() {
    Launch(HubKit::Sky(), "精选小游戏合集");
    GameObject::Create("Loader")->AddComponent<LoadingUIType>();
}

void ShellScenes::LaunchJovel() {
    Launch(HubKit::Sunset(), "派对游戏合集");
    GameObject::Create("Loader")->AddComponent<Loading>();
}

void ShellScenes::LaunchMenu() {
    Launch(HubKit::Mint(), "经典小游戏合集");
    GameObject::Create("Loader")->AddComponent<LoadingUIType1>();
}

void ShellScenes::Mainmenu() { MainmenuScene(HubKit::Sky()); }
void ShellScenes::Mainmenu1() { MainmenuScene(HubKit::Sunset()); }

void ShellScenes::JovelMain() {
    const Theme th = HubKit::Sunset();
    GameObject* cam = HubKit::MainCamera(th.background);
    cam->AddComponent<Service>();
    cam->AddComponent<BackMainScene>();
    auto* hub = GameObject::Create("MainScene")->AddComponent<MainScene>();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = th.background,
                   .raycastTarget = false})
        ->gameObject();
    TopBar(c, th, "派对游戏");
    HubKit::CoinBadge(c, "Gold_txt", {225, 576});

    struct Entry {
        const char* name;
        const char* label;
        Color color;
        Vector2 pos;
    };
    const Entry pics[] = {
        {"Jump_Img", "抛投攀登", Color::FromRGBA8(240, 128, 60), {-165, 330}},
        {"Sausage_Img", "布偶对决", Color::FromRGBA8(220, 80, 90), {165, 330}},
        {"Pen_Img", "画笔跑酷", Color::FromRGBA8(70, 150, 220), {-165, 30}},
        {"Roer_Img", "竞技场", Color::FromRGBA8(120, 100, 200), {165, 30}},
        {"Party_Img", "欢乐派对", Color::FromRGBA8(60, 170, 120), {-165, -270}},
        {"Snowball_Img", "雪球大战", Color::FromRGBA8(90, 180, 210), {165, -270}},
    };
    for (const Entry& e : pics) {
        platform::Button* b = kit::Button(c, {.name = e.name,
                                              .pos = e.pos,
                                              .size = {310, 270},
                                              .label = e.label,
                                              .fontSize = 40,
                                              .bold = true,
                                              .color = e.color,
                                              .sprite = "shell/Rounded"});
        if (std::string(e.name) == "Party_Img")
            hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    kit::Label(c, {.name = "Hint",
                   .pos = {0, -590},
                   .size = {600, 50},
                   .text = "返回键：退出",
                   .fontSize = 26,
                   .color = th.text});
}

void ShellScenes::MainMenu() { MainMenuScene(HubKit::Mint(), "经典小游戏"); }
void ShellScenes::MainMenu1() { MainMenuScene(HubKit::Sky(), "经典小游戏 2"); }

void ShellScenes::Chiji() { Placeholder("竞技场", "JovelMain", "Main"); }
void ShellScenes::QDVB() { Placeholder("欢乐派对", "JovelMain", "Main"); }
void ShellScenes::EnterName() { Placeholder("雪球大战", "JovelMain", "Main", true); }
void ShellScenes::Game4() { Placeholder("神秘游戏", "MainMenu", "MainMenu1"); }

}  // namespace shell
