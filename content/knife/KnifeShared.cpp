/*
 * Builds the objects that the knife scenes share: the camera, the button and countdown sounds, the
 * shop, the toast and the settings window. Each function creates a new tree of objects, fills in
 * the fields of the components on it and returns the root, keeping nothing between calls. The shop
 * and the settings follow one pattern: the component sits on an object that stays active, while
 * the part to show and hide is a child that starts inactive. MakeGeneralFunction looks up
 * templates as it runs, so RegisterTemplates has to come first.
 */
#include "content/kit/Kit.h"
#include "content/knife/KnifeScenes.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/SettingUI.h"
#include "games/knife/ShopItem.h"
#include "games/knife/Toast.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "shell/AudioController.h"
#include "shell/Service.h"

namespace knife::content {

using namespace platform;

// Returns the object rather than the Camera because BuildTGame2 fetches the shell::Service from
// it. Moving Service to another object would break that lookup.
GameObject* MakeMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    // Set back from z 0, the plane on which the game scene puts its spawn points; at z 0 the
    // camera would stand in the same plane as what it has to show.
    go->transform()->setPosition(Vector3(0, 0, -10));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.14f, 0.16f, 0.22f);
    // This source has no clip yet and does not play on awake, so the scene starts silent until
    // other code gives it something to play.
    auto* music = go->AddComponent<AudioSource>();
    music->setPlayOnAwake(false);
    go->AddComponent<shell::Service>();
    return go;
}

GameObject* MakeAudioController() {
    GameObject* go = GameObject::Create("AudioController");
    auto* src = go->AddComponent<AudioSource>();
    src->setPlayOnAwake(false);
    src->setLoop(true);  // the countdown tick loops until stopped
    auto* ac = go->AddComponent<shell::AudioController>();
    // The clips go into the controller's own fields and not onto the source, which serves both
    // sounds and so has no fixed clip.
    ac->btnSfx = AudioClips::Get("knife/btn");
    ac->timeSfx = AudioClips::Get("knife/timer");
    return go;
}

