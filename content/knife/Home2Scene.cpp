#include "content/knife/KnifeScenes.h"
#include "content/knife/KnifeUi.h"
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
    hc->gameMaster = Templates::Get("Knife/GameMaster");
    hc->sceneName = "Home2";

    GameObject* menuGo = GameObject::Create("MainMenu2");
    auto* menu = menuGo->AddComponent<MainMenu2>();

    const Vector2 c(0.5f, 0.5f);
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Transform* t = canvas->transform();
    MakeText("Title", t, Vector2(0.5f, 1), Vector2(0, -200), Vector2(600, 120), "飞刀大师", 80, Color(1, 0.85f, 0.3f));
    MakeImage("KnifeBack", t, c, Vector2(0, 150), Vector2(300, 300), Color(1, 1, 1, 0.08f), "knife/ui/circle")
        ->raycastTarget = false;
    Image* knifeImg = MakeImage("SelectedKnife", t, c, Vector2(0, 150), Vector2(40, 200), Color::white(), "knife/knife0");
    knifeImg->raycastTarget = false;
    MakeButton("PlayBtn", t, c, Vector2(0, -120), Vector2(360, 110), "开始游戏", Color(0.20f, 0.65f, 0.35f), menu,
               "OnPlayClick");
    MakeButton("ShopBtn", t, c, Vector2(-170, -280), Vector2(220, 90), "商店", Color(0.25f, 0.45f, 0.85f), menu,
               "OpenShopUI");
    MakeButton("SettingBtn", t, c, Vector2(170, -280), Vector2(220, 90), "设置", Color(0.45f, 0.45f, 0.55f), menu,
               "OpenSettingUI");
    Button* gift = MakeButton("GiftBtn", t, c, Vector2(0, -420), Vector2(300, 90), "", Color(0.85f, 0.45f, 0.15f), menu,
                              "OnGiftClick");
    Text* giftLbl = MakeText("GiftLabel", gift->transform(), c, Vector2(0, 0), Vector2(300, 90), "", 34);
    auto* giftGroup = giftLbl->gameObject()->AddComponent<CanvasGroup>();
    Button* star = MakeButton("StarBtn", t, Vector2(0, 0), Vector2(90, 90), Vector2(110, 110), "评分",
                              Color(0.9f, 0.75f, 0.2f), menu, "OnStarClick");
    GameObject* black = MakeFill("GiftBlackScreen", t);
    black->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    MakeText("GiftText", black->transform(), c, Vector2(0, 100), Vector2(600, 100), "礼物!", 70, Color(1, 0.85f, 0.2f));
    black->SetActive(false);

    menu->giftButton = gift;
    menu->giftLable = giftLbl;
    menu->giftLableCanvasGroup = giftGroup;
    menu->giftBlackScreen = black;
    menu->giftParticle = Templates::Get("Knife/FX/Gift");
    menu->selectedKnifeImage = knifeImg;
    menu->giftSfx = AudioClips::Get("knife/gift");
    menu->starBtn = star->gameObject();

    MakeSettings(15);
    MakeGeneralFunction();
    MakeToast();
}

}  // namespace knife::content
