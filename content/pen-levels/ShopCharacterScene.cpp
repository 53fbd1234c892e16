// "ShopCharacter": the pen colours as a swipeable row of pens, with buy, select, video and back.
#include "content/kit/Kit.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/CharacterManager1N.h"
#include "games/pen-levels/CharacterScrollerN.h"
#include "shell/Service.h"

namespace pen_levels::content {

using namespace platform;

namespace {
// Assembles the shop around one CharacterScrollerN: the scene creates the row first, then stores
// each label and button the row works with in its fields. Clicks go back to the same component by
// method name, so the strings passed to On have to match the methods it answers to. The pens come
// from the templates registered for the colour list and are handed to a separate manager object in
// list order.
kit::Call On(Behaviour* target, const char* method) { return kit::Call{target, method, {}}; }
}  // namespace

// Needs the shop entry templates registered beforehand, since the manager's list is filled from
// them by name. The row must exist before the canvas widgets, because the buttons take its pointer
// as their click target.
void BuildShopCharacter() {
    // The camera looks back along -z, so the centred entry's push toward +z brings it nearer.
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(245, 240, 228),
                               .orthographic = false,
                               .fieldOfView = 50,
                               .position = {0, 0.6f, 9},
                               .euler = {4, 180, 0}});
    cam->gameObject()->AddComponent<shell::Service>();
    MusicAndCoins();

    GameObject* managerGo = GameObject::Create("CharacterManager");
    auto* manager = managerGo->AddComponent<CharacterManager1N>();
    // The names are put together just as at registration, giving "pen-levels/Entry0",
    // "pen-levels/Entry1" and so on, so position i in the manager's list is colour i. Reordering
    // here would pair a pen with another colour's place.
    for (size_t i = 0; i < PenColours().size(); ++i)
        manager->characters.emplace_back(Templates::Get(kShopEntry + std::to_string(i)));

    GameObject* floor = CreatePrimitive(PrimitiveMesh::Cylinder, "Stand");
    // Set at z 1 rather than under the row's own z 0, because the centred pen is pushed toward the
    // camera.
    floor->transform()->setPosition({0, -1.25f, 1});
    floor->transform()->setLocalScale({2.4f, 0.1f, 2.4f});
    floor->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(210, 200, 185);

    GameObject* rowGo = GameObject::Create("CharacterScroller");
    auto* row = rowGo->AddComponent<CharacterScrollerN>();
    row->spaceBetweenCharacters = 2.6f;
    row->movingAmount = 1.2f;
    row->maxCharacterScale = 1.4f;
    row->originalScale = {0.6f, 0.6f, 0.6f};
    row->characterPosition = {0, -0.2f, 0};

    Transform* c = kit::Canvas(nullptr)->transform();
    kit::Label(c, {.name = "Title",
                   .anchor = {0.5f, 1},
                   .pos = {0, -170},
                   .size = {600, 90},
                   .text = "笔色商店",
                   .fontSize = 60,
                   .color = kit::colors::darkText,
                   .bold = true});
    // CoinBar builds the whole bar but returns just its label, which is the part that changes with
    // the balance. Anchored at the top right corner, so the negative offsets lead into the screen.
    row->totalCoinsTxt = CoinBar(c, {1, 1}, {-170, -60}, Color(0.10f, 0.11f, 0.16f, 0.8f), "totalCoinsTxt");
    kit::Label(c, {.name = "SwipeHint",
                   .pos = {0, 400},
                   .size = {600, 60},
                   .text = "左右滑动挑选颜色",
                   .fontSize = 32,
                   .color = kit::colors::darkText});

    // Parent of the coin icon and the price text, so switching this one object off hides the price
    // as a whole.
    Image* price = kit::Image(c, {.name = "characterPriceUI",
                                  .pos = {0, -300},
                                  .size = {300, 80},
                                  .color = Color(0.10f, 0.11f, 0.16f, 0.85f),
                                  .sprite = kit::kRounded,
                                  .raycastTarget = false});
    // Measured from the bubble's left edge: the icon covers 50 - 22 = 28 to 72. The price text
    // beside it is shifted right by 30 to leave that room.
    kit::Image(price->transform(), {.name = "CoinIcon",
                                    .anchor = {0, 0.5f},
                                    .pos = {50, 0},
                                    .size = {44, 44},
                                    .color = kit::colors::gold,
                                    .sprite = kit::kCircle,
                                    .raycastTarget = false});
    row->characterPriceTxt = kit::Label(
        price->transform(),
        {.name = "characterPriceTxt", .pos = {30, 0}, .size = {200, 70}, .text = "", .fontSize = 40, .bold = true});
    row->characterPriceUI = price->gameObject();

    // Shares its place and size with unlockButton, so the two must not be active together: one
    // would cover the other. This one starts visible and the other hidden.
    row->selectButon = kit::Button(c, {.name = "selectButon",
                                       .pos = {0, -420},
                                       .size = {360, 110},
                                       .label = "选择",
                                       .fontSize = 48,
                                       .bold = true,
                                       .color = kit::colors::accept,
                                       .onClick = On(row, "SelectBtn")});
    row->unlockButton = kit::Button(c, {.name = "unlockButton",
                                        .pos = {0, -420},
                                        .size = {360, 110},
                                        .label = "购买",
                                        .fontSize = 48,
                                        .bold = true,
                                        .color = Color(0.86f, 0.45f, 0.15f),
                                        .onClick = On(row, "UnlockBtn"),
                                        .active = false});
    // Short of coins the buy button fades toward the paper but keeps its white label readable (3:1).
    row->unlockButton->colors.disabledColor = Color(0.45f, 0.45f, 0.45f, 0.6f);
    // Both video buttons call the same VideoReward, so the reward logic has one entry whichever of
    // them is showing.
    row->ShopVideoBtn = kit::Button(c, {.name = "ShopVideoBtn",
                                        .anchor = {0.5f, 0},
                                        .pos = {170, 80},
                                        .size = {320, 100},
                                        .label = "看视频 +10 笔币",
                                        .fontSize = 32,
                                        .color = kit::colors::button,
                                        .onClick = On(row, "VideoReward")});
    // A second copy, hidden at first, 120 above the other; with a height of 100 that leaves 20
    // between them if both show. It is not part of the bottom ButtonRow.
    row->ShopVideoBtn1 = kit::Button(c, {.name = "ShopVideoBtn1",
                                         .anchor = {0.5f, 0},
                                         .pos = {170, 200},
                                         .size = {320, 100},
                                         .label = "看视频 +10 笔币",
                                         .fontSize = 32,
                                         .onClick = On(row, "VideoReward"),
                                         .active = false});
    Button* back = kit::Button(c, {.name = "BackBtn",
                                   .anchor = {0.5f, 0},
                                   .pos = {-170, 80},
                                   .size = {260, 100},
                                   .label = "返回",
                                   .color = Color(0.35f, 0.38f, 0.46f),
                                   .onClick = On(row, "BackBtn")});
    // Beside the video button where videos are offered, centred on its own otherwise.
    auto* bottom = c->gameObject()->AddComponent<ButtonRow>();
    // Back comes first, matching its place on the left. ShopVideoBtn may be switched off, and the
    // row is what then moves back to the middle, so a new bottom button has to be added to this
    // list too.
    bottom->items = {back->transform()->asRect(), row->ShopVideoBtn->transform()->asRect()};
    // Equals the space between the positions set above: back ends at -170 + 130 = -40 and the
    // video button begins at 170 - 160 = 10.
    bottom->gap = 50;
}

}  // namespace pen_levels::content
