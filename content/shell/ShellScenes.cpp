#include "content/shell/ShellScenes.h"

#include <string>
#include <vector>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/shell/HubKit.h"
#include "platform/audio/Audio.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ButtonRow.h"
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

// One hub button: rounded, bold label. Every button of the hubs and placeholders is a row of these.
struct HubButtonDef {
    const char* name;
    const char* label;
    Vector2 pos;
    Vector2 size;
    int fontSize;
    Color color;
    kit::Call onClick{};
    bool active = true;
};

platform::Button* HubButton(Transform* parent, const HubButtonDef& d) {
    return kit::Button(parent, {.name = d.name,
                                .pos = d.pos,
                                .size = d.size,
                                .label = d.label,
                                .fontSize = d.fontSize,
                                .bold = true,
                                .color = d.color,
                                .sprite = "shell/Rounded",
                                .onClick = d.onClick,
                                .active = d.active});
}

// A screen canvas with its full-size background.
Transform* Screen(const Color& background) {
    Transform* c = kit::Canvas(nullptr)->transform();
    kit::Image(c, {.name = "Background",
                   .fill = true,
                   .fillMin = {0, 0},
                   .fillMax = {1, 1},
                   .color = background,
                   .raycastTarget = false});
    return c;
}

struct LabelRow {
    const char* name;
    Vector2 pos;
    Vector2 size;
    std::string text;
    int fontSize;
    Color color;
    bool bold = false;
};

void Labels(Transform* parent, std::initializer_list<LabelRow> rows) {
    for (const LabelRow& r : rows)
        kit::Label(
            parent,
            {.name = r.name, .pos = r.pos, .size = r.size, .text = r.text, .fontSize = r.fontSize, .color = r.color})
            ->fontStyle = r.bold ? FontStyle::Bold : FontStyle::Normal;
}

// The back-key hint along the bottom edge.
void Hint(Transform* c, const Theme& th, const char* text) {
    Labels(c, {{"Hint", {0, -590}, {600, 50}, text, 26, th.text}});
}

// A top bar with the hub's title and coin badge; returns the badge's label.
platform::Text* TopBar(Transform* canvas, const Theme& th, const std::string& title, const char* coinLabel) {
    kit::Image(canvas, {.name = "TopBar",
                        .fill = true,
                        .fillMin = {0, 0.9f},
                        .fillMax = {1, 1},
                        .color = th.bar,
                        .raycastTarget = false});
    kit::Label(canvas, {.name = "Title",
                        .pos = {-30, 576},
                        .size = {320, 90},
                        .text = title,
                        .fontSize = 46,
                        .color = kWhite,
                        .align = TextAnchor::MiddleLeft})
        ->fontStyle = FontStyle::Bold;
    return HubKit::CoinBadge(canvas, coinLabel, {225, 576});
}

void Launch(const Theme& th, const std::string& subtitle) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    Transform* c = Screen(th.background);
    // The logo stands on a flat band across the screen, in the hub's bar colour: nothing here is to be
    // tapped, so nothing looks like the rounded buttons.
    kit::Image(c, {.name = "Badge",
                   .fill = true,
                   .fillMin = {0, 0.53f},
                   .fillMax = {1, 0.67f},
                   .color = th.bar,
                   .raycastTarget = false});
    Labels(c, {{"Logo", {0, 128}, {460, 120}, "欢乐小游戏", 64, kWhite, true},
               {"Subtitle", {0, -10}, {600, 60}, subtitle, 34, th.text},
               {"Loading", {0, -140}, {400, 60}, "加载中…", 36, th.text}});
    HubKit::AudioControllerObject();
}

