// The scene "Game5": the pile on a pillar, an isometric orthographic camera over a background camera,
// the shared sound player with the game's three sources, and the three animated screens.
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/stacking/StackingContent.h"
#include "content/stacking/StackingTransitions.h"
#include "games/stacking/Background.h"
#include "games/stacking/Block.h"
#include "games/stacking/ButtonColumn.h"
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

// A layer index, not a mask. The cameras need it shifted: 1 << 8 = 256 is the single bit the
// background camera draws and the single bit the main camera leaves out. Both masks must keep
// using this constant, or the backdrop would turn up in the wrong view.
constexpr int kBackgroundLayer = 8;
// Used for the base block's scale and for the pillar's position, so the two stay flush when the
// height changes.
constexpr float kBlockHeight = 0.2f;
const Color kText = Color::white();
// Texts straight over the background (not under the game-over veil): dark, since the background takes
// every palette colour, from yellow to purple, and only a dark ink reads on all of them.
const Color kInk = Color::FromRGBA8(30, 30, 38);
// The orange buttons pass kInk for their label, while the dark blue ones leave the label colour to
// the kit.
const Color kButton = Color::FromRGBA8(255, 140, 66);
const Color kButtonDark = Color::FromRGBA8(70, 90, 130);

// Fills the Block's references from the cube it has just made, so rigid and renderer belong to the
// same object as the Block. placedBlockScore is left for BuildGame5, which makes the blocks before
// that component exists.
Block* MakeBlock(const std::string& name, Vector3 position, Vector3 scale) {
    GameObject* go = CreatePrimitive(PrimitiveMesh::Cube, name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    go->AddComponent<BoxCollider>();
    auto* body = go->AddComponent<Rigidbody>();
    // Kinematic, so gravity and contacts do not move the pillar and the base block, while other
    // bodies can still rest on them.
    body->setIsKinematic(true);
    auto* block = go->AddComponent<Block>();
    block->rigid = body;
    // The primitive brings its own mesh renderer, so it is looked up here, not added.
    block->renderer = go->GetComponent<MeshRenderer>();
    block->direction = Block::Direction::left;
    return block;
}

// Gives a sound its own child object and source, so a drop can ring over the music and its pitch
// can change without touching the music's.
AudioSource* ChildSource(Transform* parent, const std::string& name, const std::string& clip, bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    auto* src = go->AddComponent<AudioSource>();
    // Building the scene must make no sound; a clip starts only when code plays its source.
    src->setPlayOnAwake(false);
    src->setLoop(loop);
    // The clip is looked up by name while the scene is being built, so RegisterAssets has to run
    // before BuildGame5.
    src->setClip(AudioClips::Get(clip));
    return src;
}

Camera* MakeCameras() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    // The rotation is set first because forward() on the next line depends on it. Pitch 30 and yaw
    // 45 give a forward of about (0.61, -0.5, 0.61), so stepping back 20 units from (0, 1.5, 0)
    // puts the camera near (-12.2, 11.5, -12.2), with that point in the middle of the view.
    cam->transform()->setEulerAngles(Vector3(30, 45, 0));
    cam->transform()->setPosition(Vector3(0, 1.5f, 0) - cam->transform()->forward() * 20.0f);
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    // Half the height of the view, so 8 world units fit from top to bottom. The camera's distance
    // does not affect the size; it only has to keep the pile between the near and far planes.
    c->orthographicSize = 4;
    c->nearClipPlane = 0.3f;
    c->farClipPlane = 100;
    // Clears depth alone, so the picture the background camera has already drawn stays behind the
    // pile. Clearing to a colour here would wipe it out.
    c->clearFlags = CameraClearFlags::Depth;
    c->cullingMask = ~(1 << kBackgroundLayer);
    cam->AddComponent<AudioSource>()->setPlayOnAwake(false);
    cam->AddComponent<shell::Service>();
    return c;
}

