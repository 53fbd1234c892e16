// The level canvas of every "PX" scene.
#include "content/pen-levels/LevelCanvas.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/GiftScript.h"
#include "games/pen-levels/LevelTileMarks.h"
#include "platform/anim/Animator.h"

namespace pen_levels::content {

using namespace platform;

namespace {

// Builds a level's whole interface as one canvas and stores the parts that change during play in a
// ButtonCanvasN. Clicks travel back as a target and a method name, to that component or, for the
// gift panel, to GiftScript. Local helpers supply the repeated pieces: full-screen panels, titled
// cards, labels on plates and the marks of a level tile. The main menu alone starts visible among
// the panels; the others are built inactive and kept by pointer so they can be shown later.
// Targets must exist before the buttons that name them, which fixes part of the building order.
const Color kCard = Color(0.10f, 0.11f, 0.16f, 1);
// The same tint as kCard at 0.55 alpha, so the scene shows through the bars.
const Color kBar = Color(0.10f, 0.11f, 0.16f, 0.55f);

// The method is given as a string, so the compiler will not notice when a handler is renamed;
// search for the quoted name as well. The empty third field means no argument, while the level
// tiles build their Call directly in order to pass one.
kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }

// A full-screen panel with a dim backdrop, driven by the shared panel animator.
struct PanelDef {
    std::string name{};
    // Hidden by default; of the panels below, just MainMenu sets this to true.
    bool active = false;
    bool backdrop = true;
};
GameObject* Panel(Transform* parent, const PanelDef& d) {
    GameObject* p = kit::Rect(parent, {.name = d.name, .fill = true});
    // Added first, so the content that callers put on the panel afterwards is drawn over it.
    if (d.backdrop) kit::Image(p->transform(), {.name = "Backdrop", .fill = true, .color = kit::colors::dim});
    p->AddComponent<Animator>()->setController(PanelController());
    p->SetActive(d.active);
    return p;
}

// A card in the middle of a panel, with its title; returns the card for the panel's buttons.
struct CardDef {
    std::string title{};
    Vector2 size{560, 420};
    // Moves the card's centre up from the middle of the panel; WinPanel2 uses 60 to make room
    // below the card.
    float y = 0;
};
// Callers place their buttons relative to the returned card, not to the panel, so moving a card
// through `y` carries its contents along. The title hangs from the top edge and is 40 narrower
// than the card: a 560 wide card gets a 520 wide title.
Transform* Card(Transform* panel, const CardDef& d) {
    Image* card =
        kit::Image(panel, {.name = "Card", .pos = {0, d.y}, .size = d.size, .color = kCard, .sprite = kit::kRounded});
    kit::Label(card->transform(), {.name = "Title",
                                   .anchor = {0.5f, 1},
                                   .pos = {0, -70},
                                   .size = {d.size.x - 40, 90},
                                   .text = d.title,
                                   .fontSize = 56,
                                   .color = kit::colors::gold,
                                   .bold = true});
    return card->transform();
}

// A dark label on a light plate of its own: the HUD's texts stand over the road, its blocks and the
// finish gate, and read over whatever passes behind them.
struct PlateLabelDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{300, 80};
    std::string text{};
    int fontSize = 32;
    bool bold = false;
};
// Anchor and position apply to the plate, and the text sits in its middle with a small margin: a
// 250 by 64 plate holds a 234 by 56 text. The Text is returned so that its wording can be changed;
// hiding just that object would leave the empty plate on screen.
Text* PlateLabel(Transform* parent, const PlateLabelDef& d) {
    Image* plate = kit::Image(parent, {.name = d.name + "Plate",
                                       .anchor = d.anchor,
                                       .pos = d.pos,
                                       .size = d.size,
                                       .color = Color(0.97f, 0.98f, 1.0f, 0.94f),
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false});
    return kit::Label(plate->transform(), {.name = d.name,
                                           .size = d.size - Vector2(16, 8),
                                           .text = d.text,
                                           .fontSize = d.fontSize,
                                           .color = kit::colors::darkText,
                                           .bold = d.bold});
}

