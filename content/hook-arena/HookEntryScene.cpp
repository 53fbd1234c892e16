// The scene "HookEntry": the boot object "ADS" that opens the menu two seconds later, the analytics
// recorder, and a title card meanwhile.
#include "content/hook-arena/HookScenes.h"
#include "content/kit/Kit.h"
#include "games/hook-arena/Metrica.h"
#include "games/hook-arena/ads_go.h"

namespace hook_arena::content {

using namespace platform;

// Builds the boot object first and the title card after it. The card is display only: nothing on
// it takes a click, and leaving the scene rests with the ads_go component.
void BuildHookEntry() {
    // The same colour as the full-size Background image below, so no edge shows between the
    // cleared view and the card.
    MainCamera({0, 0, -10}, {0, 0, 0}, 60, Color::FromRGBA8(24, 38, 64));
    GameObject* ads = GameObject::Create("ADS");
    // The name must match the one RegisterContent gives the menu scene. It is set right after the
    // component is added, before this builder returns.
    ads->AddComponent<ads_go>()->redirectToScene = "menu";
    GameObject::Create("Analytics")->AddComponent<Metrica>();

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();
    // Added before the labels so that they draw over it, and closed to raycasts because it is
    // plain decoration.
    kit::Image(c, {.name = "Background", .fill = true, .color = Color::FromRGBA8(24, 38, 64), .raycastTarget = false});
    Text* title = kit::Label(c, {.name = "Title",
                                 .pos = {0, 160},
                                 .size = {640, 140},
                                 .text = "钩子大战",
                                 .fontSize = 96,
                                 .color = kit::colors::gold,
                                 .bold = true});
    Translate(title->gameObject(), {.rus = "Битва крюков",
                                    .oman = "معركة الخطاف",
                                    .france = "Bataille de crochets",
                                    .vietnam = "Đại chiến móc",
                                    .brazil = "Batalha de ganchos"});
    // Unlike the title and the loading line, the subtitle is not passed to Translate, so it stays
    // in Chinese whatever language is chosen.
    kit::Label(
        c,
        {.name = "Subtitle", .pos = {0, 40}, .size = {640, 70}, .text = "两队对决 · 钩住对手拖回来", .fontSize = 36});
    Text* loading =
        kit::Label(c, {.name = "Loading", .pos = {0, -300}, .size = {500, 70}, .text = "加载中…", .fontSize = 40});
    Translate(loading->gameObject(), {.rus = "Загрузка…",
                                      .oman = "جار التحميل…",
                                      .france = "Chargement…",
                                      .vietnam = "Đang tải…",
                                      .brazil = "Carregando…"});
}

}  // namespace hook_arena::content
