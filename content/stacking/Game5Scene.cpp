// The scene "Game5": the pile on a pillar, an isometric orthographic camera over a background camera,
// the shared sound player with the game's three sources, and the three animated screens.
#include "content/stacking/StackingContent.h"
#include "content/stacking/StackingUi.h"
#include "games/stacking/Background.h"
#include "games/stacking/Block.h"
#include "games/stacking/ColorsHandler.h"
#include "games/stacking/GUIManager.h"
#include "games/stacking/Game5Manager.h"
#include "games/stacking/GameOverGUI.h"
#include "games/stacking/InGameGUI.h"
#include "games/stacking/MainMenu5.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/PlacedBlockScore.h"
#include "games/stacking/PlayerController1.h"
#include "games/stacking/ScoreHandler1.h"
#include "games/stacking/TGUICanvas.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Render.h"
#include "shell/AudioController.h"
#include "shell/Service.h"

namespace stacking::content {

using namespace platform;

namespace {

constexpr int kBackgroundLayer = 8;
constexpr float kBlockHeight = 0.2f;
const Color kText = Color::white();
const Color kButton = Color::FromRGBA8(255, 140, 66);
const Color kButtonDark = Color::FromRGBA8(70, 90, 130);

Block* MakeBlock(const std::string& name, Vector3 position, Vector3 scale) {
    GameObject* go = CreatePrimitive(PrimitiveMesh::Cube, name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    go->AddComponent<BoxCollider>();
    auto* body = go->AddComponent<Rigidbody>();
    body->setIsKinematic(true);
    auto* block = go->AddComponent<Block>();
    block->rigid = body;
    block->renderer = go->GetComponent<MeshRenderer>();
    block->direction = Block::Direction::left;
    return block;
}

AudioSource* ChildSource(Transform* parent, const std::string& name, const std::string& clip, bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    auto* src = go->AddComponent<AudioSource>();
    src->setPlayOnAwake(false);
    src->setLoop(loop);
    src->setClip(AudioClips::Get(clip));
    return src;
}

Camera* MakeCameras() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setEulerAngles(Vector3(30, 45, 0));
    cam->transform()->setPosition(Vector3(0, 1.5f, 0) - cam->transform()->forward() * 20.0f);
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 4;
    c->nearClipPlane = 0.3f;
    c->farClipPlane = 100;
    c->clearFlags = CameraClearFlags::Depth;
    c->cullingMask = ~(1 << kBackgroundLayer);
    cam->AddComponent<AudioSource>()->setPlayOnAwake(false);
    cam->AddComponent<shell::Service>();
    return c;
}

void MakeBackground(ColorsHandler* colors) {
    GameObject* bgCam = GameObject::Create("BackgroundCamera");
    bgCam->transform()->setPosition(Vector3(500, 0, -10));
    auto* c = bgCam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 5;
    c->depth = -1;
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color::FromRGBA8(40, 44, 60);
    c->cullingMask = 1 << kBackgroundLayer;

    GameObject* bg = GameObject::Create("Background");
    bg->setLayer(kBackgroundLayer);
    bg->transform()->setPosition(Vector3(500, 0, 0));
    auto* sprite = bg->AddComponent<SpriteRenderer>();
    sprite->setSprite("stacking/background");
    auto* fill = bg->AddComponent<Background>();
    fill->cameraToUse = c;
    fill->backgroundSpriteRenderer = sprite;

    // The overlay: a wide hill over the lower part of the view, in a second palette colour.
    GameObject* hill = GameObject::Create("BackgroundLayer");
    hill->setLayer(kBackgroundLayer);
    hill->transform()->setPosition(Vector3(500, -7.5f, -0.1f));
    hill->transform()->setLocalScale(Vector3(12, 8, 1));
    auto* hillSprite = hill->AddComponent<SpriteRenderer>();
    hillSprite->setSprite("stacking/hill");
    hillSprite->sortingOrder = 1;

    colors->bgSprite = sprite;
    colors->bgSpriteLayer = hillSprite;
}

shell::AudioController* MakeAudio() {
    GameObject* go = GameObject::Create("AudioController");
    go->AddComponent<AudioSource>()->setPlayOnAwake(false);
    auto* ac = go->AddComponent<shell::AudioController>();
    ac->game5Bgm = ChildSource(go->transform(), "game5Bgm", "stacking/bgm", true);
    ac->dropSound = ChildSource(go->transform(), "dropSound", "stacking/drop", false);
    ac->wrongDropSound = ChildSource(go->transform(), "wrongDropSound", "stacking/wrongdrop", false);
    return ac;
}

struct Screens {
    TGUICanvas* menu;
    TGUICanvas* inGame;
    TGUICanvas* over;
    GameObject* shop;
};

Screens MakeScreens(Game5Manager* manager, GUIManager* gui, MainMenu5* menu5) {
    GameObject* root = GameObject::Create("GUI");
    Transform* r = root->transform();

    // Start screen: the whole screen is the start button; the shop button sits above it.
    GameObject* menu = Screen("MainMenuGui", 1, r);
    auto* menuRect = static_cast<RectTransform*>(menu->transform());
    auto* menuCanvas = menu->AddComponent<TGUICanvas>();
    menuCanvas->secondsToWaitBeforeDeactivating = 0.35f;
    Button* start = PushButton("TapToStart", menu->transform(), {0, 0}, {720, 1280}, "", Color::clear(), menu5,
                               "onTapToStart");
    static_cast<RectTransform*>(start->transform())->Stretch();
    Text* title = Label("Title", menu->transform(), {0, 420}, {640, 140}, "叠叠高", 96, kText);
    title->fontStyle = FontStyle::Bold;
    TGUIElement* titleEl = Element(title->gameObject(), 0.0f);
    SlideIn(titleEl, TSpawnFromSide::Side::top, menuRect, 30);
    SlideOut(titleEl, TMoveOffScreen::Side::top, menuRect);
    Text* hint = Label("TapHint", menu->transform(), {0, -330}, {600, 80}, "点击屏幕开始", 44, kText);
    TGUIElement* hintEl = Element(hint->gameObject(), 0.3f);
    Beat(hintEl, 0.6f, 0.12f);
    SlideOut(hintEl, TMoveOffScreen::Side::bottom, menuRect);
    Button* shopBtn = PushButton("ShopBtn", menu->transform(), {250, -540}, {160, 80}, "商店", kButtonDark, gui,
                                 "activateShopGUI");
    TGUIElement* shopEl = Element(shopBtn->gameObject(), 0.2f);
    SlideIn(shopEl, TSpawnFromSide::Side::right, menuRect, 20);
    SlideOut(shopEl, TMoveOffScreen::Side::right, menuRect);

    // In-game score.
    GameObject* inGame = Screen("InGameGui", 1, r);
    auto* inGameCanvas = inGame->AddComponent<TGUICanvas>();
    Text* score = Label("ScoreText", inGame->transform(), {0, 460}, {400, 160}, "0", 120, kText);
    score->fontStyle = FontStyle::Bold;
    GrowIn(Element(score->gameObject(), 0.1f), 6, 0.3f);
    auto* inGameGui = inGame->AddComponent<InGameGUI>();
    inGameGui->gameManager = manager;
    inGameGui->scoreText = score;
    inGame->SetActive(false);

    // Game over.
    GameObject* over = Screen("GameOverGui", 2, r);
    auto* overRect = static_cast<RectTransform*>(over->transform());
    auto* overCanvas = over->AddComponent<TGUICanvas>();
    overCanvas->secondsToWaitBeforeDeactivating = 0.3f;
    Image* dim = Picture("Panel", over->transform(), {0, 0}, {720, 1280}, Color(0.05f, 0.06f, 0.1f, 0.55f));
    dim->raycastTarget = false;
    static_cast<RectTransform*>(dim->transform())->Stretch();
    FadeIn(Element(dim->gameObject(), 0.0f), 3);
    Label("Caption", over->transform(), {0, 470}, {500, 70}, "得分", 44, kText);
    Text* rankScore = Label("RankScore", over->transform(), {0, 360}, {500, 160}, "0", 130, kText);
    rankScore->fontStyle = FontStyle::Bold;
    TGUIElement* rankEl = Element(rankScore->gameObject(), 0.1f);
    GrowIn(rankEl, 5, 0.25f);
    Text* best = Label("TotalRankScore", over->transform(), {0, 230}, {640, 60}, "", 38, kText);
    TGUIElement* bestEl = Element(best->gameObject(), 0.0f, rankEl);
    SlideIn(bestEl, TSpawnFromSide::Side::left, overRect, 40);
    Text* award = Label("AwardText", over->transform(), {0, 160}, {640, 60}, "", 38, Color::FromRGBA8(255, 214, 102));
    TGUIElement* awardEl = Element(award->gameObject(), 0.1f, rankEl);
    SlideIn(awardEl, TSpawnFromSide::Side::right, overRect, 40);
    Text* rank = Label("RankText", over->transform(), {0, 90}, {680, 60}, "", 36, kText);
    TGUIElement* rankTextEl = Element(rank->gameObject(), 0.2f, rankEl);
    SlideIn(rankTextEl, TSpawnFromSide::Side::left, overRect, 40);

    auto* overGui = over->AddComponent<GameOverGUI>();
    Button* retry = PushButton("RetryBtn", over->transform(), {0, -140}, {420, 120}, "再来一局", kButton, overGui,
                               "OnRetryButtonClick");
    TGUIElement* retryEl = Element(retry->gameObject(), 0.3f);
    SlideIn(retryEl, TSpawnFromSide::Side::bottom, overRect, 30);
    SlideOut(retryEl, TMoveOffScreen::Side::bottom, overRect);
    Button* back = PushButton("BackBtn", over->transform(), {0, -290}, {420, 110}, "返回", kButtonDark, overGui,
                              "OnBackButtonClick");
    TGUIElement* backEl = Element(back->gameObject(), 0.4f);
    SlideIn(backEl, TSpawnFromSide::Side::bottom, overRect, 30);
    SlideOut(backEl, TMoveOffScreen::Side::bottom, overRect);
    Button* video = PushButton("VideoBtn", over->transform(), {-170, -440}, {300, 100}, "看视频 +500金币",
                               Color::FromRGBA8(60, 170, 100), nullptr, "");
    TGUIElement* videoEl = Element(video->gameObject(), 0.5f);
    SlideIn(videoEl, TSpawnFromSide::Side::left, overRect, 20);
    Button* comment = PushButton("CommentBtn", over->transform(), {170, -440}, {300, 100}, "好评 +5000金币",
                                 Color::FromRGBA8(90, 120, 210), nullptr, "");
    TGUIElement* commentEl = Element(comment->gameObject(), 0.5f);
    SlideIn(commentEl, TSpawnFromSide::Side::right, overRect, 20);
    overGui->gameManager = manager;
    overGui->RankScore = rankScore->gameObject();
    overGui->TotalRankScore = best->gameObject();
    overGui->AwardText = award;
    overGui->RankText = rank;
    overGui->VideoBtn = video;
    overGui->CommentBtn = comment;
    over->SetActive(false);

    // The shop holds nothing to buy yet; it only opens and closes.
    GameObject* shop = Screen("ShopGUI", 5, nullptr);
    Image* panel = Picture("Panel", shop->transform(), {0, 0}, {620, 520}, Color(0.12f, 0.13f, 0.2f, 0.96f),
                           "stacking/ui/rounded");
    Label("Title", panel->transform(), {0, 170}, {500, 80}, "商店", 52, kText);
    Label("Note", panel->transform(), {0, 40}, {520, 70}, "敬请期待", 40, kText);
    PushButton("CloseBtn", panel->transform(), {0, -160}, {300, 100}, "关闭", kButton, gui, "deactivateShopGUI");
    shop->SetActive(false);

    return {menuCanvas, inGameCanvas, overCanvas, shop};
}

}  // namespace

void BuildGame5() {
    Camera* cam = MakeCameras();
    MakeAudio();

    Block* pillar = MakeBlock("Pillar", Vector3(0, -kBlockHeight / 2 - 2.5f, 0), Vector3(1, 5, 1));
    Block* base = MakeBlock("BaseBlock", Vector3(0, 0, 0), Vector3(1, kBlockHeight, 1));

    auto* pile = GameObject::Create("PileContainer")->AddComponent<PileContainer>();
    auto* player = GameObject::Create("PlayerController")->AddComponent<PlayerController1>();
    auto* score = GameObject::Create("PlacedBlockScore")->AddComponent<PlacedBlockScore>();
    auto* colors = GameObject::Create("ColorsHandler")->AddComponent<ColorsHandler>();
    GameObject* managerObject = GameObject::Create("Game5Manager");
    auto* scoreHandler = managerObject->AddComponent<ScoreHandler1>();
    auto* gui = managerObject->AddComponent<GUIManager>();
    auto* manager = managerObject->AddComponent<Game5Manager>();
    auto* menu5 = GameObject::Create("MainMenu5")->AddComponent<MainMenu5>();
    (void)scoreHandler;

    MakeBackground(colors);
    Screens screens = MakeScreens(manager, gui, menu5);

    for (Block* b : {pillar, base}) b->placedBlockScore = score;

    pile->colorsHandler = colors;
    pile->playerController = player;
    pile->placedBlockScore = score;
    pile->mainCam = cam;
    pile->currentBlockMesh = pillar->renderer;
    pile->currentBlockAI = pillar;
    pile->lastBlockMesh = base->renderer;
    pile->lastBlockAI = base;

    player->pileContainer = pile;
    player->placedBlockScore = score;
    player->colorsHandler = colors;
    player->gameManager = manager;
    player->GameEnabled = false;  // the start screen's tap starts the game; it does not drop a block

    score->gameManager = manager;
    score->pileContainer = pile;
    score->camera = cam;
    score->cameraTransform = cam->transform();

    colors->pileContainer = pile;
    colors->colorList = {Color::FromRGBA8(239, 83, 80),  Color::FromRGBA8(255, 167, 38), Color::FromRGBA8(255, 238, 88),
                         Color::FromRGBA8(102, 187, 106), Color::FromRGBA8(38, 198, 218), Color::FromRGBA8(66, 133, 244),
                         Color::FromRGBA8(171, 71, 188),  Color::FromRGBA8(236, 64, 122)};

    manager->playerController = player;
    manager->pileContainer = pile;
    gui->mainMenuGUI = screens.menu;
    gui->inGameGUI = screens.inGame;
    gui->gameOverGUI = screens.over;
    gui->shopGUI = screens.shop;
    menu5->gameManager = manager;
}

}  // namespace stacking::content