// Sets the backdrop 500 units away from the pile, with its own camera looking at it along z. Both
// sprite renderers end up in the ColorsHandler, which must therefore exist before this call.
void MakeBackground(ColorsHandler* colors) {
    GameObject* bgCam = GameObject::Create("BackgroundCamera");
    bgCam->transform()->setPosition(Vector3(500, 0, -10));
    auto* c = bgCam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 5;
    // Cameras with a lower depth render earlier, which puts this one before the main camera.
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
    // The camera is passed explicitly because the one tagged MainCamera is the pile's, and its
    // view has another size: 4 against 5 here.
    fill->cameraToUse = c;
    fill->backgroundSpriteRenderer = sprite;

    // The overlay: a wide hill over the lower part of the view, in a second palette colour.
    GameObject* hill = GameObject::Create("BackgroundLayer");
    hill->setLayer(kBackgroundLayer);
    // The circle sprite is 1 x 1, so the scale below turns it into an ellipse 12 wide and 8 high.
    // Its top lies at -7.5 + 4 = -3.5 and the view ends at -5, so the upper 1.5 units show. The
    // small negative z also brings it nearer to the camera than the backdrop.
    hill->transform()->setPosition(Vector3(500, -7.5f, -0.1f));
    hill->transform()->setLocalScale(Vector3(12, 8, 1));
    auto* hillSprite = hill->AddComponent<SpriteRenderer>();
    hillSprite->setSprite("stacking/hill");
    hillSprite->sortingOrder = 1;

    colors->bgSprite = sprite;
    colors->bgSpriteLayer = hillSprite;
}

// Hangs the three game sources under the controller's object and stores them in its fields. Only
// the music loops; the two drop sounds play once per request. BuildGame5 ignores the returned
// pointer.
shell::AudioController* MakeAudio() {
    GameObject* go = GameObject::Create("AudioController");
    go->AddComponent<AudioSource>()->setPlayOnAwake(false);
    auto* ac = go->AddComponent<shell::AudioController>();
    ac->game5Bgm = ChildSource(go->transform(), "game5Bgm", "stacking/bgm", true);
    ac->dropSound = ChildSource(go->transform(), "dropSound", "stacking/drop", false);
    ac->wrongDropSound = ChildSource(go->transform(), "wrongDropSound", "stacking/wrongdrop", false);
    return ac;
}

// Carries the screens from MakeScreens to BuildGame5, which gives them to the GUIManager. The shop
// is a plain GameObject because it has no TGUICanvas and so no timed closing.
struct Screens {
    TGUICanvas* menu;
    TGUICanvas* inGame;
    TGUICanvas* over;
    GameObject* shop;
};

