// The level canvas of every "PX" scene.
#include "content/pen-levels/LevelCanvas.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/GiftScript.h"
#include "platform/anim/Animator.h"

namespace pen_levels::content {

using namespace platform;

namespace {

const Color kCard = Color(0.10f, 0.11f, 0.16f, 1);
const Color kBar = Color(0.10f, 0.11f, 0.16f, 0.55f);

kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }

// A full-screen panel with a dim backdrop, driven by the shared panel animator.
GameObject* Panel(Transform* parent, const char* name, bool active, bool backdrop = true) {
    GameObject* p = kit::Rect(parent, {.name = name, .fill = true});
    if (backdrop) kit::Image(p->transform(), {.name = "Backdrop", .fill = true, .color = kit::colors::dim});
    p->AddComponent<Animator>()->setController(PanelController());
    p->SetActive(active);
    return p;
}

// A card in the middle of a panel, with its title.
Transform* Card(Transform* panel, const char* title, Vector2 size, float y = 0) {
    Image* card =
        kit::Image(panel, {.name = "Card", .pos = {0, y}, .size = size, .color = kCard, .sprite = kit::kRounded});
    kit::Label(card->transform(), {.name = "Title",
                                   .anchor = {0.5f, 1},
                                   .pos = {0, -70},
                                   .size = {size.x - 40, 90},
                                   .text = title,
                                   .fontSize = 56,
                                   .color = kit::colors::gold,
                                   .bold = true});
    return card->transform();
}

Button* Btn(Transform* parent, const char* name, Vector2 pos, Vector2 size, const char* label, Behaviour* target,
            const char* method, Color color = kit::colors::button) {
    return kit::Button(
        parent,
        {.name = name, .pos = pos, .size = size, .label = label, .color = color, .onClick = On(target, method)});
}

}  // namespace

