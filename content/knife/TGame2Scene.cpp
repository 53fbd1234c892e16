#include <string>

#include "content/knife/KnifeScenes.h"
#include "content/knife/KnifeUi.h"
#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GameController.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCounter.h"
#include "platform/audio/Audio.h"
#include "shell/Service.h"

namespace knife::content {

using namespace platform;

void BuildTGame2() {
    GameObject* cam = MakeMainCamera();
    MakeAudioController();
    GameObject* ctl = GameObject::Create("GameController");
    auto* gc = ctl->AddComponent<GameController>();
    gc->gameMaster = Templates::Get("Knife/GameMaster");
    gc->sceneName = "TGame2";

    GameObject* circleSpawn = GameObject::Create("CircleSpawnPoint");
    circleSpawn->transform()->setPosition(Vector3(0, 1.8f, 0));
    GameObject* knifeSpawn = GameObject::Create("KnifeSpawnPoint");
    knifeSpawn->transform()->setPosition(Vector3(0, -3.2f, 0));

    GameObject* gmGo = GameObject::Create("GamePlayManager");
    gmGo->AddComponent<Game2Manager>();
    auto* gm = gmGo->AddComponent<GamePlayManager>();

    const Vector2 c(0.5f, 0.5f), top(0.5f, 1);
    const Color active(1.0f, 0.80f, 0.25f), normal(0.45f, 0.45f, 0.50f);
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Transform* t = canvas->transform();
    Text* score = MakeText("lblScore", t, Vector2(0, 1), Vector2(110, -70), Vector2(180, 90), "0", 64);
    Text* stage = MakeText("lblStage", t, top, Vector2(0, -80), Vector2(420, 60), "关卡 1", 38, normal);
    for (int i = 0; i < 5; ++i) {
        Image* icon = MakeImage("StageIcon" + std::to_string(i), t, top, Vector2(-120.0f + 60.0f * i, -140),
                                Vector2(i == 4 ? 44.0f : 34.0f, i == 4 ? 44.0f : 34.0f), normal,
                                i == 4 ? "knife/ui/circle" : "knife/ui/rounded");
        icon->raycastTarget = false;
        gm->stageIcons.emplace_back(icon);
    }
    GameObject* counterGo = MakeRect("KnifeCounter", t, Vector2(0, 0), Vector2(60, 110), Vector2(40, 40));
    auto* counter = counterGo->AddComponent<KnifeCounter>();
    counter->knifeIcon = Templates::Get("Knife/KnifeIcon");
    counter->activeColor = Color::white();
    counter->deactiveColor = Color(0.25f, 0.25f, 0.3f);

    auto banner = [&](const std::string& name, const std::string& text, Color color) {
        Image* b = MakeImage(name, t, c, Vector2(0, 150), Vector2(720, 200), Color(0, 0, 0, 0.75f));
        b->raycastTarget = false;
        MakeText("Text", b->transform(), c, Vector2(0, 0), Vector2(700, 160), text, 72, color);
        b->gameObject()->SetActive(false);
        return b->gameObject();
    };
    GameObject* bossStart = banner("BossFightStart", "首领战!", Color(1, 0.3f, 0.3f));
    GameObject* bossEnd = banner("BossFightEnd", "首领被击败!", Color(0.4f, 1, 0.5f));

    // Continue offer.
    GameObject* ads = MakeFill("AdsShowView", t);
    ads->AddComponent<Image>()->color = Color(0, 0, 0, 0.75f);
    Transform* a = ads->transform();
    MakeText("Title", a, c, Vector2(0, 380), Vector2(600, 90), "再来一次?", 60);
    Image* ring = MakeImage("TimerBack", a, c, Vector2(0, 120), Vector2(280, 280), Color(1, 1, 1, 0.15f), "knife/ui/circle");
    ring->raycastTarget = false;
    Image* timer = MakeImage("TimerImage", a, c, Vector2(0, 120), Vector2(280, 280), Color(1, 0.8f, 0.25f), "knife/ui/circle");
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillOrigin = 2;
    timer->raycastTarget = false;
    Text* adScore = MakeText("ScoreLbl", a, c, Vector2(0, 120), Vector2(240, 120), "0", 80, Color(0.1f, 0.1f, 0.1f));
    MakeText("CoinCaption", a, c, Vector2(-60, -90), Vector2(200, 50), "金币:", 32, Color::white(), TextAnchor::MiddleRight);
    Text* coin = MakeText("CoinText", a, c, Vector2(70, -90), Vector2(200, 50), "0", 32, Color(1, 0.85f, 0.3f),
                          TextAnchor::MiddleLeft);
    Button* cont = MakeButton("ContinueBtn", a, c, Vector2(0, -200), Vector2(360, 110), "继续", Color::white(), gm,
                              "OnShowAds", "knife/ui/continue_video");
    MakeText("Price", cont->transform(), c, Vector2(0, -75), Vector2(360, 40), "视频 / 200 金币", 26);
    MakeButton("NoThanksBtn", a, c, Vector2(0, -360), Vector2(260, 80), "不用了", Color(0.4f, 0.4f, 0.45f), gm,
               "CancleAdsShow");
    ads->SetActive(false);

    // Result panel.
    GameObject* over = MakeFill("GameOverView", t);
    over->AddComponent<Image>()->color = Color(0.05f, 0.06f, 0.10f, 0.92f);
    Transform* o = over->transform();
    MakeText("Title", o, top, Vector2(0, -180), Vector2(600, 90), "游戏结束", 64);
    Text* overScore = MakeText("GameOverScore", o, top, Vector2(0, -320), Vector2(400, 140), "0", 120, Color(1, 0.85f, 0.3f));
    Text* overStage = MakeText("GameOverStage", o, top, Vector2(0, -440), Vector2(400, 60), "", 40);
    Text* best = MakeText("HighScore", o, top, Vector2(0, -510), Vector2(500, 50), "", 32);
    Text* reward = MakeText("CoinReward", o, top, Vector2(0, -570), Vector2(500, 50), "", 32, Color(1, 0.85f, 0.3f));
    GameObject* newBest = MakeText("NewBest", o, top, Vector2(0, -240), Vector2(400, 60), "新纪录!", 44,
                                   Color(0.4f, 1, 0.5f))->gameObject();
    MakeButton("RestartBtn", o, c, Vector2(0, -80), Vector2(360, 110), "再玩一次", Color(0.20f, 0.65f, 0.35f), gm,
               "RestartGame");
    MakeButton("HomeBtn", o, c, Vector2(-190, -230), Vector2(160, 90), "主页", Color(0.45f, 0.45f, 0.55f), gm, "BackToHome");
    MakeButton("ShopBtn", o, c, Vector2(0, -230), Vector2(160, 90), "商店", Color(0.25f, 0.45f, 0.85f), gm, "OpenShop");
    MakeButton("ShareBtn", o, c, Vector2(190, -230), Vector2(160, 90), "分享", Color(0.55f, 0.35f, 0.75f), gm, "ShareClick");
    MakeButton("SettingBtn", o, c, Vector2(-190, -360), Vector2(160, 90), "设置", Color(0.45f, 0.45f, 0.55f), gm,
               "SettingClick");
    Button* star = MakeButton("StarBtn", o, c, Vector2(0, -360), Vector2(160, 90), "评分", Color(0.9f, 0.75f, 0.2f), gm,
                              "OnStarClick");
    Button* video = MakeButton("VideoBtn", o, c, Vector2(190, -360), Vector2(160, 90), "+500", Color(0.85f, 0.45f, 0.15f),
                               gm, "OnVideoClick");
    over->SetActive(false);

    gm->service = cam->GetComponent<shell::Service>();
    for (int n = 1; n <= kLogCount; ++n)
        gm->circlePrefabs.emplace_back(Templates::Get("Knife/Logs/" + std::to_string(n))->GetComponent<Circle>());
    const char* bossNames[kBossCount] = {"铁木", "紫魔", "青龙"};
    for (int b = 0; b < kBossCount; ++b)
        gm->BossPrefabs.push_back(
            Bosses{bossNames[b], Templates::Get("Knife/Bosses/" + std::to_string(b))->GetComponent<Circle>()});
    gm->circleSpawnPoint = circleSpawn;
    gm->circleWidthByScreen = 0.5f;
    gm->knifePrefab = Templates::Get("Knife/Knives/0")->GetComponent<Knife>();
    gm->KnifeSpawnPoint = knifeSpawn;
    gm->knifeHeightByScreen = 0.1f;
    gm->ApplePrefab = Templates::Get("Knife/Apple");
    gm->lblScore = score;
    gm->lblStage = stage;
    gm->stageIconActiveColor = active;
    gm->stageIconNormalColor = normal;
    gm->bossFightStart = bossStart;
    gm->bossFightEnd = bossEnd;
    gm->bossFightStartSounds = {AudioClips::Get("knife/boss_start0"), AudioClips::Get("knife/boss_start1")};
    gm->bossFightEndSounds = {AudioClips::Get("knife/boss_end0"), AudioClips::Get("knife/boss_end1")};
    gm->adsShowView = ads;
    gm->adTimerImage = timer;
    gm->adSocreLbl = adScore;
    gm->coinText = coin;
    gm->continueBtn = cont;
    gm->continueSprite = {"knife/ui/continue_video", "knife/ui/continue_coin"};
    gm->gameOverView = over;
    gm->gameOverSocreLbl = overScore;
    gm->gameOverStageLbl = overStage;
    gm->gameoverHighScore = best;
    gm->gameOverCoinReward = reward;
    gm->newBestScore = newBest;
    gm->gameOverSfx = AudioClips::Get("knife/gameover");
    gm->starBtn = star;
    gm->videoBtn = video;
    gm->cLevel = 1;
    gm->isDebug = false;

    MakeSettings(15);
    MakeGeneralFunction();
    MakeToast();
}

}  // namespace knife::content