// Builds the four canvases and leaves only the start screen active. The manager, gui and menu5
// components must already exist, since buttons and screen scripts store pointers to them. Sorting
// orders stack the canvases: start and score at 1, game over at 2, shop at 5.
Screens MakeScreens(Game5Manager* manager, GUIManager* gui, MainMenu5* menu5) {
    GameObject* root = GameObject::Create("GUI");
    Transform* r = root->transform();

    // Start screen: the whole screen is the start button; the back button sits above it.
    GameObject* menu = kit::Canvas(r, {.name = "MainMenuGui", .sortingOrder = 1});
    auto* menuCanvas = menu->AddComponent<TGUICanvas>();
    // Keeps the canvas up for 0.35 s after it is told to close, so the fade-outs below can be seen
    // before it goes inactive.
    menuCanvas->secondsToWaitBeforeDeactivating = 0.35f;
    // Added before the canvas's other children, so the back button made later lies on top and gets
    // the taps on its own area. It is invisible but still catches taps. The handler is named by a
    // string the compiler does not check: renaming the method in MainMenu5 needs the same change
    // here.
    Button* start = kit::Button(menu->transform(), {.name = "TapToStart",
                                                    .pos = {0, 0},
                                                    .size = {720, 1280},
                                                    .label = "",
                                                    .color = Color::clear(),
                                                    .sprite = "stacking/ui/rounded",
                                                    .onClick = {menu5, "onTapToStart"}});
    // Replaces the fixed 720 x 1280 with the parent's full area, so taps near the edges count on
    // screens of another shape too.
    static_cast<RectTransform*>(start->transform())->Stretch();
    Text* title = kit::Label(
        menu->transform(),
        {.name = "Title", .pos = {0, 420}, .size = {640, 140}, .text = "叠叠高", .fontSize = 96, .color = kInk});
    title->fontStyle = FontStyle::Bold;
    // An element can hold effects for both directions: GrowIn goes into its spawn list and FadeOut
    // into its disappear list.
    TGUIElement* titleEl = Element(title->gameObject(), 0.0f);
    GrowIn(titleEl, 6, 0.15f);
    FadeOut(titleEl, 8);
    // The hint sits where the pile stands after a game, on its own plate so it reads over any block.
    Image* hintPlate = kit::Image(menu->transform(), {.name = "TapHintPlate",
                                                      .pos = {0, -330},
                                                      .size = {420, 90},
                                                      .color = Color(0.08f, 0.09f, 0.14f, 0.85f),
                                                      .sprite = "stacking/ui/rounded",
                                                      .raycastTarget = false});
    Text* hint = kit::Label(
        hintPlate->transform(),
        {.name = "TapHint", .pos = {0, 0}, .size = {400, 80}, .text = "点击屏幕开始", .fontSize = 44, .color = kText});
    // The element sits on the plate, so the beat scales the plate and the words, its child, move
    // with it.
    TGUIElement* hintEl = Element(hintPlate->gameObject(), 0.3f);
    Beat(hintEl, 0.6f, 0.12f);
    // The hint fades as the screen closes, before a quick game over's buttons come up where it stands.
    FadeOut(hintEl, 8);
    // The words are a Text of their own, so they get their own element and fade; the equal delay
    // and velocity keep them in step with the plate.
    FadeOut(Element(hint->gameObject(), 0.3f), 8);
    // The way back to the hub beside the back key; the game sells nothing, so the start screen offers no shop.
    Button* toHub = kit::Button(menu->transform(), {.name = "Back",
                                                    .anchor = {0, 1},
                                                    .pos = {100, -70},
                                                    .size = {160, 90},
                                                    .label = "返回",
                                                    .color = kButtonDark,
                                                    .sprite = "stacking/ui/rounded",
                                                    .onClick = {menu5, "Back"}});
    // The closing screen turns its buttons off; this one keeps its look while it still shows.
    toHub->colors.disabledColor = toHub->colors.normalColor;

    // In-game score.
    GameObject* inGame = kit::Canvas(r, {.name = "InGameGui", .sortingOrder = 1});
    auto* inGameCanvas = inGame->AddComponent<TGUICanvas>();
    Text* score = kit::Label(
        inGame->transform(),
        {.name = "ScoreText", .pos = {0, 460}, .size = {400, 160}, .text = "0", .fontSize = 120, .color = kInk});
    score->fontStyle = FontStyle::Bold;
    // The score has a spawn effect but no disappear effect, so it does not fade when this screen
    // closes.
    GrowIn(Element(score->gameObject(), 0.1f), 6, 0.3f);
    auto* inGameGui = inGame->AddComponent<InGameGUI>();
    inGameGui->gameManager = manager;
    inGameGui->scoreText = score;
    // Switched off once its parts are wired; the GUIManager receives this canvas in BuildGame5.
    inGame->SetActive(false);

    // Game over.
    GameObject* over = kit::Canvas(r, {.name = "GameOverGui", .sortingOrder = 2});
    auto* overCanvas = over->AddComponent<TGUICanvas>();
    // Gone just after its texts have faded, before the start screen's hint grows in where its buttons stand.
    overCanvas->secondsToWaitBeforeDeactivating = 0.15f;
    // The first child of the canvas, so the texts and buttons added later are drawn over it.
    Image* dim =
        kit::Image(over->transform(),
                   {.name = "Panel", .pos = {0, 0}, .size = {720, 1280}, .color = Color(0.05f, 0.06f, 0.1f, 0.55f)});
    // The dim is only a picture; as a raycast target it would catch the taps that fall beside the
    // buttons.
    dim->raycastTarget = false;
    static_cast<RectTransform*>(dim->transform())->Stretch();
    // The dim is there at once: the texts on it read from the first frame, whatever colour the
    // background has drifted to.
    // The texts fade as the screen closes, before the start screen's title comes down over them.
    Text* caption = kit::Label(
        over->transform(),
        {.name = "Caption", .pos = {0, 470}, .size = {500, 70}, .text = "得分", .fontSize = 44, .color = kText});
    // No spawn effect, so the caption stands there together with the dim and only its closing is
    // animated.
    FadeOut(Element(caption->gameObject(), 0.0f), 8);
    Text* rankScore = kit::Label(
        over->transform(),
        {.name = "RankScore", .pos = {0, 360}, .size = {500, 160}, .text = "0", .fontSize = 130, .color = kText});
    rankScore->fontStyle = FontStyle::Bold;
    // The lead element of this screen: the three lines below it name it as the element they come
    // after.
    TGUIElement* rankEl = Element(rankScore->gameObject(), 0.1f);
    GrowIn(rankEl, 5, 0.25f);
    FadeOut(rankEl, 8);
    Text* best = kit::Label(
        over->transform(),
        {.name = "TotalRankScore", .pos = {0, 230}, .size = {640, 60}, .text = "", .fontSize = 38, .color = kText});
    // The lines under the score follow rankEl with delays of 0, 0.1 and 0.2 s, so they appear from
    // top to bottom. They stand 70 apart and are 60 high, which leaves gaps of 10. Their texts
    // start empty.
    TGUIElement* bestEl = Element(best->gameObject(), 0.0f, rankEl);
    GrowIn(bestEl, 6, 0.15f);
    FadeOut(bestEl, 8);
    Text* award = kit::Label(over->transform(), {.name = "AwardText",
                                                 .pos = {0, 160},
                                                 .size = {640, 60},
                                                 .text = "",
                                                 .fontSize = 38,
                                                 .color = Color::FromRGBA8(255, 214, 102)});
    TGUIElement* awardEl = Element(award->gameObject(), 0.1f, rankEl);
    GrowIn(awardEl, 6, 0.15f);
    FadeOut(awardEl, 8);
    Text* rank =
        kit::Label(over->transform(),
                   {.name = "RankText", .pos = {0, 90}, .size = {680, 60}, .text = "", .fontSize = 36, .color = kText});
    TGUIElement* rankTextEl = Element(rank->gameObject(), 0.2f, rankEl);
    GrowIn(rankTextEl, 6, 0.15f);
    FadeOut(rankTextEl, 8);

    // Added before the buttons because their onClick needs it as the target.
    auto* overGui = over->AddComponent<GameOverGUI>();
    Button* retry = kit::Button(over->transform(), {.name = "RetryBtn",
                                                    .pos = {0, -80},
                                                    .size = {420, 120},
                                                    .label = "再来一局",
                                                    .labelColor = kInk,
                                                    .color = kButton,
                                                    .sprite = "stacking/ui/rounded",
                                                    .onClick = {overGui, "OnRetryButtonClick"}});
    // The buttons carry plain delays of 0.3, 0.4 and 0.5 s and do not wait for rankEl. They have
    // no fade-out, so they show until the canvas goes inactive.
    TGUIElement* retryEl = Element(retry->gameObject(), 0.3f);
    GrowIn(retryEl, 6, 0.15f);
    Button* back = kit::Button(over->transform(), {.name = "BackBtn",
                                                   .pos = {0, -215},
                                                   .size = {420, 110},
                                                   .label = "返回",
                                                   .color = kButtonDark,
                                                   .sprite = "stacking/ui/rounded",
                                                   .onClick = {overGui, "OnBackButtonClick"}});
    // A closing screen turns its buttons off; they keep their look for the moment it still shows.
    for (Button* b : {retry, back}) b->colors.disabledColor = b->colors.normalColor;
    TGUIElement* backEl = Element(back->gameObject(), 0.4f);
    GrowIn(backEl, 6, 0.15f);
    // The video and rating buttons follow the host's switches: whichever show stand in one column under
    // "返回", as wide as it.
    Button* video = kit::Button(over->transform(), {.name = "VideoBtn",
                                                    .pos = {0, -345},
                                                    .size = {420, 100},
                                                    .label = "看视频 +500金币",
                                                    .color = Color::FromRGBA8(34, 128, 64),  // white reads on it
                                                    .sprite = "stacking/ui/rounded"});
    // The video and rating buttons share the 0.5 s delay, so they arrive together.
    TGUIElement* videoEl = Element(video->gameObject(), 0.5f);
    GrowIn(videoEl, 6, 0.15f);
    Button* comment = kit::Button(over->transform(), {.name = "CommentBtn",
                                                      .pos = {0, -470},
                                                      .size = {420, 100},
                                                      .label = "好评 +5000金币",
                                                      .color = Color::FromRGBA8(90, 120, 210),
                                                      .sprite = "stacking/ui/rounded"});
    TGUIElement* commentEl = Element(comment->gameObject(), 0.5f);
    GrowIn(commentEl, 6, 0.15f);
    kit::IconOnButton(video, kit::IconKind::Video);
    kit::IconOnButton(comment, kit::IconKind::Star);
    auto* column = over->AddComponent<ButtonColumn>();
    // The order here is the order in the column, from the top down.
    column->buttons = {static_cast<RectTransform*>(video->transform()),
                       static_cast<RectTransform*>(comment->transform())};
    // Both values repeat the layout above: the first slot is the video button's y, and -345 - 125
    // = -470 is the rating button's. A step of 125 is a height of 100 plus a gap of 25. Change the
    // positions and these numbers together.
    column->top = -345;
    column->step = 125;
    // GameOverGUI takes the two scores as GameObjects but the award and rank lines as Text, so the
    // assignments differ in form.
    overGui->gameManager = manager;
    overGui->RankScore = rankScore->gameObject();
    overGui->TotalRankScore = best->gameObject();
    overGui->AwardText = award;
    overGui->RankText = rank;
    overGui->VideoBtn = video;
    overGui->CommentBtn = comment;
    over->SetActive(false);

    // The shop holds nothing to buy; it only opens, says so and closes.
    GameObject* shop = kit::Canvas(nullptr, {.name = "ShopGUI", .sortingOrder = 5});
    // The shop canvas has no parent, so it stands outside the "GUI" root. All its contents hang on
    // this panel and move with it.
    Image* panel = kit::Image(shop->transform(), {.name = "Panel",
                                                  .pos = {0, 0},
                                                  .size = {620, 520},
                                                  .color = Color(0.12f, 0.13f, 0.2f, 0.96f),
                                                  .sprite = "stacking/ui/rounded"});
    kit::Label(panel->transform(),
               {.name = "Title", .pos = {0, 170}, .size = {500, 80}, .text = "商店", .fontSize = 52, .color = kText});
    kit::Label(panel->transform(), {.name = "Note",
                                    .pos = {0, 40},
                                    .size = {520, 70},
                                    .text = "这里没有可购买的东西",
                                    .fontSize = 40,
                                    .color = kText});
    kit::Button(panel->transform(), {.name = "CloseBtn",
                                     .pos = {0, -160},
                                     .size = {300, 100},
                                     .label = "关闭",
                                     .labelColor = kInk,
                                     .color = kButton,
                                     .sprite = "stacking/ui/rounded",
                                     .onClick = {gui, "deactivateShopGUI"}});
    shop->SetActive(false);

    // The values follow the field order of Screens. The first three have the same type, so
    // swapping them would compile and show the wrong screen.
    return {menuCanvas, inGameCanvas, overCanvas, shop};
}

}  // namespace

