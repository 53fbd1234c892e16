// The scene "Character": the shop's camera over the row of characters, coins, price, unlock, select, back.
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/CharacterScroller.h"
#include "platform/render/Camera.h"
#include "shell/Service.h"

namespace path_runner::content {

using namespace platform;

namespace {
// Pairs a component with the name of the method to run on it, without an argument. The name is a
// plain string, so the compiler does not notice if it stops matching a method of the target.
kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }
}  // namespace

// The shop component is made before the buttons, which take its pointer in their click calls. The
// last lines then hand the finished widgets back to the shop.
void BuildCharacter() {
    AddManagers();

    // Being orthographic, the camera draws near and far characters at the same scale.
    Camera* cam = kit::Camera({.background = Color(0.16f, 0.18f, 0.26f),
                               .orthographic = true,
                               .size = 2.6f,
                               .position = {0, 0.2f, -10},
                               .euler = {0, 0, 0}});
    GameObject* camGo = cam->gameObject();
    auto* service = camGo->AddComponent<shell::Service>();

    auto* shop = GameObject::Create("CharacterScroller")->AddComponent<CharacterScroller>();

    Transform* c = kit::Canvas(nullptr)->transform();
    kit::Label(c, {.name = "Title",
                   .anchor = {0.5f, 1},
                   .pos = {0, -90},
                   .size = {400, 90},
                   .text = "角色",
                   .fontSize = 64,
                   .bold = true});
    kit::Button(c, {.name = "BackBtn",
                    .anchor = {0, 1},
                    .pos = {100, -90},
                    .size = {160, 90},
                    .label = "返回",
                    .onClick = On(shop, "BackBtn")});
    kit::Icon(
        c, {.name = "CoinIcon", .kind = kit::IconKind::Coin, .anchor = {1, 1}, .pos = {-255, -90}, .size = {52, 52}});
    // Taking pos as the centre, the box runs from -220 to -34 off the right edge. The coin icon
    // ends at -255 + 26 = -229, so the left-aligned number starts 9 units after it.
    Text* total = kit::Label(c, {.name = "totalCoinsTxt",
                                 .anchor = {1, 1},
                                 .pos = {-127, -90},
                                 .size = {186, 60},
                                 .text = "0",
                                 .fontSize = 44,
                                 .align = TextAnchor::MiddleLeft,
                                 .bold = true});
    // Ten digits and a sign shrink instead of running off the edge; the box leaves the room bold glyphs
    // take beyond what the fit measures.
    total->resizeTextForBestFit = true;
    total->resizeTextMinSize = 22;
    kit::Label(c, {.name = "Hint",
                   .pos = {0, 330},
                   .size = {600, 60},
                   .text = "左右滑动选择角色",
                   .fontSize = 32,
                   .color = Color(0.80f, 0.83f, 0.90f)});

    // Icon and number are children of this rect, so one object is enough to show, hide or move the
    // whole price.
    GameObject* price = kit::Rect(c, {.name = "characterPriceUI", .pos = {0, -300}, .size = {300, 80}});
    kit::Icon(price->transform(), {.name = "CoinIcon", .kind = kit::IconKind::Coin, .pos = {-75, 0}, .size = {52, 52}});
    Text* priceTxt = kit::Label(price->transform(), {.name = "characterPriceTxt",
                                                     .pos = {40, 0},
                                                     .size = {160, 70},
                                                     .text = "0",
                                                     .fontSize = 48,
                                                     .color = kit::colors::gold,
                                                     .align = TextAnchor::MiddleLeft,
                                                     .bold = true});

    // Unlock and select share one position and size and would cover each other if both were on.
    // This one starts on and select starts off; the shop gets both pointers and can swap them.
    Button* unlock = kit::Button(c, {.name = "unlockButton",
                                     .pos = {0, -430},
                                     .size = {380, 120},
                                     .label = "解锁",
                                     .labelColor = kit::colors::darkText,
                                     .color = kit::colors::gold,
                                     .onClick = On(shop, "UnlockBtn")});
    Button* select = kit::Button(c, {.name = "selectButon",
                                     .pos = {0, -430},
                                     .size = {380, 120},
                                     .label = "选择",
                                     .color = kit::colors::accept,
                                     .onClick = On(shop, "SelectBtn"),
                                     .active = false});
    // This click goes to the service on the camera, not to the shop. It is the same call, with the
    // same integer 3, that the Gameplay scene binds to its VideoBtn1.
    Button* video = kit::Button(c, {.name = "ShopVideoBtn",
                                    .pos = {0, -570},
                                    .size = {380, 100},
                                    .label = "看视频 +30币",
                                    .fontSize = 34,
                                    .color = kit::colors::warn,
                                    .onClick = kit::Call{service, "CallVideo", 3}});

    // The shop's fields are filled only here, long after AddComponent created it, so its code must
    // not rely on them while the component is being added. The video button is passed as its
    // object, select and unlock as Button components.
    shop->totalCoinsTxt = total;
    shop->characterPriceTxt = priceTxt;
    shop->characterPriceUI = price;
    shop->ShopVideoBtn = video->gameObject();
    shop->selectButon = select;
    shop->unlockButton = unlock;
}

}  // namespace path_runner::content
