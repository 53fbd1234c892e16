// The grid "LevelSelection": every level in a scrolled column of rows of four, each with its empty
// star slots and its stars.
#include <string>

#include "content/glass-ball/GlassBallContent.h"
#include "content/glass-ball/GlassBallScenes.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/glass-ball/ButtonText.h"
#include "games/glass-ball/LevelSelection.h"

namespace glass_ball::content {

using namespace platform;

namespace {
// Sets both the row count and the column offsets below. Four cells of 150 take 600 of the 660-wide
// viewport; a fifth would need 750 and be clipped at the sides.
constexpr int kColumns = 4;
// Pitch between button centres in both directions; the buttons are 130 square, so 20 units stay
// free between neighbours.
constexpr float kCell = 150;

// Indexed by the star loop in StarRow, so it must hold at least as many names as that loop has
// steps.
const char* const kSlotNames[] = {"S0", "S1", "S2"};

// Adds one child called name to the button, holding three star icons in a single colour. The icons
// sit at x = -34, 0 and 34; at 30 wide they span -49 to 49, inside the row's 110.
void StarRow(Transform* button, const std::string& name, Color color) {
    GameObject* row = kit::Rect(button, {.name = name, .pos = {0, -40}, .size = {110, 30}});
    for (int s = 0; s < 3; ++s)
        kit::Icon(row->transform(), {.name = kSlotNames[s],
                                     .kind = kit::IconKind::Star,
                                     .pos = {-34.0f + 34 * s, 0},
                                     .size = {30, 30},
                                     .color = color});
}
}  // namespace

// Builds the fixed parts first, then one button per row of the level table, so a new level needs
// no change here.
void BuildLevelSelection() {
    SceneCamera({.background = Color::FromRGBA8(36, 48, 74)});
    Keeper();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    // Created before any button because each onClick names it as the target and the loop fills its
    // levelsGO list.
    auto* grid = canvas->AddComponent<LevelSelection>();
    kit::Label(
        c,
        {.name = "Title", .anchor = {0.5f, 1}, .pos = {0, -70}, .size = {400, 90}, .text = "选择关卡", .fontSize = 56});

    // The viewport clips the grid; a drag scrolls it.
    Image* view = kit::Image(c, {.name = "Viewport",
                                 .pos = {0, -50},
                                 .size = {660, 1060},
                                 .color = Color(1, 1, 1, 0.06f),
                                 .sprite = kit::kRounded});
    GameObject* vp = view->gameObject();
    vp->AddComponent<RectMask2D>();
    auto* scroll = vp->AddComponent<ScrollRect>();
    const int levels = LevelCount();
    // Integer division rounded up, so a partly filled last row still gets its height: 99 levels
    // give (99 + 3) / 4 = 25 rows. Zero levels give zero rows and an empty grid.
    const int rows = (levels + kColumns - 1) / kColumns;
    // The extra 20 is a margin of 10 above the first row and 10 below the last; 25 rows make 25 *
    // 150 + 20 = 3770.
    GameObject* content =
        kit::Rect(vp->transform(), {.name = "Grid", .anchor = {0.5f, 1}, .size = {660, rows * kCell + 20}});
    auto* contentRect = static_cast<RectTransform*>(content->transform());
    // Anchor and pivot are both at the top centre, so position zero lines the grid's top edge up
    // with the viewport's and extra rows only extend it downwards.
    contentRect->setPivot({0.5f, 1});
    contentRect->setAnchoredPosition({0, 0});
    scroll->content = contentRect;

    for (int i = 0; i < levels; ++i) {
        const int row = i / kColumns, col = i % kColumns;
        // Columns are centred on x = 0, giving -225, -75, 75 and 225. Rows go down from the top
        // edge, past the 10 margin: level 6 has i = 5, so row 1, column 1, at (-75, -235).
        Vector2 pos{(col - (kColumns - 1) * 0.5f) * kCell, -(row + 0.5f) * kCell - 10};
        // The name is the level number counted from 1, while i counts from 0. All the buttons
        // share one handler, and the binding carries no level number.
        Button* b = kit::Button(content->transform(), {.name = std::to_string(i + 1),
                                                       .anchor = {0.5f, 1},
                                                       .pos = pos,
                                                       .size = {130, 130},
                                                       .color = Color::FromRGBA8(70, 130, 200),
                                                       .onClick = {grid, "LevelButtonClick"}});
        Transform* bt = b->transform();
        kit::Label(bt, {.name = "Text",
                        .pos = {0, 14},
                        .size = {120, 70},
                        .fontSize = 46,
                        .color = kit::colors::darkText,
                        .bold = true});
        // Slots and Stars have the same position and size, so each star covers its slot exactly.
        // Slots must come first, since later siblings draw on top.
        StarRow(bt, "Slots", Color(0.55f, 0.58f, 0.65f, 0.7f));
        StarRow(bt, "Stars", kit::colors::gold);
        b->gameObject()->AddComponent<ButtonText>();
        // Appended in level order, so levelsGO[i] is the button of level i + 1.
        grid->levelsGO.emplace_back(b->gameObject());
    }

    // A child of the canvas, not of the grid, so it neither scrolls away nor gets clipped by the
    // viewport.
    kit::Button(c, {.name = "OnBackButton",
                    .anchor = {0, 1},
                    .pos = {90, -70},
                    .size = {140, 80},
                    .label = "返回",
                    .onClick = {grid, "OnBackButton"}});
}

}  // namespace glass_ball::content