// A level tile's marks under its number: three stars, or a lock in the middle while it is shut.
void LevelTile(Button* b, ButtonCanvasN* bc) {
    // Adds both sets of marks to a finished button and hands them to a LevelTileMarks component,
    // along with the canvas component, the tile's image and the two star tints. Stars and lock
    // both exist on each tile, so a change of state needs no new objects.
    Transform* t = b->transform();
    // Lifts the number by 12 to make room for the star row at -30. If the button has no child
    // named "Text", the label is left as it is.
    if (auto* label = static_cast<RectTransform*>(t->Find("Text"))) label->setAnchoredPosition({0, 12});
    auto* marks = b->gameObject()->AddComponent<LevelTileMarks>();
    marks->bc = bc;
    marks->tile = b->GetComponent<Image>();
    marks->lit = kit::colors::gold;
    marks->unlit = Color(0.05f, 0.08f, 0.18f, 0.5f);
    GameObject* row = kit::Rect(t, {.name = "Stars", .pos = {0, -30}, .size = {84, 24}});
    // The stars' centres fall at -28, 0 and 28. Being 24 wide, they have gaps of 4 and span 80 of
    // the row's 84. They take no touches, so a tap on a star goes to the tile.
    for (int i = 0; i < 3; ++i)
        marks->stars[static_cast<size_t>(i)] = kit::Image(row->transform(), {.name = "Star" + std::to_string(i + 1),
                                                                             .pos = {-28.0f + 28.0f * i, 0},
                                                                             .size = {24, 24},
                                                                             .sprite = "pen-levels/star",
                                                                             .raycastTarget = false});
    marks->starRow = row;
    // The lock: a shackle ring over a rounded body.
    GameObject* lock = kit::Rect(t, {.name = "Lock", .size = {50, 60}, .active = false});
    const Color steel = Color::FromRGBA8(200, 203, 212);
    // Drawn before the body, which covers the ring's lower part: the shackle spans -7 to 31 in
    // height and the body -27 to 7, so they overlap by 14 and look like one padlock.
    kit::Image(lock->transform(), {.name = "Shackle",
                                   .pos = {0, 12},
                                   .size = {34, 38},
                                   .color = steel,
                                   .sprite = "pen-levels/ring",
                                   .raycastTarget = false});
    kit::Image(lock->transform(), {.name = "Body",
                                   .pos = {0, -10},
                                   .size = {46, 34},
                                   .color = steel,
                                   .sprite = kit::kRounded,
                                   .raycastTarget = false});
    marks->lockMark = lock;
}

}  // namespace

