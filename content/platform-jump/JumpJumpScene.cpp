// The scene "JumpJump": the ground, the first stage and the figure under a camera looking down the two
// spawn axes, the running score, the revive offer and the result screen.
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/platform-jump/PlatformJumpContent.h"
#include "games/platform-jump/ColumnLayout.h"
#include "games/platform-jump/Player.h"
#include "games/platform-jump/StageTexture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Render.h"
#include "shell/Service.h"

namespace platform_jump::content {

using namespace platform;

namespace {
// Builds the jump scene and wires it into a single Player, which holds references to the stage,
// the figure's parts, the score labels and both panels. The stage and figure are made first, then
// the canvas, and the panel builders fill the Player's fields as they create each widget. The
// panels' buttons get no click handler here; the Player receives them through those fields. Both
// panels are built complete and then switched off, so the scene opens with just the running score
// in view.
const Color kFigure = Color::FromRGBA8(60, 50, 90);
// Opaque, so no stage cube shows through the revive offer or the result.
const Color kPanel = Color(0.10f, 0.11f, 0.16f, 1.0f);
// Looking down both spawn axes from far enough back that, once the camera has moved to the middle of
// two stages plus the offset taken at start, both stages stand whole on the narrow screen for every
// distance and width the spawner draws, also the first distance, which the offset carries half of.
const Vector3 kCameraPosition{-9.1f, 11.8f, -10.5f};

// A unit cube whose sub-meshes run left (-x), up (+y), right (+x), down (-y), front (-z), back (+z):
// the three faces the camera sees are slots 0, 1 and 4, the ones a stage's look textures.
std::shared_ptr<Mesh> StageMesh() {
    // Built on the first call and then shared by each stage that asks for it, so changing its
    // vertices would change all of them.
    static std::shared_ptr<Mesh> mesh;
    if (mesh) return mesh;
    const Mesh& cube = *Mesh::Primitive(PrimitiveMesh::Cube);  // faces +x, -x, +y, -y, +z, -z
    mesh = std::make_shared<Mesh>();
    mesh->name = "Stage";
    // Each number is a face of the source cube, listed in the order of the new slots: 1 is -x, 2
    // is +y, 0 is +x, 3 is -y, 5 is -z and 4 is +z. Changing the order would put the stage
    // textures on the wrong sides.
    for (int face : {1, 2, 0, 3, 5, 4}) {
        // Index of this face's first vertex in the new mesh, taken before its four vertices are
        // added.
        const int base = static_cast<int>(mesh->vertices.size());
        for (int v = 0; v < 4; ++v) {
            mesh->vertices.push_back(cube.vertices[static_cast<size_t>(face * 4 + v)]);
            mesh->uv.push_back(cube.uv[static_cast<size_t>(face * 4 + v)]);
        }
        // The source indices count from the source face's first vertex, so they are moved to the
        // new one. For the second face, source face 2, index 9 becomes 9 - 8 + 4 = 5. This relies
        // on the cube having four vertices and six indices for each face, stored face by face.
        for (int i = 0; i < 6; ++i)
            mesh->triangles.push_back(cube.triangles[static_cast<size_t>(face * 6 + i)] - face * 4 + base);
    }
    return mesh;
}

GameObject* MakeStage() {
    GameObject* stage = GameObject::Create("Stage");
    // With a height of 0.5 this puts the top at y 0, where the figure's feet start, and the
    // underside at -0.5, level with the top of the ground.
    stage->transform()->setPosition({0, -0.25f, 0});
    stage->transform()->setLocalScale({1, 0.5f, 1});
    stage->AddComponent<MeshFilter>()->setSharedMesh(StageMesh());
    stage->AddComponent<MeshRenderer>()->setSharedMaterial(
        std::make_shared<Material>("platform-jump/stage", Color::FromRGBA8(236, 236, 240)));
    stage->AddComponent<BoxCollider>();
    // The three lists grow together, so index k in each of them belongs to the same look. A look
    // added to one list alone would mix textures of different looks.
    auto* look = stage->AddComponent<StageTexture>();
    for (int k = 0; k < StageTexture::kLooks; ++k) {
        look->Up.push_back(StageTextureName("up", k));
        look->Front.push_back(StageTextureName("front", k));
        look->Left.push_back(StageTextureName("left", k));
    }
    return stage;
}

GameObject* Part(PrimitiveMesh mesh, const std::string& name, Transform* parent, Vector3 pos, float scale) {
    GameObject* go = CreatePrimitive(mesh, name, parent);
    go->transform()->setLocalPosition(pos);
    // One factor for all three axes, so a part keeps the proportions of its primitive.
    go->transform()->setLocalScale(Vector3(scale));
    go->GetComponent<MeshRenderer>()->material()->color = kFigure;
    return go;
}

// The root carries the physics and the Player, while body and head are plain visuals below it;
// this function adds no collider to them, so the Player can move or squash them without changing
// how the figure lands.
Player* MakeFigure() {
    GameObject* figure = GameObject::Create("Player");
    auto* body = figure->AddComponent<Rigidbody>();
    // Resting on one small sphere, the figure would otherwise tip over or roll as soon as it
    // touched a stage.
    body->setFreezeRotation(true);
    // Checks the path between physics steps, so a fast fall doesn't carry the tiny sphere through
    // a stage that is only 0.5 thick.
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // A small sphere at the feet: a flat landing touches in one point.
    auto* feet = figure->AddComponent<SphereCollider>();
    feet->setRadius(0.12f);
    // Raised by its own radius, so its lowest point is the figure's origin: the root's y is the
    // height of the feet, and a figure left at the origin stands right on the first stage.
    feet->setCenter({0, 0.12f, 0});
    auto* player = figure->AddComponent<Player>();
    player->Body = Part(PrimitiveMesh::Cylinder, "Body", figure->transform(), {0, 0.2f, 0}, 0.2f)->transform();
    player->Head = Part(PrimitiveMesh::Sphere, "Head", figure->transform(), {0, 0.55f, 0}, 0.2f)->transform();

    GameObject* charge = GameObject::Create("Particle", figure->transform());
    charge->transform()->setLocalPosition({0, 0.1f, 0});
    // Tips the emitter so that its local z points up and the circle lies flat around the feet.
    charge->transform()->setLocalEulerAngles({-90, 0, 0});
    auto* ps = charge->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = 0.6f;
    ps->main.startSize = 0.05f;
    ps->main.startColor = Color(1, 1, 1, 0.85f);
    // With a lifetime of 0.5 s, about 24 x 0.5 = 12 particles are alive at once.
    ps->emission.rateOverTime = 24;
    ps->shape.type = ParticleShape::Circle;
    ps->shape.radius = 0.35f;
    // Starts hidden; the Player gets the whole object, so switching it on or off starts or stops
    // the effect.
    charge->SetActive(false);
    player->Particle = charge;
    return player;
}

// An unchecked cast: pass only canvas widgets, whose transform really is a RectTransform. An
// object of the 3D scene would compile as well and give undefined behaviour.
RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }
RectTransform* RectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Offers two ways to revive, coins or a video, on one button. The widgets of both ways are created
// here and grouped by way, so changing the way means switching the groups and the button's sprite.
void MakeRelifePanel(Player* p, Transform* canvas) {
    GameObject* panel =
        kit::Image(canvas, {.name = "RelifePanel", .fill = true, .color = kit::colors::dim})->gameObject();
    Transform* t = panel->transform();
    GameObject* box =
        kit::Image(t, {.name = "Box", .pos = {0, 40}, .size = {600, 760}, .color = kPanel, .sprite = kit::kRounded})
            ->gameObject();
    Transform* b = box->transform();
    Text* title = kit::Label(b, {.name = "Title", .size = {560, 80}, .text = "继续游戏?", .fontSize = 56});

    GameObject* timer = kit::Rect(b, {.name = "Timer", .size = {260, 260}});
    Transform* tt = timer->transform();
    kit::Image(tt, {.name = "RingBack",
                    .size = {260, 260},
                    .color = Color(1, 1, 1, 0.15f),
                    .sprite = kit::kCircle,
                    .raycastTarget = false});
    // The ring is made of three stacked discs: a faint full one, this one on top, which can be
    // shown in part, and a smaller one that covers the middle. They have to be created in that
    // order, as later siblings are drawn over earlier ones.
    Image* ring = kit::Image(tt, {.name = "adTimerImage",
                                  .size = {260, 260},
                                  .color = kit::colors::gold,
                                  .sprite = kit::kCircle,
                                  .raycastTarget = false});
    // Filled makes the disc show only a sector of itself, which is what lets it act as a
    // countdown.
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = 2;
    // Not a real hole but a disc in the panel's colour, so it must stay the same as the box behind
    // it. It leaves a band of (260 - 200) / 2 = 30.
    kit::Image(
        tt, {.name = "RingHole", .size = {200, 200}, .color = kPanel, .sprite = kit::kCircle, .raycastTarget = false});
    p->adTimerImage = ring;
    p->timeOutText = kit::Label(tt, {.name = "timeOutText", .size = {200, 120}, .text = "5", .fontSize = 90});

    // Paying with coins: the balance the tap reads, a coin on the button and the price.
    GameObject* balance = kit::Rect(b, {.name = "Balance", .size = {400, 50}});
    // The caption is aligned right and ends at -110 + 100 = -10, while the amount is aligned left
    // from 100 - 100 = 0. The two stay together however many digits the balance has.
    kit::Label(balance->transform(), {.name = "CoinCaption",
                                      .pos = {-110, 0},
                                      .size = {200, 50},
                                      .text = "金币:",
                                      .fontSize = 34,
                                      .align = TextAnchor::MiddleRight});
    p->gameReliveCoin = kit::Label(balance->transform(), {.name = "gameReliveCoin",
                                                          .pos = {100, 0},
                                                          .size = {200, 50},
                                                          .text = "0",
                                                          .fontSize = 34,
                                                          .color = kit::colors::gold,
                                                          .align = TextAnchor::MiddleLeft});
    // White leaves the sprite's own colours untinted. It has no label of its own because the icon
    // and the word are separate children, and the icon depends on the way to pay.
    p->RelifeButton = kit::Button(
        b, {.name = "RelifeButton", .size = {360, 110}, .color = Color::white(), .sprite = "platform-jump/ui/coin"});
    Transform* face = p->RelifeButton->transform();
    GameObject* coinIcon =
        kit::Icon(face, {.name = "CoinIcon", .kind = kit::IconKind::Coin, .pos = {-80, 0}, .size = {70, 70}});
    GameObject* videoIcon =
        kit::Icon(face, {.name = "VideoIcon", .kind = kit::IconKind::Video, .pos = {-80, 0}, .size = {76, 76}});
    kit::Label(face,
               {.pos = {40, 0}, .size = {160, 110}, .text = "复活", .fontSize = 46, .color = kit::colors::darkText});
    Text* coinHint =
        kit::Label(b, {.name = "CoinHint", .size = {560, 50}, .text = "花200金币复活一次", .fontSize = 30});
    Text* videoHint =
        kit::Label(b, {.name = "VideoHint", .size = {560, 50}, .text = "看完视频免费复活一次", .fontSize = 30});
    // Index 0 is paying with coins and index 1 the video, here and in relifeWayParts below. Both
    // lists must keep the same order, or the button would show one way's sprite with the other
    // way's texts.
    p->relifeBtnSprite = {"platform-jump/ui/coin", "platform-jump/ui/video"};
    p->relifeWayParts = {std::vector<Ref<GameObject>>{balance, coinIcon, coinHint->gameObject()},
                         std::vector<Ref<GameObject>>{videoIcon, videoHint->gameObject()}};
    // The two icons share one spot, so only one may show. Hiding the video parts makes the opening
    // state agree with way 0, whose coin sprite the button already has.
    videoIcon->SetActive(false);
    videoHint->gameObject()->SetActive(false);

    auto* column = box->AddComponent<ColumnLayout>();
    column->padTop = 50;
    column->padBottom = 50;
    // The widgets listed here were given sizes but no positions, since the column places them.
    // Both hints have a row because either may be the one shown.
    column->rows = {{RectOf(title)},        {RectOf(timer), 30},
                    {RectOf(balance), 30},  {RectOf(p->RelifeButton.get()), 30},
                    {RectOf(coinHint), 24}, {RectOf(videoHint), 24}};
    p->RelifePanel = panel;
    // Switched off last, once the Player holds all its parts.
    panel->SetActive(false);
}

// Creates the result widgets, then lists them for the column in reading order. ExitButton stays
// out of that list, being pinned to the corner of the box. The award, total and rank texts start
// empty, so nothing stale shows before they are filled.
void MakeRankPanel(Player* p, Transform* canvas) {
    GameObject* panel =
        kit::Image(canvas, {.name = "RankPanel", .fill = true, .color = kit::colors::dim})->gameObject();
    Transform* t = panel->transform();
    GameObject* box =
        kit::Image(t, {.name = "Box", .size = {640, 1000}, .color = kPanel, .sprite = kit::kRounded})->gameObject();
    Transform* b = box->transform();
    // In the top corner, inside the rounded edge, wherever the bottom of the box ends up.
    p->ExitButton = kit::Button(b, {.name = "ExitButton",
                                    .anchor = {1, 1},
                                    .pos = {-80, -80},
                                    .size = {80, 80},
                                    .label = "X",
                                    .color = kit::colors::warn});
    Text* caption = kit::Label(b, {.name = "Caption", .size = {400, 60}, .text = "本局得分", .fontSize = 40});
    Text* rankScore = kit::Label(b, {.name = "RankScore", .size = {500, 150}, .text = "0", .fontSize = 130});
    // A score of ten digits shrinks to stay on the panel.
    rankScore->resizeTextForBestFit = true;
    // The shrinking stops here, which keeps a very long score legible.
    rankScore->resizeTextMinSize = 40;
    p->RankScore = rankScore->gameObject();
    p->AwardText =
        kit::Label(b, {.name = "AwardText", .size = {560, 60}, .text = "", .fontSize = 38, .color = kit::colors::gold});
    p->TotalRankScore =
        kit::Label(b, {.name = "TotalRankScore", .size = {560, 60}, .text = "", .fontSize = 36})->gameObject();
    p->RankText = kit::Label(b, {.name = "RankText", .size = {600, 60}, .text = "", .fontSize = 36});
    p->RestartButton = kit::Button(
        b, {.name = "RestartButton", .size = {420, 120}, .label = "再来一局", .color = kit::colors::accept});
    p->BackStartButton = kit::Button(b, {.name = "BackStartButton", .size = {420, 110}, .label = "返回菜单"});
    // The video and rating offers share a row; either may be switched off by the host, or both.
    GameObject* offers = kit::Rect(b, {.name = "Offers", .size = {600, 100}});
    // The two buttons take 2 x 264 = 528 of the row's 600, leaving 72 for the space around them.
    // They have no positions of their own; the layout is given this row with its flag set,
    // together with spreadGap.
    p->VideoBtn = kit::Button(offers->transform(), {.name = "VideoBtn",
                                                    .size = {264, 100},
                                                    .label = "看视频 +500金币",
                                                    .fontSize = 30,
                                                    .color = Color::FromRGBA8(40, 140, 80)});
    p->CommentBtn = kit::Button(offers->transform(), {.name = "CommentBtn",
                                                      .size = {264, 100},
                                                      .label = "好评 +5000金币",
                                                      .fontSize = 30,
                                                      .color = Color::FromRGBA8(90, 120, 210)});
    auto* column = box->AddComponent<ColumnLayout>();
    column->padTop = 110;
    column->padBottom = 60;
    column->spreadGap = 20;
    // Reads the widgets back through the Player's fields, so each of them must have been assigned
    // before this point.
    column->rows = {{RectOf(caption)},
                    {RectOf(p->RankScore.get()), 0},
                    {RectOf(p->AwardText.get()), 0},
                    {RectOf(p->TotalRankScore.get()), 10},
                    {RectOf(p->RankText.get()), 10},
                    {RectOf(p->RestartButton.get()), 40},
                    {RectOf(p->BackStartButton.get()), 26},
                    {RectOf(offers), 26, true}};
    p->RankPanel = panel;
    panel->SetActive(false);
}
}  // namespace

