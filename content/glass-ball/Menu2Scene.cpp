// The title "Menu2": a glass on a shelf, the music, and play (which opens the grid).
#include "content/glass-ball/GlassBallContent.h"
#include "content/glass-ball/GlassBallScenes.h"
#include "content/kit/Kit.h"
#include "games/glass-ball/Menu.h"

namespace glass_ball::content {

using namespace platform;

// One canvas carries the whole title, and the Menu component is added before the button because
// the button's click needs its pointer. The two texts are anchored at {0.5, 1} and measured down
// from the top edge, so they keep their distance from it on screens of other heights, while the
// picture and the button use the default anchor.
void BuildMenu2() {
    SceneCamera({.background = Color::FromRGBA8(46, 62, 92)});
    Keeper();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    auto* menu = canvas->AddComponent<Menu>();
    kit::Label(c, {.name = "Title",
                   .anchor = {0.5f, 1},
                   .pos = {0, -260},
                   .size = {640, 140},
                   .text = "打碎玻璃",
                   .fontSize = 100,
                   .bold = true});
    kit::Label(c, {.name = "Subtitle",
                   .anchor = {0.5f, 1},
                   .pos = {0, -380},
                   .size = {640, 60},
                   .text = "放下小球, 让每个玻璃杯摔碎",
                   .fontSize = 34,
                   .color = Color(0.85f, 0.9f, 1.0f)});
    // A glass on a shelf as the title's picture.
    kit::Image(c, {.name = "Shelf", .pos = {0, 10}, .size = {260, 24}, .color = Color::FromRGBA8(150, 110, 70)});
    // Positions are centres: the glass reaches down to 100 - 75 = 25 and the shelf's top is 10 +
    // 12 = 22, so it stands 3 units above the wood. Moving or resizing one means adjusting the
    // other.
    kit::Image(c, {.name = "Glass",
                   .pos = {0, 100},
                   .size = {90, 150},
                   .color = Color(0.72f, 0.9f, 1.0f, 0.75f),
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    kit::Image(c, {.name = "Ball",
                   .pos = {-150, 190},
                   .size = {70, 70},
                   .color = kit::colors::warn,
                   .sprite = kit::kCircle,
                   .raycastTarget = false});
    // The handler is given as text, so renaming it in Menu needs this string changed too, and the
    // compiler will not notice a mismatch.
    kit::Button(c, {.name = "PlayBtn",
                    .pos = {0, -260},
                    .size = {360, 130},
                    .label = "开始",
                    .fontSize = 56,
                    .color = kit::colors::accept,
                    .onClick = {menu, "PlayBtn"}});
}

}  // namespace glass_ball::content
