// The scene "menu": the worn skin on a turning stand, level, gold and nickname, the play button with
// its video offer, and the skin page.
#include "content/hook-arena/HookScenes.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/hook-arena/ButtonZfix.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/MenuManager_hook.h"
#include "games/hook-arena/Rotate_hook.h"
#include "games/hook-arena/rewardedWindow.h"
#include "platform/ui/UI.h"

namespace hook_arena::content {

using namespace platform;

namespace {
const Color kSky = Color::FromRGBA8(120, 180, 235);
// Slightly see-through for the badges; the offer box takes the same three channels without the
// alpha.
const Color kPanel = Color(0.08f, 0.12f, 0.22f, 0.92f);
const Color kOrange = Color::FromRGBA8(255, 140, 40);

// Builds the 3D half of the menu and gives the manager the spot where the worn skin is to stand.
// The heights belong together: the ground is centred at 26.7 and 1 thick, so its top is at 27.2.
// Counting a cylinder as two units tall, the stand covers 27.2 to 27.8, which is the height of
// skinPlace. Move one and the others must follow.
void Stage(MenuManager_hook* menu) {
    // Both camera stops (main page and skin page) look along +z at the stand.
    Part(nullptr,
         {.name = "Ground", .pos = {0, 26.7f, 40}, .scale = {160, 1, 160}, .color = Color::FromRGBA8(110, 190, 110)});
    Part(nullptr, {.name = "Stand",
                   .mesh = PrimitiveMesh::Cylinder,
                   .pos = {0, 27.5f, 20},
                   .scale = {5, 0.3f, 5},
                   .color = Color::FromRGBA8(240, 240, 245)});
    GameObject* place = GameObject::Create("skinPlace");
    place->transform()->setPosition(Vector3(0, 27.8f, 20));
    // Fighters have their nose towards +z, the way the camera looks, so a half turn makes the skin
    // start out facing the viewer.
    place->transform()->setEulerAngles(Vector3(0, 180, 0));
    // The turntable spins this holder, so a skin parented under it turns along without a script of
    // its own.
    place->AddComponent<Rotate_hook>()->RotVector3 = Vector3(0, 25, 0);
    menu->skinPlace = place;
}
}  // namespace

// Builds the managers first, because the widgets further down bind their clicks to them and store
// references in them. Then come the stage, the gold badge and the three full-size groups: main
// page, offer and skin page.
void BuildMenu() {
    // With a pitch of 15 degrees, the middle of the view drops about 18 over the 67 units to the
    // stand and passes it near height 32. Half the field of view is 10 degrees, which brings the
    // lower edge down to about 19, so the stand at 27.5 shows somewhat below the centre.
    MainCamera({0, 50, -47}, {15, 0, 0}, 20, kSky);
    GameManager_hook* gm = MakeGameManager();
    auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager_hook>();
    menu->GM = gm;
    Stage(menu);

    GameObject* canvas = kit::Canvas(nullptr);
    Transform* c = canvas->transform();

    // Always on top: the gold balance.
    Image* goldBadge = kit::Image(
        c, {.name = "GoldBadge", .pos = {200, 570}, .size = {260, 80}, .color = kPanel, .sprite = kit::kRounded});
    // The badge hangs directly on the canvas and not on a page, so it remains when the pages
    // change. The coin is centred at -90 and 52 wide, so it ends at -64.
    kit::Icon(goldBadge->transform(), {.name = "Coin", .kind = kit::IconKind::Coin, .pos = {-90, 0}, .size = {52, 52}});
    // Centred at 30 and 160 wide, the number starts at -50, which leaves a gap of 14 to the coin.
    // A wider box would run under it.
    Text* gold = kit::Label(goldBadge->transform(), {.name = "t_gold",
                                                     .pos = {30, 0},
                                                     .size = {160, 70},
                                                     .text = "0",
                                                     .fontSize = 40,
                                                     .color = kit::colors::gold,
                                                     .bold = true});

    // Main page.
    GameObject* main = kit::Rect(c, {.name = "MainMenu", .fill = true});
    Transform* m = main->transform();
    Image* levelBadge = kit::Image(
        m, {.name = "LevelBadge", .pos = {-200, 570}, .size = {260, 80}, .color = kPanel, .sprite = kit::kRounded});
    // Stored in the manager straight away, because the loop below reads it back from there.
    menu->levelShow =
        kit::Label(levelBadge->transform(),
                   {.name = "levelShow", .size = {220, 70}, .text = "第 1 关", .fontSize = 38, .bold = true});
    // A stored balance or level can run to ten digits: it shrinks on its badge, clear of the coin; the
    // boxes leave the room bold glyphs take beyond what the fit measures.
    for (Text* number : {gold, menu->levelShow.get()}) {
        // The loop uses both pointers unchecked, so levelShow has to be assigned before this
        // point. Ten digits in the 160 wide gold box leave 16 units for each, too tight for bold
        // text at size 40, and the fit then goes down to 18 at the lowest.
        number->resizeTextForBestFit = true;
        number->resizeTextMinSize = 18;
    }
    Text* title = kit::Label(m, {.name = "Title",
                                 .pos = {0, 440},
                                 .size = {640, 120},
                                 .text = "钩子大战",
                                 .fontSize = 84,
                                 .color = Color(0.08f, 0.12f, 0.22f),
                                 .bold = true});
    Translate(title->gameObject(), {.rus = "Битва крюков",
                                    .oman = "معركة الخطاف",
                                    .france = "Bataille de crochets",
                                    .vietnam = "Đại chiến móc",
                                    .brazil = "Batalha de ganchos"});

    // Nickname: type it, or draw one.
    Image* nameBox = kit::Image(m, {.name = "InputField",
                                    .pos = {-50, 330},
                                    .size = {420, 86},
                                    .color = Color(1, 1, 1, 0.95f),
                                    .sprite = kit::kRounded});
    // Starts empty and is the text the input field writes into. It is 30 narrower than the box,
    // which leaves a margin of 15 on both sides.
    Text* nameText =
        kit::Label(nameBox->transform(),
                   {.name = "Text", .size = {390, 76}, .text = "", .fontSize = 38, .color = kit::colors::darkText});
    auto* field = nameBox->gameObject()->AddComponent<InputField>();
    // The field edits this label and not one of its own, so it has to be set before the player can
    // type.
    field->textComponent = nameText;
    // Bound to the end of editing, so the manager gets the finished name and not one call per key.
    // The method is named by a string, so renaming it in the manager needs the same change here.
    kit::Bind(field->onEndEdit, {menu, "ChangeNickname"});
    // The name box ends at x 160 and this button begins at 175, so the two read as one row with a
    // gap of 15.
    kit::Button(m, {.name = "GetInputName",
                    .pos = {230, 330},
                    .size = {110, 86},
                    .label = "换名",
                    .fontSize = 32,
                    .labelColor = kit::colors::darkText,
                    .bold = true,
                    .color = kOrange,
                    .onClick = {menu, "GetInputName"}});

    Button* play = kit::Button(m, {.name = "ButtonPlay",
                                   .pos = {0, -330},
                                   .size = {420, 140},
                                   .label = "开始战斗",
                                   .fontSize = 56,
                                   .bold = true,
                                   .color = kit::colors::accept,
                                   .onClick = {menu, "ButtonPlay"}});
    play->gameObject()->AddComponent<ButtonZfix>()->scale = 1.08f;
    // The caption is a child the kit created, so it is looked up by name. If there is no child
    // called Text, the button just keeps its Chinese caption.
    if (Transform* label = play->transform()->Find("Text"))
        Translate(label->gameObject(),
                  {.rus = "В бой", .oman = "قتال", .france = "Combattre", .vietnam = "Chiến đấu", .brazil = "Lutar"});
    // The manager keeps the GameObject and not the Button, which is what it needs to show or hide
    // the whole widget.
    menu->skinBtn = kit::Button(m, {.name = "skinBtn",
                                    .pos = {-170, -490},
                                    .size = {300, 100},
                                    .label = "皮肤",
                                    .fontSize = 40,
                                    .bold = true,
                                    .onClick = {menu, "ButtonSkins"}})
                        ->gameObject();
    // Shares its place with moreBtn below, and both start inactive, so the slot is empty until one
    // is switched on. Showing both at once would stack them. Its click goes to the game manager,
    // while the other buttons on this page call the menu manager.
    menu->goldBtn = kit::Button(m, {.name = "goldBtn",
                                    .pos = {170, -490},
                                    .size = {300, 100},
                                    .label = "看视频 +300金币",
                                    .fontSize = 30,
                                    .labelColor = kit::colors::darkText,
                                    .bold = true,
                                    .color = kit::colors::gold,
                                    .onClick = {gm, "ButtonrReward"},
                                    .active = false})
                        ->gameObject();
    // Same position and size as goldBtn, so a layout change to one of them has to be made to the
    // other.
    menu->moreBtn = kit::Button(m, {.name = "moreBtn",
                                    .pos = {170, -490},
                                    .size = {300, 100},
                                    .label = "返回大厅",
                                    .fontSize = 38,
                                    .bold = true,
                                    .color = Color::FromRGBA8(110, 110, 130),
                                    .onClick = {menu, "ButtonMore"},
                                    .active = false})
                        ->gameObject();

    // The offer before a round: faster respawns for a video; the decline shows after a moment.
    GameObject* offer = kit::Rect(c, {.name = "rewardPanle", .fill = true, .active = true});
    kit::Image(offer->transform(), {.name = "Dim", .fill = true, .color = kit::colors::dim});
    // Rebuilt from the three channels of kPanel to leave out its alpha of 0.92, so the page behind
    // does not show through the text.
    Image* box = kit::Image(
        offer->transform(),
        {.name = "Box", .size = {600, 520}, .color = Color(kPanel.r, kPanel.g, kPanel.b), .sprite = kit::kRounded});
    kit::Label(box->transform(), {.name = "Title",
                                  .pos = {0, 180},
                                  .size = {560, 80},
                                  .text = "复活加速",
                                  .fontSize = 52,
                                  .color = kit::colors::gold,
                                  .bold = true});
    // The half second is plain text here. If the respawn time changes in the game code, this
    // sentence must be changed with it.
    kit::Label(box->transform(), {.name = "Note",
                                  .pos = {0, 70},
                                  .size = {540, 120},
                                  .text = "看一段视频，本局被钩走后\n0.5 秒就能复活",
                                  .fontSize = 34});
    // Both answers go to the menu manager by method name, so the window itself does not need to
    // know how a round is started.
    kit::Button(box->transform(), {.name = "ButtonYes",
                                   .pos = {0, -70},
                                   .size = {420, 110},
                                   .label = "看视频",
                                   .fontSize = 42,
                                   .bold = true,
                                   .color = kit::colors::accept,
                                   .onClick = {menu, "ButtonYes"}});
    // Kept in a variable because rewardedWindow needs the object to control when the decline
    // appears. At -195 with a height of 90 it ends at -240, inside the box's lower edge at -260.
    Button* no = kit::Button(box->transform(), {.name = "ButtonNo",
                                                .pos = {0, -195},
                                                .size = {300, 90},
                                                .label = "直接开始",
                                                .fontSize = 34,
                                                .color = Color::FromRGBA8(110, 110, 130),
                                                .onClick = {menu, "ButtonNo"}});
    offer->AddComponent<rewardedWindow>()->b_nothx = no->gameObject();
    offer->SetActive(false);
    // The manager holds the hidden panel and can open it by reference when the offer is due.
    menu->rewardPanle = offer;

    // Skin page.
    GameObject* skins = kit::Rect(c, {.name = "SkinMenu", .fill = true});
    Transform* s = skins->transform();
    kit::Label(s, {.name = "Title",
                   .pos = {0, 440},
                   .size = {640, 100},
                   .text = "选择皮肤",
                   .fontSize = 64,
                   .color = Color(0.08f, 0.12f, 0.22f),
                   .bold = true});
    // Both arrows call the same method and differ in the argument, -1 here and 1 on the right.
    // They end at -225 and 225, leaving 450 units between them for the skin on the stand.
    kit::Button(s, {.name = "ButtonSlideLeft",
                    .pos = {-280, 0},
                    .size = {110, 140},
                    .label = "<",
                    .fontSize = 64,
                    .bold = true,
                    .onClick = {menu, "ButtonSlide", -1}});
    kit::Button(s, {.name = "ButtonSlideRight",
                    .pos = {280, 0},
                    .size = {110, 140},
                    .label = ">",
                    .fontSize = 64,
                    .bold = true,
                    .onClick = {menu, "ButtonSlide", 1}});
    // The price is part of the caption, so it has to agree with the amount TryBuySkin takes.
    kit::Button(s, {.name = "BUY",
                    .pos = {0, -330},
                    .size = {420, 120},
                    .label = "300 金币购买",
                    .fontSize = 44,
                    .labelColor = kit::colors::darkText,
                    .bold = true,
                    .color = kit::colors::gold,
                    .onClick = {menu, "TryBuySkin"}});
    // Takes exactly the same place as BUY, so the page needs one of the two hidden to be readable:
    // a skin is either bought or put on.
    kit::Button(s, {.name = "SELECT",
                    .pos = {0, -330},
                    .size = {420, 120},
                    .label = "穿上",
                    .fontSize = 48,
                    .bold = true,
                    .color = kit::colors::accept,
                    .onClick = {menu, "ButtonSelect"}});
    // Sits at the same height as the lower buttons of the main page, clear of the action button
    // above it, which ends at -390.
    kit::Button(s, {.name = "ButtonBack",
                    .pos = {0, -490},
                    .size = {300, 100},
                    .label = "返回",
                    .fontSize = 40,
                    .bold = true,
                    .color = Color::FromRGBA8(110, 110, 130),
                    .onClick = {menu, "ButtonBack"}});
}

}  // namespace hook_arena::content