// The order matters: the service and the figure come before the code that refers to them, and the
// canvas before the panels that hang on it. The PerfectEffect template has to be registered before
// this runs.
void BuildJumpJump() {
    // Yaw 45 looks evenly between +x and +z. Pitched down by 42 from a height of 11.8, the centre
    // of the view meets y 0 near x 0.2, z -1.2, so the first stage stands close to the middle.
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(214, 226, 236),
                               .orthographic = false,
                               .fieldOfView = 42,
                               .position = kCameraPosition,
                               .euler = {42, 45, 0}});
    auto* service = cam->gameObject()->AddComponent<shell::Service>();
    MakeAudioController();

    // One large ground under the whole course (stages go on along +X and +Z from the origin).
    GameObject* ground = CreatePrimitive(PrimitiveMesh::Cube, "Ground");
    // Its top is at -1 + 0.5 = -0.5, flush with the underside of the stages. It reaches 1000 units
    // from the origin in each direction, which bounds how far a course can run above it.
    ground->transform()->setPosition(Vector3(0, -1, 0));
    ground->transform()->setLocalScale({2000, 1, 2000});
    ground->GetComponent<MeshRenderer>()->setMaterial(
        std::make_shared<Material>("platform-jump/ground", Color::FromRGBA8(40, 170, 190)));
    // Gives a figure that misses a stage something to land on instead of falling without end.
    ground->AddComponent<BoxCollider>();

    GameObject* stage = MakeStage();
    Player* player = MakeFigure();
    player->Stage = stage;
    player->Factor = 2.0f;
    player->MaxDistance = 5.0f;
    player->PerfectEffect = Templates::Get("platform-jump/PerfectEffect");
    player->service = service;

    Transform* canvas = kit::Canvas(nullptr)->transform();
    // Created before the panels so that they are drawn over it. From the top left corner it covers
    // x 10 to 230.
    player->TotalScoreText = kit::Label(canvas, {.name = "TotalScoreText",
                                                 .anchor = {0, 1},
                                                 .pos = {120, -100},
                                                 .size = {220, 120},
                                                 .text = "0",
                                                 .fontSize = 90,
                                                 .color = kit::colors::darkText});
    // A score of ten digits shrinks to stay on the screen.
    player->TotalScoreText->resizeTextForBestFit = true;
    player->TotalScoreText->resizeTextMinSize = 30;
    // Parked out of sight: anchored at the bottom left corner, its right edge lies at -400 + 120 =
    // -280. It has to be moved onto the screen before its text can be seen.
    player->SingleScoreText = kit::Label(canvas, {.name = "SingleScoreText",
                                                  .anchor = {0, 0},
                                                  .pos = {-400, -400},
                                                  .size = {240, 80},
                                                  .text = "",
                                                  .fontSize = 52,
                                                  .color = Color::black()});
    MakeRelifePanel(player, canvas);
    MakeRankPanel(player, canvas);
}

}  // namespace platform_jump::content