// "Mainmenu" and "Mainmenu1": two pages of game buttons, the coin badge and the rate lock. Both pages
// fill the band between the top bar (screen y 128) and the hint: page one a banner over a 2x3 grid,
// page two a 3x3 grid, each over the navigation row, whose buttons close up when one is hidden.
void MainmenuScene(const Theme& th) {
    GameObject* cam = HubKit::MainCamera(th.background);
    auto* service = cam->AddComponent<Service>();
    auto* hub = cam->AddComponent<MainUI>();

    Transform* c = Screen(th.background);
    hub->CoinShowText = TopBar(c, th, "欢乐小游戏", "CoinShowText");
    HubButton(c, {"HomeBtn", "首页", {-290, 576}, {110, 70}, 30, th.accent, {hub, "BackMainGame"}});

    // Page one: the picture is a heading, not a control: a flat full-width band with dark text, unlike
    // the rounded, saturated buttons, and it asks the player to pick a game below rather than to tap it.
    GameObject* picture = kit::Rect(c, {.name = "Picture", .pos = {0, 430}, .size = {720, 120}});
    kit::Image(picture->transform(), {.name = "Back",
                                      .fill = true,
                                      .fillMin = {0, 0},
                                      .fillMax = {1, 1},
                                      .color = Color(th.bar.r, th.bar.g, th.bar.b, 0.14f),
                                      .raycastTarget = false});
    for (float x : {-285.0f, 285.0f})
        kit::Icon(picture->transform(), {.kind = kit::IconKind::Star, .pos = {x, 0}, .size = {56, 56}});
    Labels(picture->transform(), {{"Text", {0, 0}, {480, 100}, "精选小游戏 · 挑一款开玩", 38, th.text, true}});
    hub->picture = picture;

    struct Entry {
        const char* name;  // also the hub method it calls
        const char* label;
        Vector2 pos;
    };
    auto game = [&](Transform* parent, const Entry& e, Vector2 size, int fontSize) {
        return HubButton(parent, {e.name, e.label, e.pos, size, fontSize, th.button, {hub, e.name}});
    };
    GameObject* game1 = kit::Rect(c, {.name = "game1", .pos = {0, 5}, .size = {720, 680}});
    const Entry pageOne[] = {
        {"BallDownword", "奶酪塔", {-165, 230}}, {"BallSplash", "跳跃溅射", {165, 230}},
        {"BallPass", "跳圈圈", {-165, 0}},       {"BallRotate", "贪吃蛇方块", {165, 0}},
        {"BallShoot", "弹跳跑酷", {-165, -230}}, {"BallSpring", "弹球打砖块", {165, -230}},
    };
    for (const Entry& e : pageOne) {
        platform::Button* b = game(game1->transform(), e, {310, 210}, 38);
        if (std::string(e.name) == "BallPass")
            hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    hub->game1 = game1;

    // Page two: nine equal tiles, three by three, in reading order. The five groups that page two
    // shows cover the canvas, so their buttons stand at canvas positions.
    const float col[] = {-220, 0, 220}, row[] = {360, 80, -200};
    auto tile = [&](int i) { return Vector2{col[i % 3], row[i / 3]}; };
    const Vector2 tileSize{200, 260};
    struct Group {
        const char* name;
        Ref<GameObject>* slot;
        std::vector<Entry> games;
    };
    const Group pageTwo[] = {
        {"game2", &hub->game2, {{"Game7", "跳一跳", tile(0)}, {"Game8", "飞刀达人", tile(1)}}},
        {"game3", &hub->game3, {{"Game9", "搭桥小英雄", tile(2)}, {"Game10", "叠方块", tile(3)}}},
        {"game4", &hub->game4, {{"Game11", "画线装水", tile(4)}, {"Game12", "抛投攀登", tile(5)}}},
        {"game5", &hub->game5, {{"Game13", "布偶对决", tile(6)}}},
        {"game6", &hub->game6, {{"Game14", "画笔跑酷", tile(7)}}},
    };
    for (const Group& g : pageTwo) {
        GameObject* group = kit::Rect(c, {.name = g.name, .fill = true});
        for (const Entry& e : g.games) game(group->transform(), e, tileSize, 34);
        group->SetActive(false);
        *g.slot = group;
    }
    // The hook arena, the ninth tile, opens through a link rather than a hub method.
    platform::Button* hook =
        HubButton(hub->game6->transform(), {"HookArena", "钩子大战", tile(8), tileSize, 34, th.button});
    auto* hookLink = hook->gameObject()->AddComponent<SceneLink>();
    hookLink->scene = "HookEntry";
    hookLink->backKeyOpens = false;
    hook->onClick.AddPersistent(hookLink, "Open");

    // The navigation row, under the grid on both pages: the video button (only while the host's video
    // switch is on) beside the page button.
    const Vector2 navSize{310, 120};
    const float navY = -420;
    hub->videoButton = HubButton(c, {"VideoBtn",
                                     "看视频领金币",
                                     {0, navY},
                                     navSize,
                                     32,
                                     Color::FromRGBA8(46, 125, 50),
                                     {service, "CallVideo", 1},
                                     false})
                           ->gameObject();
    kit::IconOnButton(hub->videoButton->GetComponent<platform::Button>(), kit::IconKind::Video);
    hub->toMore =
        HubButton(c, {"toMore", "更多游戏", {0, navY}, navSize, 40, th.accent, {hub, "OnToMore"}})->gameObject();
    hub->backMainMenu =
        HubButton(c, {"backMainMenu", "上一页", {0, navY}, navSize, 40, th.accent, {hub, "OnBackMainMenu"}, false})
            ->gameObject();
    auto* navRow = c->gameObject()->AddComponent<platform::ButtonRow>();
    for (GameObject* b : {hub->videoButton.get(), hub->toMore.get(), hub->backMainMenu.get()})
        navRow->items.emplace_back(b->GetComponent<platform::RectTransform>());
    Hint(c, th, "返回键：回到启动页");
}

// "MainMenu" and "MainMenu1": five games, the music switch and the coin badge.
void MainMenuScene(const Theme& th, const std::string& title) {
    HubKit::MainCamera(th.background)->AddComponent<Service>();
    HubKit::AudioControllerObject();
    GameObject* holder = GameObject::Create("MainMenuController");
    auto* hub = holder->AddComponent<MainMenuController>();

    Transform* c = Screen(th.background);
    hub->CoinShowText = TopBar(c, th, title, "CoinShowText");

    // The column fills the band between the top bar and the hint; the buttons are tall enough that the
    // lock strip along Game3Btn's lower edge leaves its name clear.
    GameObject* panel = kit::Rect(c, {.name = "MenuPanel", .pos = {0, 0}, .size = {720, 1040}});
    Transform* p = panel->transform();
    hub->MenuPanel = panel;
    auto game = [&](const char* name, const char* label, float y) {
        return HubButton(p, {name, label, {0, y}, {560, 160}, 42, th.button});
    };
    hub->Game1Btn = game("Game1Btn", "跳一跳", 400);
    hub->Game2Btn = game("Game2Btn", "飞刀达人", 220);
    hub->Game3Btn = game("Game3Btn", "搭桥小英雄", 40);
    hub->Game3Lock = HubKit::LockOverlay(hub->Game3Btn->transform(), "Game3Lock", "评价后解锁");
    hub->Game4Btn = game("Game4Btn", "神秘游戏", -140);
    hub->Game5Btn = game("Game5Btn", "叠方块", -320);
    hub->MusicBtn = HubButton(p, {"MusicBtn", "音乐：开", {0, -480}, {300, 100}, 36, th.accent})->gameObject();
    hub->MusicBtn0 = HubButton(p, {"MusicBtn0", "音乐：关", {0, -480}, {300, 100}, 36, Color::FromRGBA8(128, 128, 140)})
                         ->gameObject();
    Hint(c, th, "返回键：退出");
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

    Transform* c = Screen(th.background);
    Labels(c, {{"Title", {0, 200}, {640, 100}, title, 60, th.text, true},
               {"Note", {0, 80}, {640, 80}, "敬请期待", 40, th.text}});
    HubButton(c, {"BackBtn", "返回", {0, -160}, {360, 120}, 42, th.button, {link, "Open"}});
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

    ClipRecipe bgm;
    bgm.waveform = Waveform::Triangle;
    bgm.frequency = 262;
    bgm.duration = 4.0f;
    bgm.volume = 0.25f;
    bgm.sustain = 0.8f;
    bgm.release = 0.2f;
    bgm.arpeggio = {1.0f, 1.25f, 1.5f, 2.0f, 1.5f, 1.25f, 1.0f, 0.75f};
    AudioClips::Register("shell/bgm", bgm);
    ClipRecipe click;
    click.waveform = Waveform::Square;
    click.frequency = 880;
    click.duration = 0.06f;
    click.volume = 0.3f;
    AudioClips::Register("shell/click", click);
    ClipRecipe tick = click;
    tick.frequency = 1320;
    tick.duration = 0.04f;
    AudioClips::Register("shell/tick", tick);
    ClipRecipe start;
    start.frequency = 523;
    start.frequencyEnd = 1046;
    start.duration = 0.3f;
    AudioClips::Register("shell/start", start);
    ClipRecipe fail;
    fail.waveform = Waveform::Saw;
    fail.frequency = 330;
    fail.frequencyEnd = 110;
    fail.duration = 0.5f;
    fail.volume = 0.35f;
    AudioClips::Register("shell/fail", fail);
    const float combo[] = {660, 784, 988};
    for (int i = 0; i < 3; ++i) {
        ClipRecipe s;
        s.frequency = combo[i];
        s.duration = 0.18f;
        AudioClips::Register("shell/combo" + std::to_string(i + 1), s);
    }
    ClipRecipe charge;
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

    Transform* c = Screen(th.background);
    TopBar(c, th, "派对游戏", "Gold_txt");
    const HubButtonDef pics[] = {
        {"Jump_Img", "抛投攀登", {-165, 320}, {310, 310}, 40, Color::FromRGBA8(234, 99, 18)},
        {"Sausage_Img", "布偶对决", {165, 320}, {310, 310}, 40, Color::FromRGBA8(220, 80, 90)},
        {"Pen_Img", "画笔跑酷", {-165, -20}, {310, 310}, 40, Color::FromRGBA8(64, 146, 219)},
        {"Roer_Img", "竞技场", {165, -20}, {310, 310}, 40, Color::FromRGBA8(120, 100, 200)},
        {"Party_Img", "欢乐派对", {-165, -360}, {310, 310}, 40, Color::FromRGBA8(56, 159, 112)},
        {"Snowball_Img", "雪球大战", {165, -360}, {310, 310}, 40, Color::FromRGBA8(51, 152, 186)},
    };
    for (const HubButtonDef& e : pics) {
        platform::Button* b = HubButton(c, e);
        if (std::string(e.name) == "Party_Img")
            hub->Game5Lock = HubKit::LockOverlay(b->transform(), "Game5Lock", "评价后解锁");
    }
    Hint(c, th, "返回键：退出");
}

void ShellScenes::MainMenu() { MainMenuScene(HubKit::Mint(), "经典小游戏"); }
void ShellScenes::MainMenu1() { MainMenuScene(HubKit::Sky(), "经典小游戏 2"); }

void ShellScenes::Chiji() { Placeholder("竞技场", "JovelMain", "Main"); }
void ShellScenes::QDVB() { Placeholder("欢乐派对", "JovelMain", "Main"); }
void ShellScenes::EnterName() { Placeholder("雪球大战", "JovelMain", "Main", true); }
void ShellScenes::Game4() { Placeholder("神秘游戏", "MainMenu", "MainMenu1"); }

}  // namespace shell