// Works in two passes, because the components refer to one another: pile and player, pile and
// colours, score and pile. First every component is created, then the pointers between them are
// set.
void BuildGame5() {
    Camera* cam = MakeCameras();
    MakeAudio();

    // Half the base block's height plus half the pillar's own 5 gives a centre at y = -0.1 - 2.5 =
    // -2.6. The pillar then runs from -5.1 to -0.1, and the base block from -0.1 to 0.1 stands
    // exactly on it.
    Block* pillar = MakeBlock("Pillar", Vector3(0, -kBlockHeight / 2 - 2.5f, 0), Vector3(1, 5, 1));
    Block* base = MakeBlock("BaseBlock", Vector3(0, 0, 0), Vector3(1, kBlockHeight, 1));

    auto* pile = GameObject::Create("PileContainer")->AddComponent<PileContainer>();
    auto* player = GameObject::Create("PlayerController")->AddComponent<PlayerController1>();
    auto* score = GameObject::Create("PlacedBlockScore")->AddComponent<PlacedBlockScore>();
    auto* colors = GameObject::Create("ColorsHandler")->AddComponent<ColorsHandler>();
    GameObject* managerObject = GameObject::Create("Game5Manager");
    // Shares the manager's object with the GUIManager and Game5Manager; no field set here points
    // to it.
    auto* scoreHandler = managerObject->AddComponent<ScoreHandler1>();
    auto* gui = managerObject->AddComponent<GUIManager>();
    auto* manager = managerObject->AddComponent<Game5Manager>();
    auto* menu5 = GameObject::Create("MainMenu5")->AddComponent<MainMenu5>();
    (void)scoreHandler;

    MakeBackground(colors);
    // Comes after the managers and MainMenu5, whose pointers go into the buttons.
    Screens screens = MakeScreens(manager, gui, menu5);

    for (Block* b : {pillar, base}) b->placedBlockScore = score;

    pile->colorsHandler = colors;
    pile->playerController = player;
    pile->placedBlockScore = score;
    pile->mainCam = cam;
    // The mesh and AI fields come in pairs and must name the same block. The pile starts with the
    // pillar as its current block and the base block as its last.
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
    // Must stay the transform of the camera set on the line above, since the two are stored
    // separately.
    score->cameraTransform = cam->transform();

    colors->pileContainer = pile;
    colors->colorList = {Color::FromRGBA8(239, 83, 80),  Color::FromRGBA8(255, 167, 38),
                         Color::FromRGBA8(255, 238, 88), Color::FromRGBA8(102, 187, 106),
                         Color::FromRGBA8(38, 198, 218), Color::FromRGBA8(66, 133, 244),
                         Color::FromRGBA8(171, 71, 188), Color::FromRGBA8(236, 64, 122)};

    manager->playerController = player;
    manager->pileContainer = pile;
    gui->mainMenuGUI = screens.menu;
    gui->inGameGUI = screens.inGame;
    gui->gameOverGUI = screens.over;
    gui->shopGUI = screens.shop;
    menu5->gameManager = manager;
}

}  // namespace stacking::content
