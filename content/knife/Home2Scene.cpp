/*
 * Builds the menu scene: camera, audio and controller first, then the canvas with its widgets,
 * then the shared settings, general and toast objects. MainMenu2 is created before the canvas
 * because the buttons' calls hold a pointer to it. Its own fields can only be filled at the end,
 * once the widgets they point to exist.
 */
#include "content/kit/Kit.h"
#include "content/knife/KnifeScenes.h"
#include "games/knife/HomeController.h"
#include "games/knife/MainMenu2.h"
#include "platform/audio/Audio.h"

namespace knife::content {

using namespace platform;

void BuildHome2() {
    MakeMainCamera();
    MakeAudioController();
    GameObject* ctl = GameObject::Create("HomeController");
    auto* hc = ctl->AddComponent<HomeController>();
    // The template is fetched by name, so RegisterTemplates must have run before this scene is
    // built; RegisterContent sees to that.
    hc->gameMaster = Templates::Get("Knife/GameMaster");
    // The same string as the one RegisterContent registers this builder under; change both
    // together.
    hc->sceneName = "Home2";

    GameObject* menuGo = GameObject::Create("MainMenu2");
    auto* menu = menuGo->AddComponent<MainMenu2>();

    const Vector2 c(0.5f, 0.5f);
    GameObject* canvas = kit::Canvas(nullptr, {.name = "Canvas", .sortingOrder = 0});
    Transform* t = canvas->transform();
    kit::Label(t, {.name = "Title",
                   .anchor = Vector2(0.5f, 1),
                   .pos = Vector2(0, -200),
                   .size = Vector2(600, 120),
                   .text = "飞刀大师",
                   .fontSize = 80,
                   .color = Color(1, 0.85f, 0.3f)});
    // A white disc at 8 % opacity, centred on the same point as the knife image that follows, so
    // it forms a faint backdrop.
    kit::Image(t, {.name = "KnifeBack",
                   .anchor = c,
                   .pos = Vector2(0, 150),
                   .size = Vector2(300, 300),
                   .color = Color(1, 1, 1, 0.08f),
                   .sprite = "knife/ui/circle"})
        ->raycastTarget = false;
    // 40 x 200 keeps the 1:5 proportions of the "knife/knifeN" sprites (0.2 x 1.0). Design 0 is
    // only the starting picture; the menu gets this image as `selectedKnifeImage`.
    Image* knifeImg = kit::Image(t, {.name = "SelectedKnife",
                                     .anchor = c,
                                     .pos = Vector2(0, 150),
                                     .size = Vector2(40, 200),
                                     .color = Color::white(),
                                     .sprite = "knife/knife0"});
    knifeImg->raycastTarget = false;
    // The click method is named by a string, so renaming it in MainMenu2 without changing it here
    // still compiles. With no font size given, this label comes out at 44 (110 x 0.4).
    kit::Button(t, {.name = "PlayBtn",
                    .anchor = c,
                    .pos = Vector2(0, -120),
                    .size = Vector2(360, 110),
                    .label = "开始游戏",
                    .color = Color(0.20f, 0.65f, 0.35f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {menu, "OnPlayClick"}});
    kit::Button(t, {.name = "ShopBtn",
                    .anchor = c,
                    .pos = Vector2(-170, -280),
                    .size = Vector2(220, 90),
                    .label = "商店",
                    .color = Color(0.25f, 0.45f, 0.85f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {menu, "OpenShopUI"}});
    kit::Button(t, {.name = "SettingBtn",
                    .anchor = c,
                    .pos = Vector2(170, -280),
                    .size = Vector2(220, 90),
                    .label = "设置",
                    .color = Color(0.45f, 0.45f, 0.55f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {menu, "OpenSettingUI"}});
    // The empty label keeps kit::Button from making its "Text" child; the separate "GiftLabel"
    // below takes its place, so that the menu can hold it directly.
    Button* gift = kit::Button(t, {.name = "GiftBtn",
                                   .anchor = c,
                                   .pos = Vector2(0, -420),
                                   .size = Vector2(300, 90),
                                   .label = "",
                                   .color = Color(0.85f, 0.45f, 0.15f),
                                   .sprite = "knife/ui/rounded",
                                   .onClick = {menu, "OnGiftClick"}});
    Text* giftLbl = kit::Label(
        gift->transform(),
        {.name = "GiftLabel", .anchor = c, .pos = Vector2(0, 0), .size = Vector2(300, 90), .text = "", .fontSize = 34});
    // The group sits on the label's object, not the button's, so changing its alpha fades the text
    // and leaves the button's background alone.
    auto* giftGroup = giftLbl->gameObject()->AddComponent<CanvasGroup>();
    // Anchored to the bottom-left corner: centred at 90 and 110 wide, it keeps 35 units clear of
    // both edges.
    Button* star = kit::Button(t, {.name = "StarBtn",
                                   .anchor = Vector2(0, 0),
                                   .pos = Vector2(90, 90),
                                   .size = Vector2(110, 110),
                                   .label = "评分",
                                   .labelColor = Color(0.3f, 0.2f, 0.02f),  // dark on gold: white does not read
                                   .color = Color(0.9f, 0.75f, 0.2f),
                                   .sprite = "knife/ui/rounded",
                                   .onClick = {menu, "OnStarClick"}});
    // Stretches over the whole canvas as a dim layer. "GiftText" is its child, so showing or
    // hiding this one object handles both.
    GameObject* black = kit::Rect(t, {.name = "GiftBlackScreen", .fill = true});
    black->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    kit::Label(black->transform(), {.name = "GiftText",
                                    .anchor = c,
                                    .pos = Vector2(0, 100),
                                    .size = Vector2(600, 100),
                                    .text = "礼物!",
                                    .fontSize = 70,
                                    .color = Color(1, 0.85f, 0.2f)});
    // Starts hidden; the menu holds it as `giftBlackScreen`.
    black->SetActive(false);

    menu->giftButton = gift;
    menu->giftLable = giftLbl;
    menu->giftLableCanvasGroup = giftGroup;
    menu->giftBlackScreen = black;
    menu->giftParticle = Templates::Get("Knife/FX/Gift");
    menu->selectedKnifeImage = knifeImg;
    menu->giftSfx = AudioClips::Get("knife/gift");
    menu->starBtn = star->gameObject();

    // Sorting order 15 puts the settings above this scene's canvas, which has 0.
    MakeSettings(15);
    MakeGeneralFunction();
    MakeToast();
}

}  // namespace knife::content
