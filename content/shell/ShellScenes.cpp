#include "content/shell/ShellScenes.h"

#include <string>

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
    GameObject* bar = HubKit::Panel(canvas, "TopBar", {0, 0.9f}, {1, 1}, th.bar);
    (void)bar;
    HubKit::Label(canvas, "Title", title, 46, kWhite, {-30, 576}, {320, 90}, TextAnchor::MiddleLeft)->fontStyle =
        FontStyle::Bold;
}

void Launch(const Theme& th, const std::string& subtitle) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    GameObject* canvas = HubKit::Canvas();
    Transform* c = canvas->transform();
    HubKit::Panel(c, "Background", {0, 0}, {1, 1}, th.background);
    HubKit::Panel(c, "Badge", {0.3f, 0.52f}, {0.7f, 0.68f}, th.button, "shell/Rounded");
    HubKit::Label(c, "Logo", "欢乐小游戏", 64, kWhite, {0, 320}, {460, 120})->fontStyle = FontStyle::Bold;
    HubKit::Label(c, "Subtitle", subtitle, 34, th.text, {0, 100}, {600, 60});
    HubKit::Label(c, "Loading", "加载中…", 36, th.text, {0, -120}, {400, 60});
    HubKit::AudioControllerObject();
}

// "Mainmenu" and "Mainmenu1": two pages of game buttons, the coin badge and the rate lock.
void MainmenuScene(const Theme& th) {
    GameObject* cam = HubKit::MainCamera(th.background);
    auto* service = cam->AddComponent<Service>();
    auto* hub = cam->AddComponent<MainUI>();

    GameObject* canvas = HubKit::Canvas();
    Transform* c = canvas->transform();
    HubKit::Panel(c, "Background", {0, 0}, {1, 1}, th.background);
    TopBar(c, th, "欢乐小游戏");
    hub->CoinShowText = HubKit::CoinBadge(c, "CoinShowText", {225, 576});
    HubKit::Button(c, "HomeBtn", "首页", th.accent, {-290, 576}, {110, 70}, 30)->onClick.AddPersistent(hub, "BackMainGame");

    // Page one.
    GameObject* picture = HubKit::Group(c, "Picture", {0, 400}, {640, 150});
    HubKit::Panel(picture->transform(), "Back", {0, 0}, {1, 1}, th.accent, "shell/Rounded");
    HubKit::Label(picture->transform(), "Text", "精选小游戏 · 点一下就开玩", 36, kWhite, {0, 0}, {620, 120});
    hub->picture = picture;

    GameObject* game1 = HubKit::Group(c, "game1", {0, 20}, {720, 560});
    Transform* g1 = game1->transform();
    const Vector2 big{310, 160};
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
        Vector2 pos;
    };
    const Entry pageOne[] = {
        {"BallDownword", "奶酪塔", "BallDownword", {-165, 190}}, {"BallSplash", "跳跃溅射", "BallSplash", {165, 190}},
        {"BallPass", "跳圈圈", "BallPass", {-165, 10}},           {"BallRotate", "贪吃蛇方块", "BallRotate", {165, 10}},
        {"BallShoot", "弹跳跑酷", "BallShoot", {-165, -170}},     {"BallSpring", "弹球打砖块", "BallSpring", {165, -170}},
    };
    for (const Entry& e : pageOne) {
        platform::Button* b = HubKit::Button(g1, e.name, e.label, th.button, e.pos, big, 38);
        b->onClick.AddPersistent(hub, e.method);
        if (std::string(e.name) == "BallPass")
            hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    hub->game1 = game1;
    platform::Button* more = HubKit::Button(c, "toMore", "更多游戏", th.accent, {0, -470}, {400, 110}, 40);
    more->onClick.AddPersistent(hub, "OnToMore");
    hub->toMore = more->gameObject();

    // Page two.
    const Entry pageTwo[] = {
        {"Game7", "跳一跳", "Game7", {-165, 0}},      {"Game8", "飞刀达人", "Game8", {165, 0}},
        {"Game9", "搭桥小英雄", "Game9", {-165, 0}},  {"Game10", "叠方块", "Game10", {165, 0}},
        {"Game11", "画线装水", "Game11", {-165, 0}},  {"Game12", "抛投攀登", "Game12", {165, 0}},
        {"Game13", "布偶对决", "Game13", {0, 0}},     {"Game14", "画笔跑酷", "Game14", {0, 0}},
    };
    const char* groups[] = {"game2", "game3", "game4", "game5", "game6"};
    const Vector2 groupPos[] = {{0, 380}, {0, 200}, {0, 20}, {-165, -160}, {165, -160}};
    const Vector2 groupSize[] = {{720, 170}, {720, 170}, {720, 170}, {330, 170}, {330, 170}};
    const int firstEntry[] = {0, 2, 4, 6, 7, 8};
    Ref<GameObject>* slots[] = {&hub->game2, &hub->game3, &hub->game4, &hub->game5, &hub->game6};
    for (int g = 0; g < 5; ++g) {
        GameObject* group = HubKit::Group(c, groups[g], groupPos[g], groupSize[g]);
        for (int i = firstEntry[g]; i < firstEntry[g + 1]; ++i)
            HubKit::Button(group->transform(), pageTwo[i].name, pageTwo[i].label, th.button, pageTwo[i].pos, big, 38)
                ->onClick.AddPersistent(hub, pageTwo[i].method);
        group->SetActive(false);
        *slots[g] = group;
    }
    platform::Button* back = HubKit::Button(c, "backMainMenu", "上一页", th.accent, {0, -470}, {400, 110}, 40);
    back->onClick.AddPersistent(hub, "OnBackMainMenu");
    back->gameObject()->SetActive(false);
    hub->backMainMenu = back->gameObject();

    HubKit::Button(c, "VideoBtn", "看视频领金币", Color::FromRGBA8(76, 175, 80), {0, -330}, {480, 100}, 34)
        ->onClick.AddPersistent(service, "CallVideo", 1);
    HubKit::Label(c, "Hint", "返回键：回到启动页", 26, th.text, {0, -590}, {600, 50});
}

