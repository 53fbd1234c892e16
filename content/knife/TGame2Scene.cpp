/*
 * Builds the whole knife game scene in code: camera, sounds, spawn points, the play screen with
 * its hidden panels, and the shared overlays. GamePlayManager is the centre: widgets are created
 * first and kept in local variables, then handed to its fields in one block near the end, while
 * buttons call back into it by method name. Logs, bosses, knives and apples are not placed here;
 * the manager only gets their templates and two spawn points. RegisterTemplates must therefore
 * have run before this function.
 */
#include <string>

#include "content/kit/Kit.h"
#include "content/knife/KnifeScenes.h"
#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GameController.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/SpriteIcons.h"
#include "platform/audio/Audio.h"
#include "platform/ui/ButtonRow.h"
#include "shell/Service.h"

namespace knife::content {

using namespace platform;

void BuildTGame2() {
    GameObject* cam = MakeMainCamera();
    MakeAudioController();
    GameObject* ctl = GameObject::Create("GameController");
    auto* gc = ctl->AddComponent<GameController>();
    // The controller receives the template, not a live GameMaster, so none exists in the scene yet
    // at this point.
    gc->gameMaster = Templates::Get("Knife/GameMaster");
    gc->sceneName = "TGame2";

    GameObject* circleSpawn = GameObject::Create("CircleSpawnPoint");
    // Log and knife spawn points share x 0 and lie 5 units apart, so a knife thrown straight up
    // heads for the log's centre. Shifting only one of them sideways would make throws land off
    // centre.
    circleSpawn->transform()->setPosition(Vector3(0, 1.8f, 0));
    GameObject* knifeSpawn = GameObject::Create("KnifeSpawnPoint");
    knifeSpawn->transform()->setPosition(Vector3(0, -3.2f, 0));

    GameObject* gmGo = GameObject::Create("GamePlayManager");
    // Both managers share this object, but only GamePlayManager is kept in a variable and given
    // references below.
    gmGo->AddComponent<Game2Manager>();
    auto* gm = gmGo->AddComponent<GamePlayManager>();

    const Vector2 c(0.5f, 0.5f), top(0.5f, 1);
    // The normal colour is the ordinary stage label's too: light enough to read on the dark band.
    const Color active(1.0f, 0.80f, 0.25f), normal(0.74f, 0.76f, 0.84f);
    // Order 0 keeps the play screen under the shop, settings and toast canvases, which have higher
    // orders of their own.
    GameObject* canvas = kit::Canvas(nullptr, {.name = "Canvas", .sortingOrder = 0});
    Transform* t = canvas->transform();
    // The score, the stage and its icons stand on a band of their own: the pieces of a broken log fly
    // up under it.
    kit::Image(t, {.name = "TopBand",
                   .anchor = top,
                   .pos = Vector2(0, -90),
                   .size = Vector2(720, 180),
                   .color = Color(0.10f, 0.11f, 0.16f),
                   .raycastTarget = false});
    Text* score = kit::Label(t, {.name = "lblScore",
                                 .anchor = Vector2(0, 1),
                                 .pos = Vector2(110, -70),
                                 .size = Vector2(180, 90),
                                 .text = "0",
                                 .fontSize = 64});
    Text* stage = kit::Label(t, {.name = "lblStage",
                                 .anchor = top,
                                 .pos = Vector2(0, -80),
                                 .size = Vector2(420, 60),
                                 .text = "关卡 1",
                                 .fontSize = 38,
                                 .color = normal});
    // Five icons at x -120, -60, 0, 60 and 120, the last one larger and round to set it apart.
    // They enter stageIcons from left to right, so an index in that list is also a position in the
    // row.
    for (int i = 0; i < 5; ++i) {
        Image* icon = kit::Image(t, {.name = "StageIcon" + std::to_string(i),
                                     .anchor = top,
                                     .pos = Vector2(-120.0f + 60.0f * i, -140),
                                     .size = Vector2(i == 4 ? 44.0f : 34.0f, i == 4 ? 44.0f : 34.0f),
                                     .color = normal,
                                     .sprite = i == 4 ? "knife/ui/circle" : "knife/ui/rounded"});
        // The icons are only indicators, so they let taps through to whatever is behind them.
        icon->raycastTarget = false;
        gm->stageIcons.emplace_back(icon);
    }
    // Anchored to the bottom left corner, so the counter keeps its distance from that corner on
    // any screen shape. The knife icons are not created here; the counter gets their template.
    GameObject* counterGo = kit::Rect(
        t, {.name = "KnifeCounter", .anchor = Vector2(0, 0), .pos = Vector2(60, 110), .size = Vector2(40, 40)});
    auto* counter = counterGo->AddComponent<KnifeCounter>();
    counter->knifeIcon = Templates::Get("Knife/KnifeIcon");
    counter->activeColor = Color::white();
    counter->deactiveColor = Color(0.40f, 0.42f, 0.48f);  // used: grey, yet clear of the dark ground
    // An icon is 45 tall, 15 above its centre and 30 below it with the hilt, so a spacing of 48
    // leaves 3 units between neighbours. Resizing the icon template means changing this as well.
    counter->iconSpacing = 48;                            // a blade with its guard and handle

    // Makes a hidden, screen-wide strip with one line of text and returns its object, ready to be
    // switched on. Both banners use the same place, so they are meant to be shown one at a time.
    // Capturing by reference is fine because the lambda is only called inside this function.
    auto banner = [&](const std::string& name, const std::string& text, Color color) {
        Image* b = kit::Image(t, {.name = name,
                                  .anchor = c,
                                  .pos = Vector2(0, 150),
                                  .size = Vector2(720, 200),
                                  .color = Color(0, 0, 0, 0.75f)});
        b->raycastTarget = false;
        kit::Label(b->transform(), {.name = "Text",
                                    .anchor = c,
                                    .pos = Vector2(0, 0),
                                    .size = Vector2(700, 160),
                                    .text = text,
                                    .fontSize = 72,
                                    .color = color});
        b->gameObject()->SetActive(false);
        return b->gameObject();
    };
    GameObject* bossStart = banner("BossFightStart", "首领战!", Color(1, 0.3f, 0.3f));
    GameObject* bossEnd = banner("BossFightEnd", "首领被击败!", Color(0.4f, 1, 0.5f));

    // Continue offer.
    GameObject* ads = kit::Rect(t, {.name = "AdsShowView", .fill = true});
    ads->AddComponent<Image>()->color = Color(0, 0, 0, 0.75f);
    Transform* a = ads->transform();
    kit::Label(a, {.name = "Title",
                   .anchor = c,
                   .pos = Vector2(0, 380),
                   .size = Vector2(600, 90),
                   .text = "再来一次?",
                   .fontSize = 60});
    Image* ring = kit::Image(a, {.name = "TimerBack",
                                 .anchor = c,
                                 .pos = Vector2(0, 120),
                                 .size = Vector2(280, 280),
                                 .color = Color(1, 1, 1, 0.15f),
                                 .sprite = "knife/ui/circle"});
    ring->raycastTarget = false;
    // Same place and size as the faint disc created before it, so as the fill shrinks the disc
    // shows through and the full circle can still be made out.
    Image* timer = kit::Image(a, {.name = "TimerImage",
                                  .anchor = c,
                                  .pos = Vector2(0, 120),
                                  .size = Vector2(280, 280),
                                  .color = Color(1, 0.8f, 0.25f),
                                  .sprite = "knife/ui/circle"});
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillOrigin = 2;
    timer->raycastTarget = false;
    // The score sits on a plate of its own inside the ring: the ring drains to the dark backdrop.
    Image* plate = kit::Image(a, {.name = "ScorePlate",
                                  .anchor = c,
                                  .pos = Vector2(0, 120),
                                  .size = Vector2(210, 210),
                                  .color = Color(0.96f, 0.94f, 0.88f),
                                  .sprite = "knife/ui/circle"});
    plate->raycastTarget = false;
    // Created after the plate so that it draws on top; the dark text needs the pale plate behind
    // it to be readable.
    Text* adScore = kit::Label(a, {.name = "ScoreLbl",
                                   .anchor = c,
                                   .pos = Vector2(0, 120),
                                   .size = Vector2(240, 120),
                                   .text = "0",
                                   .fontSize = 80,
                                   .color = Color(0.1f, 0.1f, 0.1f)});
    // The balance the coin price is paid from; shown only while coins pay.
    GameObject* balance =
        kit::Rect(a, {.name = "Balance", .anchor = c, .pos = Vector2(0, -90), .size = Vector2(520, 50)});
    kit::Label(balance->transform(), {.name = "CoinCaption",
                                      .anchor = c,
                                      .pos = Vector2(-60, 0),
                                      .size = Vector2(200, 50),
                                      .text = "金币:",
                                      .fontSize = 32,
                                      .color = Color::white(),
                                      .align = TextAnchor::MiddleRight});
    // The caption ends at x 40 and the amount starts at 50. With one aligned right and the other
    // left, the gap stays 10 however many digits there are.
    Text* coin = kit::Label(balance->transform(), {.name = "CoinText",
                                                   .anchor = c,
                                                   .pos = Vector2(150, 0),
                                                   .size = Vector2(200, 50),
                                                   .text = "0",
                                                   .fontSize = 32,
                                                   .color = Color(1, 0.85f, 0.3f),
                                                   .align = TextAnchor::MiddleLeft});
    // This sprite name appears three times: here, in the looks below and in continueSprite. They
    // have to match letter for letter, or the button's picture and caption no longer follow its
    // sprite. White leaves the sprite's own colours untinted.
    Button* cont = kit::Button(a, {.name = "ContinueBtn",
                                   .anchor = c,
                                   .pos = Vector2(0, -200),
                                   .size = Vector2(360, 110),
                                   .label = "继续",
                                   .color = Color::white(),
                                   .sprite = "knife/ui/continue_video",
                                   .onClick = {gm, "OnShowAds"}});
    // The caption hangs just below the button, from 55 to 95 under its centre, which still leaves
    // 25 units above the button that declines the offer.
    Text* price = kit::Label(
        cont->transform(),
        {.name = "Price", .anchor = c, .pos = Vector2(0, -75), .size = Vector2(360, 40), .text = "", .fontSize = 26});
    // The button's sprite says how the continue is paid; its picture and caption say which.
    auto* looks = cont->gameObject()->AddComponent<SpriteIcons>();
    looks->caption = price;
    GameObject* videoIcon = kit::IconOnButton(cont, kit::IconKind::Video);
    // The coin icon copies its position and size from the video icon, so the two swap in place and
    // a change to the kit's icon layout reaches both. It starts inactive to match the sprite the
    // button starts with.
    GameObject* coinIcon =
        kit::Icon(cont->transform(), {.kind = kit::IconKind::Coin,
                                      .pos = static_cast<RectTransform*>(videoIcon->transform())->anchoredPosition(),
                                      .size = static_cast<RectTransform*>(videoIcon->transform())->sizeDelta(),
                                      .active = false});
    balance->SetActive(false);  // the button starts with the video sprite
    // Each look pairs a sprite name with the objects to show for it and a caption. The balance
    // belongs to the coin look only. The 200 is plain text here, so keep it equal to the price
    // that the manager charges.
    looks->looks = {{"knife/ui/continue_video", {videoIcon}, "看视频继续"},
                    {"knife/ui/continue_coin", {coinIcon, balance}, "花费 200 金币"}};
    // The handler string has to keep this exact spelling, because it is bound by name to the
    // method on GamePlayManager.
    kit::Button(a, {.name = "NoThanksBtn",
                    .anchor = c,
                    .pos = Vector2(0, -360),
                    .size = Vector2(260, 80),
                    .label = "不用了",
                    .color = Color(0.4f, 0.4f, 0.45f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {gm, "CancleAdsShow"}});
    // Only the parent is switched off; the children keep their own active flags, so the video icon
    // shows as soon as the offer opens.
    ads->SetActive(false);

    // Result panel.
    GameObject* over = kit::Rect(t, {.name = "GameOverView", .fill = true});
    over->AddComponent<Image>()->color = Color(0.05f, 0.06f, 0.10f, 0.92f);
    Transform* o = over->transform();
    kit::Label(o, {.name = "Title",
                   .anchor = top,
                   .pos = Vector2(0, -160),
                   .size = Vector2(600, 90),
                   .text = "游戏结束",
                   .fontSize = 64});
    // The texts are stacked by hand from the top edge: new record 224 to 280, score 285 to 425,
    // stage 440 to 500, best 510 to 560, coins 565 to 615. The gaps are small, so a taller line
    // means moving the ones below it.
    Text* overScore = kit::Label(o, {.name = "GameOverScore",
                                     .anchor = top,
                                     .pos = Vector2(0, -355),
                                     .size = Vector2(400, 140),
                                     .text = "0",
                                     .fontSize = 120,
                                     .color = Color(1, 0.85f, 0.3f)});
    // This label and the two after it start empty, so the panel shows no made-up values before the
    // manager fills them in.
    Text* overStage = kit::Label(o, {.name = "GameOverStage",
                                     .anchor = top,
                                     .pos = Vector2(0, -470),
                                     .size = Vector2(400, 60),
                                     .text = "",
                                     .fontSize = 40});
    Text* best = kit::Label(o, {.name = "HighScore",
                                .anchor = top,
                                .pos = Vector2(0, -535),
                                .size = Vector2(500, 50),
                                .text = "",
                                .fontSize = 32});
    Text* reward = kit::Label(o, {.name = "CoinReward",
                                  .anchor = top,
                                  .pos = Vector2(0, -590),
                                  .size = Vector2(500, 50),
                                  .text = "",
                                  .fontSize = 32,
                                  .color = Color(1, 0.85f, 0.3f)});
    // Not switched off by itself here, only hidden along with the panel. The manager receives it
    // as newBestScore and can switch it separately.
    GameObject* newBest = kit::Label(o, {.name = "NewBest",
                                         .anchor = top,
                                         .pos = Vector2(0, -252),
                                         .size = Vector2(400, 56),
                                         .text = "新纪录!",
                                         .fontSize = 40,
                                         .color = Color(0.4f, 1, 0.5f)})
                              ->gameObject();
    kit::Button(o, {.name = "RestartBtn",
                    .anchor = c,
                    .pos = Vector2(0, -80),
                    .size = Vector2(360, 110),
                    .label = "再玩一次",
                    .color = Color(0.20f, 0.65f, 0.35f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {gm, "RestartGame"}});
    // The first row uses fixed positions: three buttons 160 wide, centred 190 apart, leave gaps of
    // 30. Unlike the second row, it is not laid out again.
    kit::Button(o, {.name = "HomeBtn",
                    .anchor = c,
                    .pos = Vector2(-190, -230),
                    .size = Vector2(160, 90),
                    .label = "主页",
                    .color = Color(0.45f, 0.45f, 0.55f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {gm, "BackToHome"}});
    kit::Button(o, {.name = "ShopBtn",
                    .anchor = c,
                    .pos = Vector2(0, -230),
                    .size = Vector2(160, 90),
                    .label = "商店",
                    .color = Color(0.25f, 0.45f, 0.85f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {gm, "OpenShop"}});
    kit::Button(o, {.name = "ShareBtn",
                    .anchor = c,
                    .pos = Vector2(190, -230),
                    .size = Vector2(160, 90),
                    .label = "分享",
                    .color = Color(0.55f, 0.35f, 0.75f),
                    .sprite = "knife/ui/rounded",
                    .onClick = {gm, "ShareClick"}});
    Button* setting = kit::Button(o, {.name = "SettingBtn",
                                      .anchor = c,
                                      .pos = Vector2(-190, -360),
                                      .size = Vector2(160, 90),
                                      .label = "设置",
                                      .color = Color(0.45f, 0.45f, 0.55f),
                                      .sprite = "knife/ui/rounded",
                                      .onClick = {gm, "SettingClick"}});
    Button* star = kit::Button(o, {.name = "StarBtn",
                                   .anchor = c,
                                   .pos = Vector2(0, -360),
                                   .size = Vector2(160, 90),
                                   .label = "评分",
                                   .fontSize = 30,
                                   .labelColor = Color(0.3f, 0.2f, 0.02f),  // dark on gold: white does not read
                                   .color = Color(0.9f, 0.75f, 0.2f),
                                   .sprite = "knife/ui/rounded",
                                   .onClick = {gm, "OnStarClick"}});
    // The +500 is only a label and sets no reward. The button is wider than its neighbours to hold
    // the longer text next to its icon.
    Button* video = kit::Button(o, {.name = "VideoBtn",
                                    .anchor = c,
                                    .pos = Vector2(190, -360),
                                    .size = Vector2(220, 90),
                                    .label = "+500金币",  // paid in coins, beside the apple corner
                                    .fontSize = 28,
                                    .color = Color(0.85f, 0.45f, 0.15f),
                                    .sprite = "knife/ui/rounded",
                                    .onClick = {gm, "OnVideoClick"}});
    kit::IconOnButton(star, kit::IconKind::Star);
    kit::IconOnButton(video, kit::IconKind::Video);
    // The second row holds what the switches leave shown, centred.
    auto* row = over->AddComponent<ButtonRow>();
    row->gap = 24;
    // Listed in the same left to right order as the positions they were created with.
    for (Button* b : {setting, star, video}) row->items.emplace_back(static_cast<RectTransform*>(b->transform()));
    over->SetActive(false);

    // Works because MakeMainCamera puts the Service on the camera object itself.
    gm->service = cam->GetComponent<shell::Service>();
    // Keys start at 1 but the list starts at 0, so the template "Knife/Logs/1" ends up in
    // circlePrefabs[0]. Keep that shift in mind when looking up a log by its number.
    for (int n = 1; n <= kLogCount; ++n)
        gm->circlePrefabs.emplace_back(Templates::Get("Knife/Logs/" + std::to_string(n))->GetComponent<Circle>());
    // Names and boss templates are matched by index, both from 0. Raising kBossCount without
    // adding a name here would leave a null name for the new boss.
    const char* bossNames[kBossCount] = {"铁木", "紫魔", "青龙"};
    for (int b = 0; b < kBossCount; ++b)
        gm->BossPrefabs.push_back(
            Bosses{bossNames[b], Templates::Get("Knife/Bosses/" + std::to_string(b))->GetComponent<Circle>()});
    gm->circleSpawnPoint = circleSpawn;
    gm->circleWidthByScreen = 0.5f;
    // Design 0 is the knife the manager starts with, the same template that MakeGeneralFunction
    // puts first in the shop's list.
    gm->knifePrefab = Templates::Get("Knife/Knives/0")->GetComponent<Knife>();
    gm->KnifeSpawnPoint = knifeSpawn;
    gm->knifeHeightByScreen = 0.1f;
    gm->ApplePrefab = Templates::Get("Knife/Apple");
    gm->lblScore = score;
    gm->lblStage = stage;
    gm->stageIconActiveColor = active;
    // The same constant coloured the icons and the stage label when they were created, so an icon
    // set back to normal looks as it did at the start.
    gm->stageIconNormalColor = normal;
    gm->bossFightStart = bossStart;
    gm->bossFightEnd = bossEnd;
    // Two clips for each moment, held as lists, so another can be added without a new field.
    gm->bossFightStartSounds = {AudioClips::Get("knife/boss_start0"), AudioClips::Get("knife/boss_start1")};
    gm->bossFightEndSounds = {AudioClips::Get("knife/boss_end0"), AudioClips::Get("knife/boss_end1")};
    gm->adsShowView = ads;
    gm->adTimerImage = timer;
    gm->adSocreLbl = adScore;
    gm->coinText = coin;
    gm->continueBtn = cont;
    // Video first, coins second. The manager receives the sprites by position, so swapping them
    // would change which picture goes with which way of paying.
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
    // Matches the "1" already written in the stage label above.
    gm->cLevel = 1;
    gm->isDebug = false;

    // The order of these calls does not decide what is drawn on top; the sorting orders do. The
    // settings at 15 cover the shop at 10, and the toast at 30 covers both, so a message can be
    // read over any open window.
    MakeSettings(15);
    MakeGeneralFunction();
    MakeToast();
}

}  // namespace knife::content