// Returns the component that holds the interface, and writes the ink bar's object into `inkBar`,
// replacing whatever the caller had there.
ButtonCanvasN* LevelCanvas(GameObject*& inkBar) {
    GameObject* canvasGo = kit::Canvas(nullptr);
    canvasGo->setTag("ButtonCanvas");
    // Created before the buttons, because On() stores this pointer in their click calls.
    auto* bc = canvasGo->AddComponent<ButtonCanvasN>();
    Transform* c = canvasGo->transform();
    bc->unlockedSprite = "pen-levels/level-open";
    bc->lockedSprite = "pen-levels/level-locked";
    bc->oneStar = "pen-levels/level-1star";
    bc->twoStar = "pen-levels/level-2star";
    bc->threeStar = "pen-levels/level-3star";
    bc->rateLink = "https://example.com/casual-games/rate";

    // Top bar: pen coins, always in view.
    bc->coinText = CoinBar(c, {0, 1}, {170, -60}, kBar, "coinText");

    // ---- main menu ----
    GameObject* menu = Panel(c, {.name = "MainMenu", .active = true, .backdrop = false});
    // Built without a backdrop, so the road behind the menu is not dimmed.
    bc->mainMenuPanel = menu;
    Transform* m = menu->transform();
    kit::Label(m, {.name = "GameTitle",
                   .pos = {0, 430},
                   .size = {660, 120},
                   .text = "画笔涂涂乐",
                   .fontSize = 80,
                   .color = kit::colors::darkText,
                   .bold = true});
    // The level number sits where the road runs off into the distance.
    bc->levelNumbers.emplace_back(
        PlateLabel(m, {.name = "LevelNumber", .pos = {0, 320}, .size = {320, 92}, .text = "关 卡 ", .fontSize = 52}));
    kit::Button(m, {.name = "Play",
                    .pos = {0, 60},
                    .size = {380, 140},
                    .label = "开始",
                    .fontSize = 64,
                    .bold = true,
                    .color = kit::colors::accept,
                    .onClick = On(bc, "Play")});
    // The menu's lower buttons stand in two columns at x = -170 and 170. With a width of 300 they
    // leave 40 between them.
    kit::Button(m, {.name = "LevelSelection",
                    .pos = {-170, -120},
                    .size = {300, 100},
                    .label = "选关",
                    .onClick = On(bc, "LevelSelection")});
    kit::Button(
        m, {.name = "Shop", .pos = {170, -120}, .size = {300, 100}, .label = "笔色商店", .onClick = On(bc, "Shop")});
    kit::Button(m, {.name = "BacktoMenu",
                    .pos = {-170, -250},
                    .size = {300, 100},
                    .label = "返回大厅",
                    .color = Color(0.35f, 0.38f, 0.46f),
                    .onClick = On(bc, "BacktoMenu")});
    kit::Button(m, {.name = "Rate",
                    .pos = {170, -250},
                    .size = {300, 100},
                    .label = "给个好评",
                    .color = Color(0.35f, 0.38f, 0.46f),
                    .onClick = On(bc, "Rate")});
    // Kept as a GameObject rather than a Button, so the whole offer can be switched on or off at
    // once. The win panel has a second copy, ShopVideoBtn2, which calls the same method.
    bc->ShopVideoBtn1 = kit::Button(m, {.name = "ShopVideoBtn1",
                                        .pos = {0, -390},
                                        .size = {420, 100},
                                        .label = "看视频 +10 笔币",
                                        .color = Color(0.86f, 0.45f, 0.15f),
                                        .onClick = On(bc, "GetWatchVideo")})
                            ->gameObject();
    // Gift corner: the countdown while it runs, the button once it is over.
    Image* giftCorner = kit::Image(m, {.name = "GiftCorner",
                                       .anchor = {1, 1},
                                       .pos = {-130, -60},
                                       .size = {220, 80},
                                       .color = kBar,
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false});
    // The caption hangs from the left edge and the time from the right, so the two share the 220
    // wide corner without touching: the caption covers 10 to 94, the time 110 to 210.
    kit::Label(giftCorner->transform(), {.name = "GiftCaption",
                                         .anchor = {0, 0.5f},
                                         .pos = {52, 0},
                                         .size = {84, 60},
                                         .text = "倒计时",
                                         .fontSize = 24});
    // The whole corner is kept, so background, caption and time can be hidden together when
    // giftButton, built at the end on the same spot, takes its place.
    bc->giftCorner = giftCorner->gameObject();
    bc->giftTimerText = kit::Label(giftCorner->transform(), {.name = "giftTimerText",
                                                             .anchor = {1, 0.5f},
                                                             .pos = {-60, 0},
                                                             .size = {100, 70},
                                                             .text = "",
                                                             .fontSize = 34,
                                                             .bold = true});

    // ---- tutorial ----
    GameObject* tut = Panel(c, {.name = "Tutorial"});
    bc->tutorial = tut;
    Transform* tc = Card(tut->transform(), {.title = "玩法", .size = {600, 520}});
    kit::Label(tc, {.name = "Hint",
                    .pos = {0, 20},
                    .size = {520, 220},
                    .text = "按住屏幕左右拖动，\n带着笔沿路线涂色。\n墨水会用完，吃墨水瓶补充；\n别碰到红色方块！",
                    .fontSize = 34});
    kit::Button(tc, {.name = "TutorialScreen",
                     .pos = {0, -180},
                     .size = {300, 100},
                     .label = "知道了",
                     .color = kit::colors::accept,
                     .onClick = On(bc, "TutorialScreen")});

    // ---- in game ----
    GameObject* game = kit::Rect(c, {.name = "GamePanel", .fill = true, .active = false});
    // Made with a plain Rect instead of Panel(), so it has neither backdrop nor panel animator and
    // the road stays clear during play.
    bc->gamePanel = game;
    Transform* g = game->transform();
    // The second entry of levelNumbers, after the menu's label; both start with the same text.
    bc->levelNumbers.emplace_back(PlateLabel(g, {.name = "LevelNumber",
                                                 .anchor = {0.5f, 1},
                                                 .pos = {0, -130},
                                                 .size = {250, 64},
                                                 .text = "关 卡 ",
                                                 .fontSize = 38,
                                                 .bold = true}));
    // The range is 0 to 100, so the value is a percentage, the same scale as the star positions
    // below.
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
    // Find can return null, so the handle is checked before its object is taken. Without a handle
    // the bar looks like a gauge and not like something to drag.
    if (GameObject* h = bar->transform()->Find("Handle") ? bar->transform()->Find("Handle")->gameObject() : nullptr)
        h->SetActive(false);
    // With the handle hidden, the fill becomes the slider's target graphic. If the path is not
    // found, the slider keeps the graphic it had.
    if (Transform* fill = bar->transform()->Find("Fill Area/Fill")) bar->targetGraphic = fill->GetComponent<Image>();
    bc->progressBar = bar;
    // Percentages of the bar at which the stars stand. The array is local and does nothing but
    // place the icons, so the code that lights the stars cannot read it and has to use the same
    // values.
    const float starAt[3] = {20, 50, 80};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Star" + std::to_string(i + 1);
        // Turns a percentage into an offset from the middle of the 520 wide bar: 20 gives -260 +
        // 104 = -156, 50 gives 0 and 80 gives 156. At height 44 the star's lower edge is at 18,
        // just above the bar's upper edge at 17.
        Image* slot = kit::Image(bar->transform(), {.name = n,
                                                    .pos = {-260 + 520 * starAt[i] / 100, 44},
                                                    .size = {52, 52},
                                                    .color = Color(0.55f, 0.57f, 0.62f),
                                                    .sprite = "pen-levels/star",
                                                    .raycastTarget = false});
        // The gold star is a child that fills the grey slot, so the slot is what remains visible
        // wherever the gold is hidden or shrunk.
        kit::Image(slot->transform(), {.name = "Fill",
                                       .fill = true,
                                       .color = kit::colors::gold,
                                       .sprite = "pen-levels/star",
                                       .raycastTarget = false});
        auto* anim = slot->gameObject()->AddComponent<Animator>();
        anim->setController(StarController());
        // Stored from left to right, so index 0 is the star at 20 percent.
        bc->stars.emplace_back(anim);
    }
    // A light frame round an opaque dark well: the blue fill reads over the blue paint behind it.
    kit::Image(g, {.name = "InkFrame",
                   .anchor = {0, 0.5f},
                   .pos = {60, 0},
                   .size = {54, 430},
                   .color = Color(0.96f, 0.97f, 1.0f, 0.95f),
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    // The dark well is 10 smaller than the frame in both directions and has the same centre, which
    // leaves a light border of 5 on each side. The frame is a sibling made earlier, so it lies
    // behind.
    Image* inkBack = kit::Image(g, {.name = "InkGauge",
                                    .anchor = {0, 0.5f},
                                    .pos = {60, 0},
                                    .size = {44, 420},
                                    .color = Color(0.10f, 0.11f, 0.16f, 1),
                                    .sprite = kit::kRounded,
                                    .raycastTarget = false});
    Image* ink = kit::Image(inkBack->transform(), {.name = "InkBar",
                                                   .anchor = {0.5f, 0},
                                                   .pos = {0, 6},
                                                   .size = {30, 408},
                                                   .color = Color(0.22f, 0.45f, 0.95f),
                                                   .sprite = kit::kRounded,
                                                   .raycastTarget = false});
    auto* inkRect = static_cast<RectTransform*>(ink->transform());
    // The pivot is what matters here: with it on the lower edge, a change of height or vertical
    // scale moves just the top. With a pivot in the middle the bar would shrink from both ends.
    // The 408 height and the offset of 6 leave 6 free at the top of the 420 well as well.
    inkRect->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 6}, {30, 408});  // grows up from the bottom
    PlateLabel(
        inkBack->transform(),
        {.name = "InkLabel", .anchor = {0.5f, 0}, .pos = {0, -30}, .size = {76, 40}, .text = "墨水", .fontSize = 26});
    // Hands out the blue fill itself, not the well or the frame, so the caller can resize it
    // without disturbing the gauge around it.
    inkBar = ink->gameObject();

    // ---- win ----
    GameObject* win1 = Panel(c, {.name = "WinPanel1"});
    // Winning is spread over two panels: this one has a single button, while the choices of where
    // to go next are on WinPanel2.
    bc->winPanel1 = win1;
    Transform* w1 = Card(win1->transform(), {.title = "过关！", .size = {560, 420}});
    kit::Label(w1, {.name = "Line", .pos = {0, 10}, .size = {480, 80}, .text = "涂得漂亮", .fontSize = 40});
    kit::Button(w1, {.name = "Done",
                     .pos = {0, -130},
                     .size = {300, 100},
                     .label = "继续",
                     .color = kit::colors::accept,
                     .onClick = On(bc, "Done")});

    GameObject* win2 = Panel(c, {.name = "WinPanel2"});
    bc->winPanel2 = win2;
    // The card holds the ways on; the video offer, shown only where videos are offered, stands on a card
    // strip of its own below it, so that hiding it leaves no empty part of the card and, shown, it never
    // floats over the pen.
    Transform* w2 = Card(win2->transform(), {.title = "下一步", .size = {600, 600}, .y = 60});
    kit::Button(w2, {.name = "Next",
                     .pos = {0, 110},
                     .size = {420, 110},
                     .label = "下一关",
                     .color = kit::colors::accept,
                     .onClick = On(bc, "Next")});
    kit::Button(
        w2, {.name = "Restart", .pos = {-110, -30}, .size = {200, 100}, .label = "再玩", .onClick = On(bc, "Restart")});
    kit::Button(w2, {.name = "LevelSelection",
                     .pos = {110, -30},
                     .size = {200, 100},
                     .label = "选关",
                     .onClick = On(bc, "LevelSelection")});
    kit::Button(w2,
                {.name = "Shop", .pos = {-110, -160}, .size = {200, 100}, .label = "商店", .onClick = On(bc, "Shop")});
    kit::Button(w2, {.name = "BacktoMenu",
                     .pos = {110, -160},
                     .size = {200, 100},
                     .label = "大厅",
                     .color = Color(0.35f, 0.38f, 0.46f),
                     .onClick = On(bc, "BacktoMenu")});
    // A child of the panel and not of the card, so it can be hidden on its own. The card is 600
    // high and raised by 60, so it ends at -240; the strip covers -420 to -270, which leaves a gap
    // of 30.
    Button* video2 = kit::Button(win2->transform(), {.name = "ShopVideoBtn2",
                                                     .pos = {0, -345},
                                                     .size = {600, 150},
                                                     .color = kCard,
                                                     .sprite = kit::kRounded,
                                                     .onClick = On(bc, "GetWatchVideo")});
    // Takes no touches, so they reach the strip behind it and the full 600 by 150 area works as
    // the button.
    Image* face = kit::Image(video2->transform(), {.name = "Face",
                                                   .size = {420, 100},
                                                   .color = Color(0.86f, 0.45f, 0.15f),
                                                   .sprite = kit::kRounded,
                                                   .raycastTarget = false});
    video2->targetGraphic = face;  // presses tint the face, not the strip
    // Added after the face so that it is drawn on top. For the same reason the button itself was
    // created without a label, which the face would have covered.
    kit::Label(video2->transform(), {.size = {420, 100}, .text = "看视频 +10 笔币", .fontSize = 40});
    bc->ShopVideoBtn2 = video2->gameObject();

    // ---- lose ----
    GameObject* lose = Panel(c, {.name = "LosePanel"});
    bc->losePanel = lose;
    Transform* l = Card(lose->transform(), {.title = "失败了", .size = {560, 560}});
    kit::Button(l, {.name = "Restart",
                    .pos = {0, 60},
                    .size = {360, 110},
                    .label = "重新开始",
                    .color = kit::colors::accept,
                    .onClick = On(bc, "Restart")});
    // Backto and BacktoMenu are two different methods. Going by the labels, Backto leads to the
    // level's menu and BacktoMenu to the lobby, so do not swap them because of their names.
    kit::Button(
        l, {.name = "Backto", .pos = {-100, -90}, .size = {180, 100}, .label = "菜单", .onClick = On(bc, "Backto")});
    kit::Button(l, {.name = "BacktoMenu",
                    .pos = {100, -90},
                    .size = {180, 100},
                    .label = "大厅",
                    .color = Color(0.35f, 0.38f, 0.46f),
                    .onClick = On(bc, "BacktoMenu")});

    // ---- level grid ----
    GameObject* grid = Panel(c, {.name = "LevelSelectionPanel"});
    bc->levelSelectionPanel = grid;
    Transform* gc = Card(grid->transform(), {.title = "选择关卡", .size = {660, 1040}});
    // Five tiles to a row, with rows 115 apart from 300 downwards. The sixth row is at -275 and
    // ends at -325, above the close button, whose top edge is at -380; a seventh, at -390, would
    // run into it. The card as sized therefore holds up to 30 levels.
    for (int i = 0; i < ButtonCanvasN::kLevels; ++i) {
        // For i = 7 this gives column 2 and row 1, so level 8 stands at x = -240 + 240 = 0 and y =
        // 300 - 115 = 185.
        const int col = i % 5, row = i / 5;
        const std::string n = std::to_string(i + 1);
        // The number counted from 1 serves as object name, label and click argument. LevelLoad
        // receives it as text, so the tile for i = 7 passes "8".
        Button* b = kit::Button(gc, {.name = "Level" + n,
                                     .pos = {-240.0f + 120.0f * col, 300.0f - 115.0f * row},
                                     .size = {100, 100},
                                     .label = n,
                                     .fontSize = 40,
                                     .bold = true,
                                     .sprite = "pen-levels/level-open",
                                     .onClick = kit::Call{bc, "LevelLoad", n}});
        // White leaves the sprite's own colours untinted.
        b->GetComponent<Image>()->color = Color::white();
        // Has to follow the button's creation, since it moves the button's label and reads its
        // Image.
        LevelTile(b, bc);
        // The order of this list is the level order: index i belongs to level i + 1.
        bc->allLevels.emplace_back(b);
    }
    kit::Button(gc, {.name = "LevelSelectionBack",
                     .pos = {0, -430},
                     .size = {300, 100},
                     .label = "关闭",
                     .color = Color(0.35f, 0.38f, 0.46f),
                     .onClick = On(bc, "LevelSelectionBack")});

    // ---- gift ----
    GameObject* gift = Panel(c, {.name = "GiftPanel"});
    // Sits on the panel itself, which starts inactive, so giftButton calls Open on a component
    // whose object is still hidden.
    auto* gs = gift->AddComponent<GiftScript>();
    Transform* gf = Card(gift->transform(), {.title = "时间到", .size = {560, 540}});
    // Each part of the gift panel plays its own little show. The panel grants nothing and plays no
    // video: its texts say only that the countdown is over and starts again when the panel closes.
    auto animated = [](Component* part) {
        // Accepts a Component, so strips and buttons can both be passed, and returns the Animator,
        // which is what the GiftScript fields hold.
        auto* a = part->gameObject()->AddComponent<Animator>();
        a->setController(GiftPartController());
        return a;
    };
    // Two lines that tell, then the two buttons that close.
    auto line = [&](const char* name, float y, const char* text, Color back, Color ink) {
        // The strip takes no touches and has no click call: it is a notice, and the two buttons
        // below are the controls.
        Image* strip = kit::Image(gf, {.name = name,
                                       .pos = {0, y},
                                       .size = {440, 90},
                                       .color = back,
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false});
        kit::Label(strip->transform(), {.fill = true, .text = text, .fontSize = 34, .color = ink});
        return animated(strip);
    };
    // The field names speak of gifts, but these two hold the animators of plain text strips. The
    // 1000 seconds are fixed wording, so a change to the length of the countdown needs a change to
    // this string too.
    gs->freeGift = line("FreeGift", 110, "1000 秒倒计时已走完", kit::colors::gold, kit::colors::darkText);
    gs->videoGift = line("VideoGift", 0, "关闭后重新计时", Color(0.35f, 0.38f, 0.46f), kit::colors::text);
    // The method's name mentions a video, while the label offers to restart the countdown. Both
    // buttons call GiftScript, not the canvas component.
    gs->watchVideo = animated(kit::Button(gf, {.name = "WatchVideo",
                                               .pos = {-120, -150},
                                               .size = {220, 100},
                                               .label = "重新计时",
                                               .fontSize = 34,
                                               .color = kit::colors::accept,
                                               .onClick = On(gs, "WatchVideoAd")}));
    gs->noThanks = animated(kit::Button(gf, {.name = "NoThanks",
                                             .pos = {120, -150},
                                             .size = {220, 100},
                                             .label = "关闭",
                                             .fontSize = 34,
                                             .color = Color(0.35f, 0.38f, 0.46f),
                                             .onClick = On(gs, "NoThanks")}));
    // Built last because its click needs `gs`, although it belongs to the main menu. It has the
    // same anchor, position and width as giftCorner and starts inactive, so the countdown is what
    // shows there at first.
    bc->giftButton = kit::Button(m, {.name = "giftButton",
                                     .anchor = {1, 1},
                                     .pos = {-130, -60},
                                     .size = {220, 90},
                                     .label = "时间到",
                                     .labelColor = kit::colors::darkText,
                                     .color = kit::colors::gold,
                                     .onClick = On(gs, "Open"),
                                     .active = false})
                         ->gameObject();
    return bc;
}

}  // namespace pen_levels::content