ButtonCanvasN* LevelCanvas(GameObject*& inkBar) {
    GameObject* canvasGo = kit::Canvas(nullptr);
    canvasGo->setTag("ButtonCanvas");
    auto* bc = canvasGo->AddComponent<ButtonCanvasN>();
    Transform* c = canvasGo->transform();
    bc->unlockedSprite = "pen-levels/level-open";
    bc->lockedSprite = "pen-levels/level-locked";
    bc->oneStar = "pen-levels/level-1star";
    bc->twoStar = "pen-levels/level-2star";
    bc->threeStar = "pen-levels/level-3star";
    bc->rateLink = "https://example.com/casual-games/rate";

    // Top bar: pen coins, always in view.
    Image* coinBar = kit::Image(c, {.name = "CoinBar",
                                    .anchor = {0, 1},
                                    .pos = {150, -60},
                                    .size = {260, 80},
                                    .color = kBar,
                                    .sprite = kit::kRounded,
                                    .raycastTarget = false});
    kit::Image(coinBar->transform(), {.name = "CoinIcon",
                                      .anchor = {0, 0.5f},
                                      .pos = {40, 0},
                                      .size = {48, 48},
                                      .color = kit::colors::gold,
                                      .sprite = kit::kCircle,
                                      .raycastTarget = false});
    bc->coinText =
        kit::Label(coinBar->transform(),
                   {.name = "coinText", .pos = {30, 0}, .size = {180, 70}, .text = "0", .fontSize = 38, .bold = true});

    // ---- main menu ----
    GameObject* menu = Panel(c, "MainMenu", true, false);
    bc->mainMenuPanel = menu;
    Transform* m = menu->transform();
    kit::Label(m, {.name = "GameTitle",
                   .pos = {0, 430},
                   .size = {660, 120},
                   .text = "画笔涂涂乐",
                   .fontSize = 80,
                   .color = kit::colors::darkText,
                   .bold = true});
    bc->levelNumbers.emplace_back(kit::Label(m, {.name = "LevelNumber",
                                                 .pos = {0, 320},
                                                 .size = {500, 80},
                                                 .text = "关 卡 ",
                                                 .fontSize = 52,
                                                 .color = kit::colors::darkText}));
    kit::Button(m, {.name = "Play",
                    .pos = {0, 60},
                    .size = {380, 140},
                    .label = "开始",
                    .fontSize = 64,
                    .bold = true,
                    .color = kit::colors::accept,
                    .onClick = On(bc, "Play")});
    Btn(m, "LevelSelection", {-170, -120}, {300, 100}, "选关", bc, "LevelSelection");
    Btn(m, "Shop", {170, -120}, {300, 100}, "笔色商店", bc, "Shop");
    Btn(m, "BacktoMenu", {-170, -250}, {300, 100}, "返回大厅", bc, "BacktoMenu", Color(0.35f, 0.38f, 0.46f));
    Btn(m, "Rate", {170, -250}, {300, 100}, "给个好评", bc, "Rate", Color(0.35f, 0.38f, 0.46f));
    bc->ShopVideoBtn1 = Btn(m, "ShopVideoBtn1", {0, -390}, {420, 100}, "看视频 +10 笔币", bc, "GetWatchVideo",
                            Color(0.86f, 0.45f, 0.15f))
                            ->gameObject();
    // Gift corner: the countdown while it runs, the button once it is over.
    Image* giftCorner = kit::Image(m, {.name = "GiftCorner",
                                       .anchor = {1, 1},
                                       .pos = {-110, -60},
                                       .size = {180, 80},
                                       .color = kBar,
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false});
    bc->giftTimerText = kit::Label(giftCorner->transform(),
                                   {.name = "giftTimerText", .fill = true, .text = "", .fontSize = 36, .bold = true});

    // ---- tutorial ----
    GameObject* tut = Panel(c, "Tutorial", false);
    bc->tutorial = tut;
    Transform* tc = Card(tut->transform(), "玩法", {600, 520});
    kit::Label(tc, {.name = "Hint",
                    .pos = {0, 20},
                    .size = {520, 220},
                    .text = "按住屏幕左右拖动，\n带着笔沿路线涂色。\n墨水会用完，吃墨水瓶补充；\n别碰到红色方块！",
                    .fontSize = 34});
    Btn(tc, "TutorialScreen", {0, -180}, {300, 100}, "知道了", bc, "TutorialScreen", kit::colors::accept);

    // ---- in game ----
    GameObject* game = kit::Rect(c, {.name = "GamePanel", .fill = true, .active = false});
    bc->gamePanel = game;
    Transform* g = game->transform();
    bc->levelNumbers.emplace_back(kit::Label(g, {.name = "LevelNumber",
                                                 .anchor = {0.5f, 1},
                                                 .pos = {0, -130},
                                                 .size = {400, 60},
                                                 .text = "关 卡 ",
                                                 .fontSize = 38,
                                                 .color = kit::colors::darkText,
                                                 .bold = true}));
    Slider* bar = kit::Slider(g, {.name = "ProgressBar",
                                  .anchor = {0.5f, 1},
                                  .pos = {0, -240},
                                  .size = {520, 34},
                                  .minValue = 0,
                                  .maxValue = 100,
                                  .value = 0,
                                  .fill = Color::white()});
    // The bar only shows progress: it takes no touches (a steering drag may start on it).
    for (Image* img : bar->GetComponentsInChildren<Image>(true)) img->raycastTarget = false;
    if (GameObject* h = bar->transform()->Find("Handle") ? bar->transform()->Find("Handle")->gameObject() : nullptr)
        h->SetActive(false);
    if (Transform* fill = bar->transform()->Find("Fill Area/Fill")) bar->targetGraphic = fill->GetComponent<Image>();
    bc->progressBar = bar;
    const float starAt[3] = {20, 50, 80};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Star" + std::to_string(i + 1);
        Image* slot = kit::Image(bar->transform(), {.name = n,
                                                    .pos = {-260 + 520 * starAt[i] / 100, 44},
                                                    .size = {52, 52},
                                                    .color = Color(0.55f, 0.57f, 0.62f),
                                                    .sprite = "pen-levels/star",
                                                    .raycastTarget = false});
        kit::Image(slot->transform(), {.name = "Fill",
                                       .fill = true,
                                       .color = kit::colors::gold,
                                       .sprite = "pen-levels/star",
                                       .raycastTarget = false});
        auto* anim = slot->gameObject()->AddComponent<Animator>();
        anim->setController(StarController());
        bc->stars.emplace_back(anim);
    }
    Image* inkBack = kit::Image(g, {.name = "InkGauge",
                                    .anchor = {0, 0.5f},
                                    .pos = {60, 0},
                                    .size = {44, 420},
                                    .color = kBar,
                                    .sprite = kit::kRounded,
                                    .raycastTarget = false});
    Image* ink = kit::Image(inkBack->transform(), {.name = "InkBar",
                                                   .anchor = {0.5f, 0},
                                                   .pos = {0, 6},
                                                   .size = {30, 408},
                                                   .color = Color(0.15f, 0.35f, 0.85f),
                                                   .sprite = kit::kRounded,
                                                   .raycastTarget = false});
    auto* inkRect = static_cast<RectTransform*>(ink->transform());
    inkRect->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 6}, {30, 408});  // grows up from the bottom
    kit::Label(inkBack->transform(), {.name = "InkLabel",
                                      .anchor = {0.5f, 0},
                                      .pos = {0, -30},
                                      .size = {90, 40},
                                      .text = "墨水",
                                      .fontSize = 26,
                                      .color = kit::colors::darkText});
    inkBar = ink->gameObject();

    // ---- win ----
    GameObject* win1 = Panel(c, "WinPanel1", false);
    bc->winPanel1 = win1;
    Transform* w1 = Card(win1->transform(), "过关！", {560, 420});
    kit::Label(w1, {.name = "Line", .pos = {0, 10}, .size = {480, 80}, .text = "涂得漂亮", .fontSize = 40});
    Btn(w1, "Done", {0, -130}, {300, 100}, "继续", bc, "Done", kit::colors::accept);

    GameObject* win2 = Panel(c, "WinPanel2", false);
    bc->winPanel2 = win2;
    Transform* w2 = Card(win2->transform(), "下一步", {600, 760});
    Btn(w2, "Next", {0, 200}, {420, 110}, "下一关", bc, "Next", kit::colors::accept);
    Btn(w2, "Restart", {-110, 60}, {200, 100}, "再玩", bc, "Restart");
    Btn(w2, "LevelSelection", {110, 60}, {200, 100}, "选关", bc, "LevelSelection");
    Btn(w2, "Shop", {-110, -70}, {200, 100}, "商店", bc, "Shop");
    Btn(w2, "BacktoMenu", {110, -70}, {200, 100}, "大厅", bc, "BacktoMenu", Color(0.35f, 0.38f, 0.46f));
    bc->ShopVideoBtn2 = Btn(w2, "ShopVideoBtn2", {0, -210}, {420, 100}, "看视频 +10 笔币", bc, "GetWatchVideo",
                            Color(0.86f, 0.45f, 0.15f))
                            ->gameObject();

    // ---- lose ----
    GameObject* lose = Panel(c, "LosePanel", false);
    bc->losePanel = lose;
    Transform* l = Card(lose->transform(), "失败了", {560, 560});
    Btn(l, "Restart", {0, 60}, {360, 110}, "重新开始", bc, "Restart", kit::colors::accept);
    Btn(l, "Backto", {-100, -90}, {180, 100}, "菜单", bc, "Backto");
    Btn(l, "BacktoMenu", {100, -90}, {180, 100}, "大厅", bc, "BacktoMenu", Color(0.35f, 0.38f, 0.46f));

    // ---- level grid ----
    GameObject* grid = Panel(c, "LevelSelectionPanel", false);
    bc->levelSelectionPanel = grid;
    Transform* gc = Card(grid->transform(), "选择关卡", {660, 1040});
    for (int i = 0; i < ButtonCanvasN::kLevels; ++i) {
        const int col = i % 5, row = i / 5;
        const std::string n = std::to_string(i + 1);
        Button* b = kit::Button(gc, {.name = "Level" + n,
                                     .pos = {-240.0f + 120.0f * col, 300.0f - 115.0f * row},
                                     .size = {100, 100},
                                     .label = n,
                                     .fontSize = 40,
                                     .bold = true,
                                     .sprite = "pen-levels/level-locked",
                                     .onClick = kit::Call{bc, "LevelLoad", n}});
        b->GetComponent<Image>()->color = Color::white();
        bc->allLevels.emplace_back(b);
    }
    Btn(gc, "LevelSelectionBack", {0, -430}, {300, 100}, "关闭", bc, "LevelSelectionBack", Color(0.35f, 0.38f, 0.46f));

    // ---- gift ----
    GameObject* gift = Panel(c, "GiftPanel", false);
    auto* gs = gift->AddComponent<GiftScript>();
    Transform* gf = Card(gift->transform(), "礼物", {560, 600});
    auto part = [&](Transform* parent, const char* name, Vector2 pos, Vector2 size, const char* text, Color color,
                    const char* method) {
        Button* b = kit::Button(parent, {.name = name,
                                         .pos = pos,
                                         .size = size,
                                         .label = text,
                                         .fontSize = 34,
                                         .color = color,
                                         .onClick = method ? On(gs, method) : kit::Call{}});
        if (!method) b->setInteractable(false);
        auto* a = b->gameObject()->AddComponent<Animator>();
        a->setController(GiftPartController());
        return a;
    };
    gs->freeGift = part(gf, "FreeGift", {0, 110}, {360, 100}, "免费礼物已到", kit::colors::gold, nullptr);
    gs->videoGift = part(gf, "VideoGift", {0, 0}, {360, 90}, "看视频再领一份", Color(0.35f, 0.38f, 0.46f), nullptr);
    gs->watchVideo =
        part(gf, "WatchVideo", {-120, -150}, {220, 100}, "看视频", Color(0.86f, 0.45f, 0.15f), "WatchVideoAd");
    gs->noThanks = part(gf, "NoThanks", {120, -150}, {220, 100}, "不用了", Color(0.35f, 0.38f, 0.46f), "NoThanks");
    bc->giftButton = kit::Button(m, {.name = "giftButton",
                                     .anchor = {1, 1},
                                     .pos = {-110, -60},
                                     .size = {180, 90},
                                     .label = "礼物",
                                     .color = kit::colors::gold,
                                     .onClick = On(gs, "Open"),
                                     .active = false})
                         ->gameObject();
    return bc;
}

}  // namespace pen_levels::content