// "MainMenu" and "MainMenu1": five games, the music switch and the coin badge.
void MainMenuScene(const Theme& th, const std::string& title) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    HubKit::AudioControllerObject();
    GameObject* holder = GameObject::Create("MainMenuController");
    auto* hub = holder->AddComponent<MainMenuController>();

    GameObject* canvas = HubKit::Canvas();
    Transform* c = canvas->transform();
    HubKit::Panel(c, "Background", {0, 0}, {1, 1}, th.background);
    TopBar(c, th, title);
    hub->CoinShowText = HubKit::CoinBadge(c, "CoinShowText", {225, 576});

    GameObject* panel = HubKit::Group(c, "MenuPanel", {0, -20}, {720, 1000});
    Transform* p = panel->transform();
    hub->MenuPanel = panel;
    const Vector2 wide{560, 140};
    hub->Game1Btn = HubKit::Button(p, "Game1Btn", "跳一跳", th.button, {0, 380}, wide, 42);
    hub->Game2Btn = HubKit::Button(p, "Game2Btn", "飞刀达人", th.button, {0, 220}, wide, 42);
    hub->Game3Btn = HubKit::Button(p, "Game3Btn", "搭桥小英雄", th.button, {0, 60}, wide, 42);
    hub->Game3Lock = HubKit::LockOverlay(hub->Game3Btn->transform(), "Game3Lock", "评价后解锁");
    hub->Game4Btn = HubKit::Button(p, "Game4Btn", "神秘游戏", th.button, {0, -100}, wide, 42);
    hub->Game5Btn = HubKit::Button(p, "Game5Btn", "叠方块", th.button, {0, -260}, wide, 42);
    hub->MusicBtn = HubKit::Button(p, "MusicBtn", "音乐：开", th.accent, {0, -420}, {300, 100}, 36)->gameObject();
    hub->MusicBtn0 = HubKit::Button(p, "MusicBtn0", "音乐：关", Color::FromRGBA8(128, 128, 140), {0, -420},
                                    {300, 100}, 36)
                         ->gameObject();
    HubKit::Label(c, "Hint", "返回键：退出", 26, th.text, {0, -590}, {600, 50});
}

void Placeholder(const std::string& title, const std::string& hub, const std::string& hubForType2) {
    const Theme th = HubKit::Mint();
    auto* link = HubKit::MainCamera(th.background)->AddComponent<SceneLink>();
    link->scene = hub;
    link->sceneForType2 = hubForType2;

    GameObject* canvas = HubKit::Canvas();
    Transform* c = canvas->transform();
    HubKit::Panel(c, "Background", {0, 0}, {1, 1}, th.background);
    HubKit::Label(c, "Title", title, 60, th.text, {0, 200}, {640, 100})->fontStyle = FontStyle::Bold;
    HubKit::Label(c, "Note", "敬请期待", 40, th.text, {0, 80}, {640, 80});
    HubKit::Button(c, "BackBtn", "返回", th.button, {0, -160}, {360, 120}, 42)->onClick.AddPersistent(link, "Open");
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

    GameObject* canvas = HubKit::Canvas();
    Transform* c = canvas->transform();
    HubKit::Panel(c, "Background", {0, 0}, {1, 1}, th.background);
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
        platform::Button* b = HubKit::Button(c, e.name, e.label, e.color, e.pos, {310, 270}, 40);
        if (std::string(e.name) == "Party_Img") hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    HubKit::Label(c, "Hint", "返回键：退出", 26, th.text, {0, -590}, {600, 50});
}

void ShellScenes::MainMenu() { MainMenuScene(HubKit::Mint(), "经典小游戏"); }
void ShellScenes::MainMenu1() { MainMenuScene(HubKit::Sky(), "经典小游戏 2"); }

void ShellScenes::Chiji() { Placeholder("竞技场", "JovelMain", "Main"); }
void ShellScenes::QDVB() { Placeholder("欢乐派对", "JovelMain", "Main"); }
void ShellScenes::EnterName() { Placeholder("雪球大战", "JovelMain", "Main"); }
void ShellScenes::Game4() { Placeholder("神秘游戏", "MainMenu", "MainMenu1"); }

}  // namespace shell
