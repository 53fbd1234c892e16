#include "content/knife/KnifeScenes.h"
#include "content/knife/KnifeUi.h"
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

namespace {
const Vector2 kCenter(0.5f, 0.5f);
}

GameObject* MakeMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition(Vector3(0, 0, -10));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.14f, 0.16f, 0.22f);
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
    ac->btnSfx = AudioClips::Get("knife/btn");
    ac->timeSfx = AudioClips::Get("knife/timer");
    return go;
}

GameObject* MakeGeneralFunction() {
    GameObject* root = MakeCanvas("GeneralFunction", 10);
    auto* gf = root->AddComponent<GeneralFunction>();
    (void)gf;
    auto* shop = root->AddComponent<KnifeShop>();

    GameObject* corner = MakeRect("TopRightCorner", root->transform(), Vector2(1, 1), Vector2(-110, -60), Vector2(180, 64));
    MakeImage("Icon", corner->transform(), kCenter, Vector2(-60, 0), Vector2(44, 44), Color(0.9f, 0.15f, 0.15f),
              "knife/ui/circle")
        ->raycastTarget = false;
    MakeText("Text", corner->transform(), kCenter, Vector2(24, 0), Vector2(120, 60), "0", 38, Color::white(),
             TextAnchor::MiddleLeft);
    corner->SetActive(false);

    GameObject* ui = MakeFill("ShopUI", root->transform());
    Image* bg = MakeImage("ParentBG", ui->transform(), kCenter, Vector2(0, 0), Vector2(720, 1280),
                          Color(0.10f, 0.11f, 0.16f, 0.97f));
    Transform* p = bg->transform();
    MakeText("Title", p, Vector2(0.5f, 1), Vector2(0, -70), Vector2(500, 80), "飞刀商店", 50);
    Text* counter = MakeText("Counter", p, Vector2(0.5f, 1), Vector2(0, -130), Vector2(300, 50), "1/8", 32,
                             Color(0.9f, 0.9f, 0.6f));
    GameObject* effect1 = MakeImage("BackEffect1", p, Vector2(0.5f, 1), Vector2(0, -300), Vector2(260, 260),
                                    Color(1, 0.9f, 0.4f, 0.25f), "knife/ui/circle")->gameObject();
    GameObject* effect2 = MakeImage("BackEffect2", p, Vector2(0.5f, 1), Vector2(0, -300), Vector2(200, 200),
                                    Color(1, 0.9f, 0.4f, 0.35f), "knife/ui/ring")->gameObject();
    Image* unlockImg = MakeImage("SelectedUnlock", p, Vector2(0.5f, 1), Vector2(0, -300), Vector2(44, 220), Color::white());
    Image* lockImg = MakeImage("SelectedLock", p, Vector2(0.5f, 1), Vector2(0, -300), Vector2(44, 220), Color(0.1f, 0.1f, 0.1f));
    Text* selName = MakeText("SelectedName", p, Vector2(0.5f, 1), Vector2(0, -450), Vector2(400, 50), "", 34);
    GameObject* content = MakeRect("Content", p, kCenter, Vector2(0, -60), Vector2(640, 360));
    MakeText("UnlockCaption", p, kCenter, Vector2(-150, -340), Vector2(260, 40), "解锁此刀", 28);
    Button* unlockNow = MakeButton("UnlockNowBtn", p, kCenter, Vector2(-150, -400), Vector2(240, 80), "250",
                                   Color(0.20f, 0.65f, 0.35f), shop, "UnlockKnife");
    MakeText("RandomCaption", p, kCenter, Vector2(150, -340), Vector2(260, 40), "随机解锁", 28);
    Button* unlockRandom = MakeButton("UnlockRandomBtn", p, kCenter, Vector2(150, -400), Vector2(240, 80), "250",
                                      Color(0.25f, 0.45f, 0.85f), shop, "UnlockRandomKnife");
    Button* ads = MakeButton("AdsBtn", p, kCenter, Vector2(0, -510), Vector2(320, 80), "免费苹果 +50",
                             Color(0.85f, 0.45f, 0.15f), nullptr, "");
    MakeButton("CloseBtn", p, Vector2(0, 1), Vector2(70, -70), Vector2(90, 90), "X", Color(0.6f, 0.2f, 0.2f), shop,
               "hideShop");
    ui->SetActive(false);
    corner->transform()->SetAsLastSibling();  // the apple count stays visible over the shop

    shop->shopUIParent = ui;
    shop->AdsBtn = ads->gameObject();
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
    shop->UnlockPrice = 250;
    shop->UnlockRandomPrice = 250;
    const char* names[kDesignCount] = {"经典", "黄金", "烈焰", "翡翠", "寒冰", "紫晶", "琥珀", "暗影"};
    for (int i = 0; i < kDesignCount; ++i) {
        shop->shopKnifeList.emplace_back(Templates::Get("Knife/Knives/" + std::to_string(i))->GetComponent<Knife>());
        shop->shopKnifeName.emplace_back(names[i]);
    }
    shop->onUnlocksfx = AudioClips::Get("knife/unlock");
    shop->RandomUnlockSfx = AudioClips::Get("knife/random");
    return root;
}

GameObject* MakeToast() {
    GameObject* canvas = MakeCanvas("ToastCanvas", 30);
    GameObject* go = MakeRect("Toast", canvas->transform(), Vector2(0.5f, 0.5f), Vector2(0, -380), Vector2(600, 80));
    auto* toast = go->AddComponent<Toast>();
    Image* bg = MakeImage("Background", go->transform(), kCenter, Vector2(0, 0), Vector2(300, 80),
                          Color(0, 0, 0, 0.8f), "knife/ui/rounded");
    bg->raycastTarget = false;
    Text* msg = MakeText("Message", go->transform(), kCenter, Vector2(0, 0), Vector2(600, 80), "", 34);
    toast->backgroundTransform = static_cast<RectTransform*>(bg->transform());
    toast->messageTransform = static_cast<RectTransform*>(msg->transform());
    return canvas;
}

GameObject* MakeSettings(int sortingOrder) {
    GameObject* canvas = MakeCanvas("SettingCanvas", sortingOrder);
    GameObject* holder = MakeFill("SettingUI", canvas->transform());
    auto* s = holder->AddComponent<SettingUI>();
    GameObject* panel = MakeFill("Panel", holder->transform());
    Image* dim = panel->AddComponent<Image>();
    dim->color = Color(0, 0, 0, 0.7f);
    Image* box = MakeImage("Box", panel->transform(), kCenter, Vector2(0, 0), Vector2(560, 520),
                           Color(0.22f, 0.24f, 0.32f), "knife/ui/rounded");
    MakeText("Title", box->transform(), Vector2(0.5f, 1), Vector2(0, -60), Vector2(400, 70), "设置", 48);
    Toggle* sound = MakeToggle("SoundToggle", box->transform(), kCenter, Vector2(120, 60), "声音");
    Toggle* vib = MakeToggle("VibrationToggle", box->transform(), kCenter, Vector2(120, -60), "震动");
    MakeButton("CloseBtn", box->transform(), Vector2(0.5f, 0), Vector2(0, 70), Vector2(220, 80), "关闭",
               Color(0.6f, 0.2f, 0.2f), s, "hideUI");
    panel->SetActive(false);
    s->soundToggle = sound;
    s->vibrationToggle = vib;
    s->UIParent = panel;
    return canvas;
}

}  // namespace knife::content
