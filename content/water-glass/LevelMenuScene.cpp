// The level grid "LevelMenu": 150 buttons in a scrolled column of rows of five.
#include <string>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/water-glass/WaterGlassContent.h"
#include "games/water-glass/LevelCounter.h"
#include "games/water-glass/LockedLevels.h"
#include "games/water-glass/bgm.h"
#include "shell/Service.h"

namespace water_glass::content {

using namespace platform;

namespace {
constexpr int kColumns = 5;
// Distance between tile centres: tiles of 108 leave a gap of 16, and five columns take 620 of the
// grid's 660.
constexpr float kCell = 124;
const Color kTile = Color(0.13f, 0.35f, 0.60f);
const Color kLockedTint = Color(0.6f, 0.6f, 0.6f, 1);
}  // namespace

// Builds the scene from back to front: camera and music, the canvas, the scrolled grid with its
// tiles, then the corner buttons. The corner buttons have to come after the tiles, because they
// call into the first tile's component.
void BuildLevelMenu() {
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(34, 52, 84), .size = 5});
    cam->gameObject()->AddComponent<shell::Service>();
    GameObject* music = GameObject::Create("bgm");
    kit::Source(music->transform(), {.clip = "water-glass/music", .volume = 0.6f, .loop = true, .playOnAwake = true});
    music->AddComponent<bgm>();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    kit::Label(
        c,
        {.name = "Title", .anchor = {0.5f, 1}, .pos = {0, -70}, .size = {500, 90}, .text = "选择关卡", .fontSize = 56});

    // The viewport clips the grid; a drag scrolls it.
    Image* view = kit::Image(c, {.name = "Viewport",
                                 .pos = {0, -40},
                                 .size = {660, 1000},
                                 .color = Color(1, 1, 1, 0.06f),
                                 .sprite = kit::kRounded});
    GameObject* vp = view->gameObject();
    vp->AddComponent<RectMask2D>();
    auto* scroll = vp->AddComponent<ScrollRect>();
    // Division rounded up, so a last row that is only partly filled still gets its height: 150
    // levels give 154 / 5 = 30 rows, and 151 would give 31.
    int rows = (kLevels + kColumns - 1) / kColumns;
    GameObject* grid =
        kit::Rect(vp->transform(), {.name = "Grid", .anchor = {0.5f, 1}, .size = {660, rows * kCell + 20}});
    auto* gridRect = static_cast<RectTransform*>(grid->transform());
    // With pivot and anchor both at the top centre, the grid hangs from the viewport's upper edge.
    // The first row shows at the start, and more rows only lengthen it downwards.
    gridRect->setPivot({0.5f, 1});
    gridRect->setAnchoredPosition({0, 0});
    scroll->content = gridRect;
    grid->AddComponent<LevelCounter>();

    LockedLevels* first = nullptr;
    for (int i = 0; i < kLevels; ++i) {
        int row = i / kColumns, col = i % kColumns;
        // Tile centre measured from the grid's top centre. Columns 0 to 4 land at x -248, -124, 0,
        // 124 and 248. Row 0 lies at y -72 and row 29 at -3668, which leaves a margin of 10 above
        // and below the cells in the height of 3740.
        Vector2 pos{(col - (kColumns - 1) * 0.5f) * kCell, -(row + 0.5f) * kCell - 10};
        Button* b = kit::Button(
            grid->transform(),
            {.name = std::to_string(i + 1), .anchor = {0.5f, 1}, .pos = pos, .size = {108, 108}, .color = kTile});
        b->colors.disabledColor = kLockedTint;  // opaque and dark: the half-clear number of a locked tile reads on it
        Transform* bt = b->transform();
        Text* label = kit::Label(bt, {.name = "Text", .pos = {0, 8}, .size = {150, 100}, .fontSize = 75});
        // The scale brings the 150 by 100 box down to 90 by 60, inside the tile of 108, and the
        // text to an effective size of 45.
        label->transform()->setLocalScale({0.6f, 0.6f, 1});  // the label's size 75 drawn to fit the cell
        GameObject* stars = kit::Rect(bt, {.name = "Stars", .pos = {0, -36}, .size = {96, 30}});
        static const char* const kStarNames[] = {"S0", "S1", "S2"};
        for (int s = 0; s < 3; ++s)
            kit::Icon(stars->transform(), {.name = kStarNames[s],
                                           .kind = kit::IconKind::Star,
                                           .pos = {-31.0f + 31 * s, 0},
                                           .size = {30, 30},
                                           .color = kit::colors::gold});
        auto* ll = b->gameObject()->AddComponent<LockedLevels>();
        // The lock takes almost the same place as the row of stars, so the two would overlap if
        // both were shown.
        ll->lockMark = kit::Icon(bt, {.name = "Lock", .kind = kit::IconKind::Lock, .pos = {0, -34}, .size = {32, 32}});
        // Each tile calls its own component, not a shared one, so the handler runs on the tile
        // that was pressed.
        kit::Bind(b->onClick, {ll, "LevelMenu"});
        // Keeps level 1's component as the target for the two corner buttons below, which have no
        // component of their own.
        if (!first) first = ll;
    }

    kit::Button(c, {.name = "Back",
                    .anchor = {0, 1},
                    .pos = {90, -70},
                    .size = {140, 80},
                    .label = "返回",
                    .onClick = {first, "Back"}});
    // The third entry of the binding is the text that goes with the call; it tells the player that
    // clearing a level unlocks the next.
    kit::Button(c, {.name = "CallShowToast",
                    .anchor = {1, 1},
                    .pos = {-90, -70},
                    .size = {140, 80},
                    .label = "说明",
                    .color = kit::colors::accept,
                    .onClick = {first, "CallShowToast", std::string("过关后解锁下一关")}});
}

}  // namespace water_glass::content