GameObject* MakeGeneralFunction() {
    // Order 10 draws the shop over the game canvas (0) but under the settings (15) and the toast
    // (30) that BuildTGame2 creates beside it.
    GameObject* root = kit::Canvas(nullptr, {.name = "GeneralFunction", .sortingOrder = 10});
    auto* gf = root->AddComponent<GeneralFunction>();
    (void)gf;
    // The shop component goes on the root and not on ShopUI, so that hiding ShopUI does not also
    // switch off the component that has to show it again.
    auto* shop = root->AddComponent<KnifeShop>();

    // Wide enough for any stored count: ten digits and a sign shrink to fit instead of running off; the
    // icon stays right of the shop's title, which shows under this corner.
    GameObject* corner = kit::Rect(
        root->transform(),
        {.name = "TopRightCorner", .anchor = Vector2(1, 1), .pos = Vector2(-150, -60), .size = Vector2(260, 64)});
    kit::Image(corner->transform(), {.name = "Icon",
                                     .pos = Vector2(-80, 0),
                                     .size = Vector2(44, 44),
                                     .color = Color(0.9f, 0.15f, 0.15f),
                                     .sprite = "knife/ui/circle"})
        ->raycastTarget = false;
    // Measured about their centres, the icon ends at -80 + 22 = -58 and this box starts at 30 - 88
    // = -58. With left alignment the first digit therefore stays beside the icon however long the
    // count grows.
    Text* apples = kit::Label(corner->transform(), {.name = "Text",
                                                    .pos = Vector2(30, 0),
                                                    .size = Vector2(176, 60),
                                                    .text = "0",
                                                    .fontSize = 38,
                                                    .color = Color::white(),
                                                    .align = TextAnchor::MiddleLeft});
    apples->resizeTextForBestFit = true;
    // The floor for the shrinking: a count that still does not fit at size 20 gets no smaller.
    apples->resizeTextMinSize = 20;
    // Built hidden, so code that wants the apple count on screen has to activate it.
    corner->SetActive(false);

    // ShopUI is a sibling of the apple corner, not its parent, so either one can be shown without
    // the other.
    GameObject* ui = kit::Rect(root->transform(), {.name = "ShopUI", .fill = true});
    Image* bg =
        kit::Image(ui->transform(),
                   {.name = "ParentBG",
                    .pos = Vector2(0, 0),
                    .size = Vector2(720, 1280),
                    .color = Color(0.10f, 0.11f, 0.16f, 1.0f)});  // opaque: the screen under it must not show through
    Transform* p = bg->transform();
    kit::Label(p, {.name = "Title",
                   .anchor = Vector2(0.5f, 1),
                   .pos = Vector2(0, -70),
                   .size = Vector2(500, 80),
                   .text = "飞刀商店",
                   .fontSize = 50});
    // The "1/8" is only starting text, written by hand and not taken from kDesignCount. The shop
    // receives the label as unlockKnifeCounterLbl.
    Text* counter = kit::Label(p, {.name = "Counter",
                                   .anchor = Vector2(0.5f, 1),
                                   .pos = Vector2(0, -130),
                                   .size = Vector2(300, 50),
                                   .text = "1/8",
                                   .fontSize = 32,
                                   .color = Color(0.9f, 0.9f, 0.6f)});
    // Both glow images are created before the knife images because later siblings draw on top;
    // added afterwards they would tint the knife. They share its centre at -300, so moving the
    // knife means moving them as well.
    GameObject* effect1 = kit::Image(p, {.name = "BackEffect1",
                                         .anchor = Vector2(0.5f, 1),
                                         .pos = Vector2(0, -300),
                                         .size = Vector2(260, 260),
                                         .color = Color(1, 0.9f, 0.4f, 0.25f),
                                         .sprite = "knife/ui/circle"})
                              ->gameObject();
    GameObject* effect2 = kit::Image(p, {.name = "BackEffect2",
                                         .anchor = Vector2(0.5f, 1),
                                         .pos = Vector2(0, -300),
                                         .size = Vector2(200, 200),
                                         .color = Color(1, 0.9f, 0.4f, 0.35f),
                                         .sprite = "knife/ui/ring"})
                              ->gameObject();
    // The unlocked and the locked image have the same centre and size, so the knife does not jump
    // when one replaces the other.
    Image* unlockImg = kit::Image(p, {.name = "SelectedUnlock",
                                      .anchor = Vector2(0.5f, 1),
                                      .pos = Vector2(0, -300),
                                      .size = Vector2(44, 220),
                                      .color = Color::white()});
    // A locked design shows its own shape, dimmed, under a padlock, as the shop's items do.
    Image* lockImg = kit::Image(p, {.name = "SelectedLock",
                                    .anchor = Vector2(0.5f, 1),
                                    .pos = Vector2(0, -300),
                                    .size = Vector2(44, 220),
                                    .color = Color(0.6f, 0.6f, 0.6f)});
    // The plate is a child of the locked image, so it appears and disappears with it. At 96 wide
    // it reaches past the 44 wide knife on both sides, and the 66 wide padlock stays inside it.
    Image* lockPlate = kit::Image(lockImg->transform(), {.name = "Lock",
                                                         .size = Vector2(96, 96),
                                                         .color = Color(0.05f, 0.05f, 0.07f, 0.85f),
                                                         .sprite = "knife/ui/circle"});
    lockPlate->raycastTarget = false;
    kit::Icon(lockPlate->transform(), {.kind = kit::IconKind::Lock, .size = Vector2(66, 66)});
    Text* selName = kit::Label(p, {.name = "SelectedName",
                                   .anchor = Vector2(0.5f, 1),
                                   .pos = Vector2(0, -450),
                                   .size = Vector2(400, 50),
                                   .text = "",
                                   .fontSize = 34});
    // An empty holder for the shop's items, which are not created here. It is 640 by 360: four
    // items of 140 by 160 side by side take 560, and two such rows take 320.
    GameObject* content = kit::Rect(p, {.name = "Content", .pos = Vector2(0, -60), .size = Vector2(640, 360)});
    kit::Label(p, {.name = "UnlockCaption",
                   .pos = Vector2(-150, -340),
                   .size = Vector2(260, 40),
                   .text = "解锁此刀",
                   .fontSize = 28});
    // The click handler is bound by method name. The compiler does not check the string against
    // KnifeShop, so renaming the method there means changing it here too.
    Button* unlockNow = kit::Button(p, {.name = "UnlockNowBtn",
                                        .pos = Vector2(-150, -400),
                                        .size = Vector2(240, 80),
                                        .label = "250",
                                        .color = Color(0.20f, 0.65f, 0.35f),
                                        .sprite = "knife/ui/rounded",
                                        .onClick = {shop, "UnlockKnife"}});
    kit::Label(p, {.name = "RandomCaption",
                   .pos = Vector2(150, -340),
                   .size = Vector2(260, 40),
                   .text = "随机解锁",
                   .fontSize = 28});
    Button* unlockRandom = kit::Button(p, {.name = "UnlockRandomBtn",
                                           .pos = Vector2(150, -400),
                                           .size = Vector2(240, 80),
                                           .label = "250",
                                           .color = Color(0.25f, 0.45f, 0.85f),
                                           .sprite = "knife/ui/rounded",
                                           .onClick = {shop, "UnlockRandomKnife"}});
    // The price is in apples: the kit has no apple picture, so a caption beside the number says so.
    for (Button* b : {unlockNow, unlockRandom}) {
        // This relies on the kit giving a button's label the child name "Text". A button without
        // that child is skipped whole and gets no currency caption either.
        Transform* number = b->transform()->Find("Text");
        if (!number) continue;
        // The number moves left to make room for the caption: it spans -115 to -5 and the caption
        // spans 5 to 75, inside a button that reaches from -120 to 120. Aligned right and left,
        // the two meet in the middle and read as one phrase for a price of any length that fits.
        static_cast<RectTransform*>(number)->Set(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                                 Vector2(-60, 0), Vector2(110, 80));
        number->gameObject()->GetComponent<Text>()->alignment = TextAnchor::MiddleRight;
        kit::Label(b->transform(), {.name = "Currency",
                                    .pos = Vector2(40, 0),
                                    .size = Vector2(70, 80),
                                    .text = "苹果",
                                    .fontSize = 30,
                                    .align = TextAnchor::MiddleLeft});
    }
    // Unlike the other shop buttons, this one gets no click handler here; the shop receives its
    // object as AdsBtn. The +50 is label text only and sets no amount.
    Button* ads = kit::Button(p, {.name = "AdsBtn",
                                  .pos = Vector2(0, -510),
                                  .size = Vector2(320, 80),
                                  .label = "免费苹果 +50",
                                  .color = Color(0.85f, 0.45f, 0.15f),
                                  .sprite = "knife/ui/rounded"});
    kit::Button(p, {.name = "CloseBtn",
                    .anchor = Vector2(0, 1),
                    .pos = Vector2(70, -70),
                    .size = Vector2(90, 90),
                    .label = "X",
                    .color = Color(0.6f, 0.2f, 0.2f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {shop, "hideShop"}});
    // Hidden only after the whole tree is built. The pointers handed to the shop below stay valid,
    // since deactivating an object does not destroy it.
    ui->SetActive(false);
    corner->transform()->SetAsLastSibling();  // the apple count stays visible over the shop

    shop->shopUIParent = ui;
    kit::IconOnButton(ads, kit::IconKind::Video);
    shop->AdsBtn = ads->gameObject();
    // The shop gets the ShopItem component of a template, not an item that is already on the page.
    shop->shopKnifePrefab = Templates::Get("Knife/ShopItem")->GetComponent<ShopItem>();
    shop->shopPageContent = content;
    shop->unlockKnifeCounterLbl = counter;
    shop->unlockNowBtn = unlockNow;
    shop->unlockRandomBtn = unlockRandom;
    shop->selectedKnifeImageUnlock = unlockImg;
    shop->selectedKnifeImageLock = lockImg;
    shop->selectedKnifeImageName = selName;
    shop->knifeBackeffect1 = effect1;
    shop->knifeBackeffect2 = effect2;
    // These prices and the "250" on the two buttons are separate literals, so keep them equal when
    // a price changes.
    shop->UnlockPrice = 250;
    shop->UnlockRandomPrice = 250;
    // The index ties everything together: names[i] belongs to the template "Knife/Knives/i", which
    // uses the sprite knife/knife{i}. Putting a name in the middle shifts all later names onto
    // other designs. Too many names do not compile, but too few leave null pointers that would
    // then be turned into strings.
    const char* names[kDesignCount] = {"经典", "黄金", "烈焰", "翡翠", "寒冰", "紫晶", "琥珀", "暗影"};
    for (int i = 0; i < kDesignCount; ++i) {
        shop->shopKnifeList.emplace_back(Templates::Get("Knife/Knives/" + std::to_string(i))->GetComponent<Knife>());
        shop->shopKnifeName.emplace_back(names[i]);
    }
    shop->onUnlocksfx = AudioClips::Get("knife/unlock");
    shop->RandomUnlockSfx = AudioClips::Get("knife/random");
    return root;
}

// Returns the canvas and not the Toast object below it, so a caller that needs the component has
// to look among the children. Order 30 is the highest of the canvases built for the game scene.
GameObject* MakeToast() {
    GameObject* canvas = kit::Canvas(nullptr, {.name = "ToastCanvas", .sortingOrder = 30});
    // At the foot of the screen, below the menu's gift countdown and the shop's buttons, so that a toast
    // covers nothing the player reads at the same time.
    GameObject* go =
        kit::Rect(canvas->transform(), {.name = "Toast", .pos = Vector2(0, -592), .size = Vector2(600, 72)});
    auto* toast = go->AddComponent<Toast>();
    // The background is created before the message so that the text draws over it, and it takes no
    // raycasts, so a tap on it reaches what lies below.
    Image* bg = kit::Image(go->transform(), {.name = "Background",
                                             .pos = Vector2(0, 0),
                                             .size = Vector2(300, 72),
                                             .color = Color(0, 0, 0, 0.8f),
                                             .sprite = "knife/ui/rounded"});
    bg->raycastTarget = false;
    Text* msg =
        kit::Label(go->transform(),
                   {.name = "Message", .pos = Vector2(0, 0), .size = Vector2(600, 72), .text = "", .fontSize = 34});
    // The toast gets both rectangles separately: they are siblings, so resizing the background
    // does not move or stretch the message.
    toast->backgroundTransform = static_cast<RectTransform*>(bg->transform());
    toast->messageTransform = static_cast<RectTransform*>(msg->transform());
    return canvas;
}

// The caller chooses the sorting order because the right value depends on the scene's other
// canvases. BuildTGame2 passes 15, which lets the settings open over the shop at 10.
GameObject* MakeSettings(int sortingOrder) {
    GameObject* canvas = kit::Canvas(nullptr, {.name = "SettingCanvas", .sortingOrder = sortingOrder});
    GameObject* holder = kit::Rect(canvas->transform(), {.name = "SettingUI", .fill = true});
    auto* s = holder->AddComponent<SettingUI>();
    // The panel, and not its holder, is what gets hidden: SettingUI lives on the holder and has to
    // stay active to open the panel again. Its own image darkens the whole screen behind the box.
    GameObject* panel = kit::Rect(holder->transform(), {.name = "Panel", .fill = true});
    Image* dim = panel->AddComponent<Image>();
    dim->color = Color(0, 0, 0, 0.7f);
    Image* box = kit::Image(panel->transform(), {.name = "Box",
                                                 .pos = Vector2(0, 0),
                                                 .size = Vector2(560, 520),
                                                 .color = Color(0.22f, 0.24f, 0.32f),
                                                 .sprite = "knife/ui/rounded"});
    kit::Label(box->transform(), {.name = "Title",
                                  .anchor = Vector2(0.5f, 1),
                                  .pos = Vector2(0, -60),
                                  .size = Vector2(400, 70),
                                  .text = "设置",
                                  .fontSize = 48});
    // Neither toggle gets a handler or a starting state here. SettingUI receives both through its
    // fields, so linking them to stored settings is left to it.
    Toggle* sound =
        kit::Toggle(box->transform(),
                    {.name = "SoundToggle", .pos = Vector2(120, 60), .label = "声音", .sprite = "knife/ui/rounded"});
    Toggle* vib = kit::Toggle(
        box->transform(),
        {.name = "VibrationToggle", .pos = Vector2(120, -60), .label = "震动", .sprite = "knife/ui/rounded"});
    kit::Button(box->transform(), {.name = "CloseBtn",
                                   .anchor = Vector2(0.5f, 0),
                                   .pos = Vector2(0, 70),
                                   .size = Vector2(220, 80),
                                   .label = "关闭",
                                   .color = Color(0.6f, 0.2f, 0.2f),
                                   .sprite = "knife/ui/rounded",
                                   .onClick = {s, "hideUI"}});
    panel->SetActive(false);
    s->soundToggle = sound;
    s->vibrationToggle = vib;
    s->UIParent = panel;
    return canvas;
}

}  // namespace knife::content
