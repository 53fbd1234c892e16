// The scene "game": the walled arena with its ten obstacle layouts, the team pivots, the round
// manager, the follow camera, and the HUD: joystick, clock, scores, live ranking, respawn banner,
// the extra-time offer and the finish panel.
#include <string>
#include <vector>

#include "content/hook-arena/HookScenes.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/hook-arena/CameraMovement.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/Hooked.h"
#include "games/hook-arena/NameTagCrowd.h"
#include "games/hook-arena/SceneManager_hook.h"
#include "games/hook-arena/guiRankSystem.h"
#include "games/hook-arena/guiRankSystemIngame.h"
#include "games/hook-arena/rewardedWindow.h"
#include "games/hook-arena/textRespawn.h"
#include "platform/physics3d/Collider.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"

namespace hook_arena::content {

using namespace platform;

namespace {
const Color kPanel = Color(0.08f, 0.12f, 0.22f, 0.92f);
// Built from kPanel's channels without its alpha, so a change of tint reaches both colours. It has
// to stay below kPanel, since constants in one source file are initialised from top to bottom.
const Color kOpaquePanel = Color(kPanel.r, kPanel.g, kPanel.b);
const Color kGrey = Color::FromRGBA8(110, 110, 130);

// Lays out the static ground, the walls and the pivots around the centre line z = 11. The floor
// covers x -16 to 16 and z -25 to 47 with its top at y = 0. Along z it splits into 28 units for
// team 1, 16 of sand and 28 for team 2, which add up to the floor's 72; resizing one strip means
// moving its neighbours.
void Arena() {
    // The floor holds the fighters; what shows of it is the sand between the two team zones, so no
    // pixel of the ground is filled twice.
    GameObject* floor = Part(nullptr, {.name = "Floor", .pos = {0, -0.5f, 11}, .scale = {32, 1, 72}, .solid = true});
    // Only the drawing is switched off. The part itself stays, because it is the solid one; the
    // sand and the zones above it are not marked solid.
    floor->GetComponent<MeshRenderer>()->setEnabled(false);
    Part(nullptr,
         {.name = "Sand", .pos = {0, -0.5f, 11}, .scale = {32, 1, 16}, .color = Color::FromRGBA8(226, 200, 150)});
    // Centred at y = 0.01 and 0.02 thick, the zone rests on the floor and ends at y = 0.02. From z
    // = -25 to 3 it meets the sand's edge without overlapping it.
    Part(nullptr, {.name = "Team1Zone",
                   .pos = {0, 0.01f, -11},
                   .scale = {32, 0.02f, 28},
                   .color = Color::FromRGBA8(170, 200, 240)});
    Part(nullptr, {.name = "Team2Zone",
                   .pos = {0, 0.01f, 33},
                   .scale = {32, 0.02f, 28},
                   .color = Color::FromRGBA8(240, 180, 170)});
    // Reaches from y = 0.01 to 0.03, so its top face lies above the sand's top at y = 0. At equal
    // heights the two faces would flicker against each other.
    Part(nullptr, {.name = "MidLine", .pos = {0, 0.02f, 11}, .scale = {32, 0.02f, 0.4f}, .color = Color::white()});
    const Color wall = Color::FromRGBA8(120, 100, 80);
    // The inner face is at -16.5 + 0.5 = -16, flush with the floor's edge. At 74 long, the side
    // walls run 1 unit past the floor at both ends, and the end walls are 34 wide, so the corners
    // close without a gap.
    Part(nullptr, {.name = "WallLeft", .pos = {-16.5f, 1.5f, 11}, .scale = {1, 3, 74}, .color = wall, .solid = true});
    Part(nullptr, {.name = "WallRight", .pos = {16.5f, 1.5f, 11}, .scale = {1, 3, 74}, .color = wall, .solid = true});
    Part(nullptr, {.name = "WallBack", .pos = {0, 1.5f, -25.5f}, .scale = {34, 3, 1}, .color = wall, .solid = true});
    Part(nullptr, {.name = "WallFront", .pos = {0, 1.5f, 47.5f}, .scale = {34, 3, 1}, .color = wall, .solid = true});

    // Spawn points first (the lower half of each list), then the points bots walk to.
    const Vector3 team1[] = {{-8, 0, -18}, {0, 0, -18}, {8, 0, -18}, {-9, 0, 0}, {0, 0, 2}, {9, 0, 0}};
    const Vector3 team2[] = {{-9, 0, 22}, {0, 0, 20}, {9, 0, 22}, {-8, 0, 40}, {0, 0, 40}, {8, 0, 40}};
    for (const Vector3& p : team1) {
        GameObject* go = GameObject::Create("Pivot1");
        // The six pivots of a team share one name and one tag, so code that collects them can tell
        // them apart only by position or by the order they were created in. Keep the array order
        // when adding or moving points. Team 1's points lie at z of 2 or less and team 2's at 20
        // or more, each inside its own zone.
        go->setTag("Pivot1");
        go->transform()->setPosition(p);
    }
    for (const Vector3& p : team2) {
        GameObject* go = GameObject::Create("Pivot2");
        go->setTag("Pivot2");
        go->transform()->setPosition(p);
    }
}

// One obstacle layout per level; a hook that touches an obstacle turns back empty.
std::vector<Ref<GameObject>> Layouts() {
    // x and z are the block's centre on the ground, w its width along x and d its depth along z.
    // Height is not stored, as every block gets the same one.
    struct Block {
        float x, z, w, d;
    };
    // The blocks stay between z = 5 and 17 and within 14 units of the centre in x. That keeps them
    // on the sand strip (z 3 to 19), clear of the walls and of the pivots, which stand outside it.
    // A new plan should keep to the same bounds, or a fighter could start inside a block.
    const std::vector<std::vector<Block>> plans = {
        {{-6, 11, 4, 2}, {6, 11, 4, 2}},
        {{0, 11, 6, 2}},
        {{-9, 8, 3, 3}, {0, 14, 3, 3}, {9, 8, 3, 3}},
        {{-5, 7, 2, 2}, {5, 7, 2, 2}, {-5, 15, 2, 2}, {5, 15, 2, 2}},
        {{-10, 11, 6, 2}, {10, 11, 6, 2}, {0, 11, 2, 2}},
        {{-3, 9, 2, 6}, {3, 13, 2, 6}},
        {{-8, 14, 5, 2}, {0, 8, 5, 2}, {8, 14, 5, 2}},
        {{0, 11, 3, 3}, {-11, 6, 3, 2}, {11, 16, 3, 2}},
        {{-6, 6, 2, 2}, {6, 6, 2, 2}, {0, 11, 2, 2}, {-6, 16, 2, 2}, {6, 16, 2, 2}},
        {{-12, 11, 4, 4}, {12, 11, 4, 4}, {-4, 11, 2, 2}, {4, 11, 2, 2}},
    };
    std::vector<Ref<GameObject>> out;
    // plans[i] is not bounds checked, so the table must hold at least kLayoutCount entries; raise
    // the constant and add the plan together. Index 0 becomes "Level1".
    for (int i = 0; i < kLayoutCount; ++i) {
        GameObject* level = GameObject::Create("Level" + std::to_string(i + 1));
        int k = 0;
        for (const Block& b : plans[i]) {
            // The centre height 1.25 is half of 2.5, which puts the block's underside on the
            // floor. For the first plan, {-6, 11, 4, 2} covers x -8 to -4 and z 10 to 12. The
            // number restarts at 1 in each level, so an obstacle's name is unique only under its
            // own parent.
            GameObject* block = Part(level->transform(), {.name = "Obstacle" + std::to_string(++k),
                                                          .pos = {b.x, 1.25f, b.z},
                                                          .scale = {b.w, 2.5f, b.d},
                                                          .color = Color::FromRGBA8(96, 140, 90),
                                                          .solid = true});
            block->AddComponent<Hooked>();
        }
        // Each layout starts switched off, otherwise the blocks of all plans would stand in the
        // arena at once. The returned list keeps the plans' order, so index i stays plan i for
        // whoever switches one on.
        level->SetActive(false);
        out.emplace_back(level);
    }
    return out;
}

// A board row: rank badge with its number, nickname, kills.
GameObject* Row(Transform* board, int i, Vector2 size, int fontSize, float backAlpha) {
    // Rows step down by 40 units: row 0 sits at 240 and row 9 at 240 - 360 = -120. With the
    // round's 36-high rows that leaves 4 units between neighbours.
    GameObject* row = kit::Rect(board, {.name = "Row" + std::to_string(i), .pos = {0, 240 - 40.0f * i}, .size = size});
    // Dark enough that the names and kills read whatever passes under the board.
    kit::Image(row->transform(), {.name = "Back",
                                  .fill = true,
                                  .color = Color(0.16f, 0.17f, 0.2f, backAlpha),
                                  .sprite = kit::kRounded,
                                  .raycastTarget = false});
    // The parts below take their sizes and offsets from the row's height, so the same function
    // serves the 36-high rows of the round and the 100-high rows of the finish panel. At 36 the
    // badge is 32.4 across.
    const float h = size.y;
    kit::Image(row->transform(), {.name = "Image (1)",
                                  .anchor = {0, 0.5f},
                                  .pos = {h * 0.6f, 0},
                                  .size = {h * 0.9f, h * 0.9f},
                                  .color = Color::black(),
                                  .sprite = kit::kCircle,
                                  .raycastTarget = false});
    kit::Label(row->transform(), {.name = "t_num",
                                  .anchor = {0, 0.5f},
                                  .pos = {h * 0.6f, 0},
                                  .size = {h, h},
                                  .text = std::to_string(i + 1),
                                  .fontSize = fontSize,
                                  .bold = true});
    // The name ends a gap short of the kills: a long one shrinks, then is cut with an ellipsis.
    const float nameLeft = h * 1.35f, nameRight = size.x - h * 1.3f;
    // With a 270 x 36 row the name runs from 48.6 to 270 - 46.8 = 223.2. Its box is therefore
    // 174.6 wide and centred at 135.9, measured from the row's left edge because of the anchor.
    Text* name = kit::Label(row->transform(), {.name = "t_playerName",
                                               .anchor = {0, 0.5f},
                                               .pos = {(nameLeft + nameRight) / 2, 0},
                                               .size = {nameRight - nameLeft, h},
                                               .text = "",
                                               .fontSize = fontSize,
                                               .align = TextAnchor::MiddleLeft});
    name->resizeTextForBestFit = true;
    // Multiplies before dividing because this is integer arithmetic: 24 gives 20 and 64 gives 53,
    // while 5 / 6 on its own would be 0.
    name->resizeTextMinSize = fontSize * 5 / 6;
    // Centred 0.7 heights in from the right edge and 1.2 wide, this box begins 1.3 heights from
    // that edge, exactly where the name's box stops. Change either figure and nameRight has to
    // change with it.
    kit::Label(row->transform(), {.name = "t_playerKills",
                                  .anchor = {1, 0.5f},
                                  .pos = {-h * 0.7f, 0},
                                  .size = {h * 1.2f, h},
                                  .text = "0",
                                  .fontSize = fontSize,
                                  .color = kit::colors::gold,
                                  .bold = true});
    return row;
}

// Board can be any component type whose unitsGUI list accepts a row object, so the two ranking
// components need no common base here. Rows are appended from the top down, which makes the index
// in unitsGUI the place printed on the badge, minus one.
template <class Board>
void MakeBoard(Transform* parent, const std::string& name, Vector2 pos, float scale, Vector2 rowSize, int fontSize,
               float backAlpha = 1) {
    GameObject* go = kit::Rect(parent, {.name = name, .pos = pos, .size = {10, 10}});
    // Scaling the holder lets rows be laid out in large units and shown small: 270 wide at 0.62
    // comes to about 167, and 1050 at 0.3 to 315. Positions given to the rows are in unscaled
    // units, so a row moved by 40 travels only about 25 on the round's board.
    go->transform()->setLocalScale(Vector3(scale, scale, 1));
    auto* board = go->AddComponent<Board>();
    for (int i = 0; i < 10; ++i) board->unitsGUI.emplace_back(Row(go->transform(), i, rowSize, fontSize, backAlpha));
}

// Builds what is visible during play under one full-size object, so BuildGame can hand the whole
// HUD to the manager as finished2. Apart from leveltxt, which goes to gm, the labels' pointers are
// not kept; code that updates t_timer or t_gold has to reach them through the object tree, so
// treat the names as fixed. The closing loop marks only images that exist by then, including
// inactive ones, so new pieces belong above it.
GameObject* Hud(Transform* c, SceneManager_hook* manager, GameManager_hook* gm) {
    GameObject* hud = kit::Rect(c, {.name = "finished2", .fill = true});
    Transform* h = hud->transform();
    Image* top = kit::Image(h, {.name = "TopBar",
                                .pos = {0, 580},
                                .size = {720, 120},
                                .color = Color(0.16f, 0.17f, 0.2f),
                                .raycastTarget = false});
    Transform* t = top->transform();
    // The bar holds three columns, each 200 wide and centred at -250, 0 and 250. They end at 350,
    // inside the bar's half width of 360, with a caption above and its figure below.
    kit::Label(t, {.name = "BestCaption", .pos = {-250, 28}, .size = {200, 40}, .text = "最高击杀", .fontSize = 26});
    kit::Label(t, {.name = "t_bestScore",
                   .pos = {-250, -18},
                   .size = {200, 60},
                   .text = "0",
                   .fontSize = 46,
                   .color = kit::colors::gold,
                   .bold = true});
    kit::Label(t, {.name = "TimeCaption", .pos = {0, 28}, .size = {200, 40}, .text = "剩余时间", .fontSize = 26});
    kit::Label(t, {.name = "t_timer", .pos = {0, -18}, .size = {200, 60}, .text = "0", .fontSize = 50, .bold = true});
    kit::Label(t, {.name = "KillsCaption", .pos = {250, 28}, .size = {200, 40}, .text = "我的击杀", .fontSize = 26});
    kit::Label(t, {.name = "t_yourScore",
                   .pos = {250, -18},
                   .size = {200, 60},
                   .text = "0",
                   .fontSize = 46,
                   .color = kit::colors::gold,
                   .bold = true});
    // The level and the kill's gold sit on slim plates against the top bar, so the arena below stays open.
    kit::Image(h, {.name = "LevelBadge",
                   .pos = {0, 497},
                   .size = {220, 40},
                   .color = kPanel,
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    gm->leveltxt = kit::Label(h, {.name = "leveltxt", .pos = {0, 497}, .size = {210, 38}, .text = "", .fontSize = 26});
    gm->leveltxt->resizeTextForBestFit = true;  // a ten-digit level stays on its plate
    gm->leveltxt->resizeTextMinSize = 16;
    // The gold the latest kill paid, captioned, with the coin beside it.
    Image* goldBadge = kit::Image(h, {.name = "GoldBadge",
                                      .pos = {262, 497},
                                      .size = {180, 40},
                                      .color = kPanel,
                                      .sprite = kit::kRounded,
                                      .raycastTarget = false});
    // Children are placed from the badge's centre, which has 90 units to either side. The caption
    // ends at 1, the coin covers 4 to 28 and the figure runs from 32 to 88. Left alignment keeps a
    // short figure next to the coin.
    Transform* gb = goldBadge->transform();
    kit::Label(gb, {.name = "GoldCaption", .pos = {-44, 0}, .size = {90, 36}, .text = "击杀金币", .fontSize = 20});
    kit::Icon(gb, {.name = "Coin", .kind = kit::IconKind::Coin, .pos = {16, 0}, .size = {24, 24}});
    kit::Label(gb, {.name = "t_gold",
                    .pos = {60, 0},
                    .size = {56, 36},
                    .text = "0",
                    .fontSize = 24,
                    .color = kit::colors::gold,
                    .align = TextAnchor::MiddleLeft,
                    .bold = true});

    // A narrow column at the left edge under the level plate; the rows let the arena show through a little.
    MakeBoard<guiRankSystem>(h, "RankBoard", {-268, 314}, 0.62f, {270, 36}, 24, 0.85f);

    // The stick: pressed and dragged by one finger; the rest of the screen stays free.
    Image* stick = kit::Image(h, {.name = "Joystick",
                                  .pos = {0, -430},
                                  .size = {280, 280},
                                  .color = Color(1, 1, 1, 0.25f),
                                  .sprite = kit::kCircle});
    // Raycasts are off for the knob so that a press on it lands on the stick's disc, the object
    // that carries the Joystick component.
    Image* knob = kit::Image(stick->transform(), {.name = "Handle",
                                                  .size = {120, 120},
                                                  .color = Color(0.96f, 0.97f, 1),
                                                  .sprite = kit::kCircle,
                                                  .raycastTarget = false});
    auto* js = stick->gameObject()->AddComponent<Joystick>();
    // The cast is unchecked. It holds because the knob is a UI element made by the kit, whose
    // transform is a RectTransform; a plain scene object must not be assigned here.
    js->handle = static_cast<RectTransform*>(knob->transform());
    js->handleRange = 0.6f;
    // The hint stands on a plate of its own: fighters, ropes and name tags pass under it.
    Image* hintBack = kit::Image(h, {.name = "StickHintBack",
                                     .pos = {0, -600},
                                     .size = {440, 48},
                                     .color = Color(0.97f, 0.98f, 1),
                                     .sprite = kit::kRounded,
                                     .raycastTarget = false});
    kit::Label(hintBack->transform(), {.name = "StickHint",
                                       .fill = true,
                                       .text = "拖动摇杆移动瞄准，松手出钩",
                                       .fontSize = 26,
                                       .color = kit::colors::darkText});
    // The round's bars, badges, board and stick stand over the arena on purpose: fighters and their
    // names pass under them.
    for (Image* img : hud->GetComponentsInChildren<Image>(true)) img->gameObject()->AddComponent<AllowOverlap>();
    (void)manager;
    return hud;
}

// The holder marks the resting place and the banner is its child, so whatever brings the banner in
// only has to move it to local zero. At rest it covers y 110 down to -290, and -290 is also the
// top of the joystick (-430 + 140), so the stick stays uncovered. Changing the height of either
// breaks that fit.
GameObject* RespawnBanner(Transform* c, SceneManager_hook* manager) {
    // The banner comes to rest at its holder's place, below the rank board's lowest rows.
    GameObject* holder = kit::Rect(c, {.name = "RespawnHolder", .pos = {0, -90}, .size = {560, 400}});
    GameObject* banner = kit::Rect(holder->transform(), {.name = "textRespawn", .size = {560, 400}});
    banner->AddComponent<textRespawn>();
    Transform* b = banner->transform();
    kit::Image(b, {.name = "Back", .fill = true, .color = kOpaquePanel, .sprite = kit::kRounded});
    kit::Label(b, {.name = "Caption",
                   .pos = {0, 140},
                   .size = {520, 70},
                   .text = "你被钩走了！",
                   .fontSize = 46,
                   .color = kit::colors::warn,
                   .bold = true});
    Image* circle = kit::Image(b, {.name = "circleResp",
                                   .pos = {0, 20},
                                   .size = {150, 150},
                                   .color = kit::colors::accept,
                                   .sprite = kit::kCircle,
                                   .raycastTarget = false});
    // A radial fill lets the disc be drawn as a pie slice that follows its fill amount. The number
    // is created after the disc at the same centre, so it is drawn on top of it.
    circle->type = ImageType::Filled;
    circle->fillMethod = FillMethod::Radial360;
    kit::Label(b, {.name = "t_respawn", .pos = {0, 20}, .size = {150, 150}, .text = "3", .fontSize = 64, .bold = true});
    kit::Button(b, {.name = "ButtonReviveNow",
                    .pos = {0, -130},
                    .size = {320, 96},
                    .label = "立即复活",
                    .fontSize = 38,
                    .bold = true,
                    .color = kit::colors::accept,
                    .onClick = {manager, "ButtonReviveNow"}});
    // Parked far above the screen instead of being deactivated, so the object stays active and its
    // textRespawn component can keep running while nothing is visible.
    banner->transform()->setLocalPosition(Vector3(0, 9999, 0));
    return banner;
}

// The dimming layer fills the screen and keeps its raycasts, so touches beside the box stop there
// and do not reach the joystick behind. Both buttons report to the scene manager, by handler name.
GameObject* ExtraTimeOffer(Transform* c, SceneManager_hook* manager) {
    GameObject* panel = kit::Rect(c, {.name = "extraTime", .fill = true});
    Transform* p = panel->transform();
    kit::Image(p, {.name = "Dim", .fill = true, .color = kit::colors::dim});
    // Opaque: nothing of the round behind competes with the offer's texts.
    Image* box = kit::Image(p, {.name = "Box", .size = {600, 520}, .color = kOpaquePanel, .sprite = kit::kRounded});
    kit::Label(box->transform(), {.name = "Title",
                                  .pos = {0, 180},
                                  .size = {560, 80},
                                  .text = "时间到！",
                                  .fontSize = 56,
                                  .color = kit::colors::gold,
                                  .bold = true});
    kit::Label(box->transform(),
               {.name = "Note", .pos = {0, 80}, .size = {540, 80}, .text = "看一段视频，再战一分钟", .fontSize = 36});
    // The 60 seconds are only caption text here. If the time granted by ClickTime changes, this
    // label and the note above it have to be edited by hand.
    kit::Button(box->transform(), {.name = "ClickTime",
                                   .pos = {0, -50},
                                   .size = {420, 110},
                                   .label = "看视频 +60 秒",
                                   .fontSize = 40,
                                   .bold = true,
                                   .color = kit::colors::accept,
                                   .onClick = {manager, "ClickTime"}});
    Button* over = kit::Button(box->transform(), {.name = "ClickOver",
                                                  .pos = {0, -180},
                                                  .size = {300, 90},
                                                  .label = "结束本局",
                                                  .fontSize = 34,
                                                  .color = kGrey,
                                                  .onClick = {manager, "ClickOver"}});
    // rewardedWindow gets the decline button's object, so it can act on that button apart from the
    // rest of the offer. The panel is switched off last, once it is complete, and has to be
    // activated to show.
    panel->AddComponent<rewardedWindow>()->b_nothx = over->gameObject();
    panel->SetActive(false);
    return panel;
}

// Unlike the other overlays, this one wires its buttons to the game manager, which is why it takes
// gm and not the scene manager.
GameObject* FinishPanel(Transform* c, GameManager_hook* gm) {
    GameObject* panel = kit::Rect(c, {.name = "finishedPanal", .fill = true});
    Transform* p = panel->transform();
    // Opaque: the arena's fighters and name tags would read as ghosts behind the ranking.
    kit::Image(p, {.name = "Dim", .fill = true, .color = Color(0.05f, 0.07f, 0.12f)});
    kit::Label(p, {.name = "Title",
                   .pos = {0, 520},
                   .size = {640, 100},
                   .text = "本局结束",
                   .fontSize = 66,
                   .color = kit::colors::gold,
                   .bold = true});
    // One entry makes one card. At 200 wide and 220 apart, the cards leave gaps of 20 and span
    // -320 to 320. A fourth entry needs new x values.
    const struct {
        const char* caption;
        const char* name;
        float x;
    } stats[] = {{"名次", "t_place", -220}, {"击杀", "t_killsMax", 0}, {"金币", "t_goldEarn", 220}};
    for (const auto& s : stats) {
        // The conversion to std::string is needed because two C strings cannot be joined with +.
        // The card becomes "t_placeCard" while the figure inside keeps the plain "t_place", so a
        // search by name cannot confuse the two.
        Image* card = kit::Image(p, {.name = std::string(s.name) + "Card",
                                     .pos = {s.x, 360},
                                     .size = {200, 160},
                                     .color = kPanel,
                                     .sprite = kit::kRounded,
                                     .raycastTarget = false});
        kit::Label(card->transform(),
                   {.name = "Caption", .pos = {0, 45}, .size = {180, 50}, .text = s.caption, .fontSize = 32});
        kit::Label(card->transform(), {.name = s.name,
                                       .pos = {0, -20},
                                       .size = {180, 80},
                                       .text = "0",
                                       .fontSize = 60,
                                       .color = kit::colors::gold,
                                       .bold = true});
    }
    kit::Label(p, {.name = "BoardCaption", .pos = {0, 230}, .size = {600, 50}, .text = "本局排名", .fontSize = 34});
    // Two columns of five; the board's slots are in its own units, shown at 0.3 scale.
    MakeBoard<guiRankSystemIngame>(p, "RankBoardFinal", {-258, 1250}, 0.3f, {1050, 100}, 64);
    // Go by the handler and not the wording: the button bound to ButtonRestart is the one
    // captioned as the video offer for triple gold.
    kit::Button(p, {.name = "ButtonRestart",
                    .pos = {0, -330},
                    .size = {460, 120},
                    .label = "看视频 三倍金币",
                    .fontSize = 44,
                    .labelColor = kit::colors::darkText,
                    .bold = true,
                    .color = kit::colors::gold,
                    .onClick = {gm, "ButtonRestart"}});
    kit::Button(p, {.name = "ButtonMenu",
                    .pos = {0, -480},
                    .size = {340, 100},
                    .label = "返回菜单",
                    .fontSize = 40,
                    .bold = true,
                    .color = kGrey,
                    .onClick = {gm, "ButtonMenu"}});
    // Starts out of sight but active, like the respawn banner. It has no holder, so its resting
    // place is local zero under the canvas.
    panel->transform()->setLocalPosition(Vector3(0, 9999, 0));
    return panel;
}

}  // namespace

// The order matters: both managers must exist before the canvas is filled, because the buttons and
// the level label take pointers to them. The panels are then handed back to the scene manager
// through its fields.
void BuildGame() {
    // At height 30 and pitched 55 degrees, the centre of the view meets the floor 30 / tan 55,
    // about 21 units, ahead. From z = -32 that is z = -11, the middle of team 1's zone.
    GameObject* cam = MainCamera({0, 30, -32}, {55, 0, 0}, 60, Color::FromRGBA8(120, 180, 235));
    auto* follow = cam->AddComponent<CameraMovement>();
    follow->vectorCorrection = Vector3(0, 30, -14);
    follow->speed = 4;

    Arena();
    GameManager_hook* gm = MakeGameManager();
    gm->levelObj = Layouts();
    // Names and clips are numbered from 1 to 9, matching the loop in RegisterAssets. Adding a
    // voice means raising both limits.
    for (int k = 1; k <= 9; ++k) {
        GameObject* v = GameObject::Create("voice" + std::to_string(k));
        kit::Source(v->transform(), {.clip = "hook-arena/voice" + std::to_string(k), .volume = 0.5f});
    }

    // One pass over all fighters' labels, after each has followed its fighter, keeps crowded names apart.
    GameObject::Create("NameTags")->AddComponent<NameTagCrowd>();
    GameObject* managerObj = GameObject::Create("SceneManager");
    // This source loops but has no clip of its own; the two music tracks are given to the manager
    // component on the same object.
    kit::Source(managerObj->transform(), {.volume = 0.5f, .loop = true});
    auto* manager = managerObj->AddComponent<SceneManager_hook>();
    // Equals the ten rows MakeBoard builds for each ranking, so a larger number would leave
    // players without a row.
    manager->totalPlayers = 10;
    manager->gameTimer = 90;
    // The lookup is by text, so these names must match the ones in RegisterAssets letter for
    // letter.
    manager->bg1 = AudioClips::Get("hook-arena/bg1");
    manager->bg2 = AudioClips::Get("hook-arena/bg2");

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    // Later children of a canvas are drawn over earlier ones, so this order stacks the banner
    // above the HUD, the offer above both and the finish panel on top of everything.
    manager->finished2 = Hud(c, manager, gm);
    RespawnBanner(c, manager);
    manager->ExtraTime = ExtraTimeOffer(c, manager);
    manager->finishedPanal = FinishPanel(c, gm);
}

}  // namespace hook_arena::content
