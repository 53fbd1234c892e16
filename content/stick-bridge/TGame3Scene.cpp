// The scene "TGame3": a side view of the course (two stands, the stick, the hero) under an orthographic
// camera, parallax hills, drifting clouds, and the game's panels on one canvas.
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/stick-bridge/StickBridgeContent.h"
#include "content/stick-bridge/StickBridgeKit.h"
#include "games/stick-bridge/BackMovement.h"
#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/GameOverPanel.h"
#include "games/stick-bridge/HeroPreview.h"
#include "games/stick-bridge/HeroSelectionView.h"
#include "games/stick-bridge/HomePanelView.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/Item.h"
#include "games/stick-bridge/ItemLanguage.h"
#include "games/stick-bridge/LanguageViewPanel.h"
#include "games/stick-bridge/LayerLoop.h"
#include "games/stick-bridge/LayerMovement.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/MyLanguageManager.h"
#include "games/stick-bridge/PlayerMovement.h"
#include "games/stick-bridge/ReliveOffer.h"
#include "games/stick-bridge/RelivePanel.h"
#include "games/stick-bridge/ShopPanel.h"
#include "games/stick-bridge/SoundManager1.h"
#include "games/stick-bridge/Stand.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/anim/Animator.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/ButtonRow.h"
#include "shell/AudioController.h"
#include "shell/Service.h"

namespace stick_bridge::content {

using namespace platform;

namespace {

// Shared by the stands of the course and the piece of stand under the shown hero in HeroPanel, so
// a change here keeps the two alike.
const Color kStand(0.13f, 0.13f, 0.16f);
// At 0.92 alpha the course still shows faintly behind a panel that uses this as its back.
// HeroPanel takes it only for its bar and its lock box, over an opaque backdrop.
const Color kPanel(0.08f, 0.10f, 0.16f, 0.92f);
const Color kDark(0.36f, 0.38f, 0.46f);
// The middle of the parent's top edge. Offsets from it run downwards with a negative y, so a title
// at {0, -170} keeps its distance from the top whatever the height of the canvas.
const Vector2 kTop(0.5f, 1);
// World length of one unit of stick scale: the tutorial's self-grown sticks (about 12 units) then
// reach across its 12-unit gaps.
constexpr float kStickUnit = 0.85f;

// Finds the caption by the child name "Text", the name kit::Button gives it. The result is null
// for a null button, for a missing child and for a child without a Text component, so a caller
// that uses it at once needs a button that has a caption.
Text* LabelOf(Button* b) {
    Transform* t = b ? b->transform()->Find("Text") : nullptr;
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

// Built on the first call and kept in a static, so the heroes share one controller while each has
// an Animator of its own. A change made to the returned controller would reach all of them.
AnimatorControllerPtr HeroController() {
    static AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->name = "stick-bridge/Hero";
        // The flag starts at 0, that is false, so a hero begins in Idle and walks only once
        // something sets canWalk.
        ctl->parameters = {{"canWalk", AnimParamType::Bool, 0}};
        // The track finds its target by the name "Body" below the Animator's object, so that child
        // of MakeHero must keep its name. The body rises from 0.40 to 0.46 at 0.15 s and is back
        // at 0.40 at 0.3 s; both ends equal its resting height, so the repeated clip has no jump.
        auto walk =
            kit::Anim("Walk", 0.3f,
                      {kit::Track("Body", AnimProperty::LocalPositionY, {{0, 0.40f}, {0.15f, 0.46f}, {0.3f, 0.40f}})});
        ctl->states = {{"Idle", nullptr, true, 1}, {"Walk", walk, true, 1}};
        // The two conditions are opposites on one flag, so for either value exactly one state is
        // left in peace and the hero cannot flicker between the two.
        ctl->transitions = {{"Idle", "Walk", {{AnimCondition::Op::If, "canWalk", 0}}},
                            {"Walk", "Idle", {{AnimCondition::Op::IfNot, "canWalk", 0}}}};
        ctl->defaultState = "Idle";
        return ctl;
    }();
    return c;
}

// A caption with its icon to its left, the two centred together on the button, in a group of its own;
// one per way a button's tap may pay.
GameObject* IconCaption(Button* button, const std::string& name, kit::IconKind kind, const std::string& text) {
    // The button's own size serves as the area in which icon and text are centred, so the button
    // must have its final size before this call. The cast holds because a button on a canvas has a
    // RectTransform.
    const Vector2 size = static_cast<RectTransform*>(button->transform())->size();
    // Text and icon hang under one object, so a single switch of that object shows or hides the
    // whole caption.
    GameObject* group = kit::Rect(button->transform(), {.name = name, .fill = true});
    Text* label = kit::Label(group->transform(), {.size = size, .text = text});
    kit::IconBeside(group->transform(), label, kind, size);
    return group;
}

// The colours of one hero. Both the model on the course and its large picture in HeroPanel are
// drawn from the same entry, which keeps them matched.
struct HeroLook {
    Color body, band;
};

// The root carries the Animator and stays put while its child "Body" bobs. The body is 0.8 high
// and centred at 0.40, so the feet are at the root's y 0. Band and eye are children of the body:
// they bob with it, and their numbers are fractions of its size.
GameObject* MakeHero(Transform* parent, int index, const HeroLook& look) {
    GameObject* hero = WorldSprite(parent, {.name = "Hero" + std::to_string(index), .sprite = ""});
    hero->AddComponent<Animator>()->setController(HeroController());
    GameObject* body =
        WorldSprite(hero->transform(),
                    {.name = "Body", .pos = {0, 0.40f, 0}, .scale = {0.55f, 0.8f, 1}, .color = look.body, .order = 6});
    // In the body's scale the band is 1.05 * 0.55 = 0.58 wide, a little wider than the body, and
    // sits 0.28 * 0.8 = 0.22 above its centre. The small negative z brings it nearer to the
    // camera, and the orders 6, 7 and 8 stack body, band and eye.
    WorldSprite(
        body->transform(),
        {.name = "Band", .pos = {0, 0.28f, -0.01f}, .scale = {1.05f, 0.12f, 1}, .color = look.band, .order = 7});
    WorldSprite(body->transform(), {.name = "Eye",
                                    .pos = {0.22f, 0.18f, -0.01f},
                                    .scale = {0.16f, 0.1f, 1},
                                    .color = Color::white(),
                                    .sprite = kit::kCircle,
                                    .order = 8});
    return hero;
}

// Handles to the pieces of one stand that BuildTGame3 hands on to GameManager, Movement and the
// stick, so that nothing has to be searched for by name afterwards.
struct StandParts {
    Stand* stand;
    GameObject* mid;
    GameObject* left;
    GameObject* right;
    GameObject* cherryPos;
};

// x is the centre in the course's own space. The block is 10 high around y -10.2, so its top is at
// -5.2. Children use fractions of the block: with width 3 the playerPosition at 0.52 is 1.56 from
// the centre, 0.06 past the edge at 1.5, and it follows when the stand is moved or given another
// width.
StandParts MakeStand(Transform* course, const std::string& name, float x, float width, bool markersOn) {
    GameObject* go = WorldSprite(
        course,
        {.name = name, .pos = {x, -10.2f, 0}, .scale = {width, 10, 1}, .color = kStand, .order = 2, .tag = "Stand"});
    // The unit box takes the block's scale and so covers the sprite. It is solid, not a trigger,
    // and the kinematic body lets scripts move the stand without gravity or pushes acting on it.
    Box(go, {.kinematicBody = true});
    auto* stand = go->AddComponent<Stand>();
    Transform* t = go->transform();
    // The hero's spot is a hair past the right edge, so a stick of no length lands on nothing.
    stand->playerPosition = WorldSprite(t, {.name = "playerPosition", .pos = {0.52f, 0.5f, 0}, .sprite = ""});
    // Each marker is a tenth of the stand wide. On a stand of width 3 the middle one covers 0.15
    // to either side of the centre, and the outer two join it without a gap and reach out to 0.45.
    // In height it is 0.01 * 10 = 0.1, centred on the top edge.
    auto marker = [&](const std::string& mname, float mx, const std::string& tag, Color c) {
        GameObject* m = WorldSprite(t, {.name = mname,
                                        .pos = {mx, 0.5f, -0.01f},
                                        .scale = {0.1f, 0.01f, 1},
                                        .color = c,
                                        .order = 3,
                                        .tag = tag,
                                        .active = markersOn});
        // A trigger, so the marker reports a touch but blocks nothing that passes over the stand's
        // top.
        Box(m, {.trigger = true});
        return m;
    };
    GameObject* mid = marker("MidPoint", 0, "MidPoint", Color(0.92f, 0.16f, 0.16f));
    // Both side markers carry the tag "MidPoint1", so a hit left or right of the centre counts
    // alike, while the tag "MidPoint" belongs to the centre alone.
    GameObject* left = marker("OtherpointL", -0.1f, "MidPoint1", Color(0.98f, 0.62f, 0.20f));
    GameObject* right = marker("OtherpointR", 0.1f, "MidPoint1", Color(0.98f, 0.62f, 0.20f));
    // At the left edge of the stand and 0.01 * 10 = 0.1 above its top. Being a child, the spot
    // moves with the stand.
    GameObject* cherryPos = WorldSprite(t, {.name = "StartCheryPos", .pos = {-0.5f, 0.51f, 0}, .sprite = ""});
    return {stand, mid, left, right, cherryPos};
}

// Gives each sound a source of its own under one object, so that one can start or stop without
// cutting off another. The two pieces of music and the growing sound loop; the other three play
// through once.
shell::AudioController* MakeAudio() {
    GameObject* go = GameObject::Create("AudioController");
    kit::Source(go->transform(), {});
    auto* ac = go->AddComponent<shell::AudioController>();
    Transform* t = go->transform();
    ac->inGamePlaySound =
        kit::Source(t, {.name = "inGamePlaySound", .clip = "stick-bridge/ingame", .volume = 0.6f, .loop = true});
    ac->collectableSound = kit::Source(t, {.name = "collectableSound", .clip = "stick-bridge/collect"});
    ac->menuMusic = kit::Source(t, {.name = "menuMusic", .clip = "stick-bridge/menu", .volume = 0.6f, .loop = true});
    // Looped because the stick may grow for any length of time; the sound goes on until it is
    // stopped.
    ac->lineIncreaseSound = kit::Source(t, {.name = "lineIncreaseSound", .clip = "stick-bridge/grow", .loop = true});
    ac->playerfall = kit::Source(t, {.name = "playerfall", .clip = "stick-bridge/fall"});
    ac->midPointSound = kit::Source(t, {.name = "midPointSound", .clip = "stick-bridge/midpoint"});
    return ac;
}

// Builds the skies, hills, clouds and the left edge; returns the two skies.
std::vector<Ref<GameObject>> MakeBackdrop() {
    // Two skies to choose from; the second waits for a scene binding to pick it.
    GameObject* day = WorldSprite(nullptr, {.name = "Environment0",
                                            .pos = {0, 0, 20},
                                            .scale = {40, 40, 1},
                                            .color = Color(0.55f, 0.80f, 0.95f),
                                            .order = -20});
    // Placed in fractions of the 40-unit sky: 0.08 and 0.16 put the sun 3.2 to the right and 6.4
    // up, and 0.07 makes it 2.8 across. As a child it appears and vanishes with its sky.
    WorldSprite(day->transform(), {.name = "Sun",
                                   .pos = {0.08f, 0.16f, -0.01f},
                                   .scale = {0.07f, 0.07f, 1},
                                   .color = Color(1, 0.93f, 0.55f),
                                   .sprite = kit::kCircle,
                                   .order = -19});
    // Same place, size and order as the day sky, so the two must not be active together. This one
    // starts inactive and the scene opens by day.
    GameObject* dusk = WorldSprite(nullptr, {.name = "Environment1",
                                             .pos = {0, 0, 20},
                                             .scale = {40, 40, 1},
                                             .color = Color(0.96f, 0.62f, 0.45f),
                                             .order = -20,
                                             .active = false});
    WorldSprite(dusk->transform(), {.name = "Sun",
                                    .pos = {-0.05f, 0.05f, -0.01f},
                                    .scale = {0.09f, 0.09f, 1},
                                    .color = Color(1, 0.80f, 0.40f),
                                    .sprite = kit::kCircle,
                                    .order = -19});

    // Parallax hills; a hill past the left edge comes round to the layer's front.
    struct LayerRow {
        // The nearer row is quicker, lower and drawn later (0.35 against 0.15, order -12 against
        // -15); the difference in speed is what gives the view its depth. Both orders lie between
        // the skies at -20 and the clouds at -10.
        const char* name;
        float speed, y, height;
        Color color;
        int order;
    };
    for (const LayerRow& l : {LayerRow{"LayerFar", 0.15f, -4.0f, 7, Color(0.62f, 0.76f, 0.80f), -15},
                              LayerRow{"LayerNear", 0.35f, -5.5f, 5, Color(0.45f, 0.64f, 0.60f), -12}}) {
        GameObject* layer = GameObject::Create(l.name);
        layer->AddComponent<LayerMovement>()->speed = l.speed;
        constexpr int kHills = 24;
        // The span must equal the number of hills times their spacing, 24 * 7.5 = 180. The first
        // hill starts at -10 and the last at 162.5; moved on by 180 the first lands at 170, again
        // 7.5 behind the last. Change the spacing here and in the hills' x together.
        layer->AddComponent<LayerLoop>()->span = kHills * 7.5f;
        for (int i = 0; i < kHills; ++i) {
            // Varies the hills without random numbers, so the scene is the same on each build: i
            // from 0 to 4 gives widths 6, 8, 10, 7 and 9, then the row repeats. The height runs
            // through a cycle of three on its own.
            const float w = 6 + static_cast<float>((i * 7) % 5);
            WorldSprite(layer->transform(), {.name = "Hill" + std::to_string(i),
                                             .pos = {-10 + static_cast<float>(i) * 7.5f, l.y, 10},
                                             .scale = {w, l.height + static_cast<float>(i % 3), 1},
                                             .color = l.color,
                                             .sprite = "stick-bridge/hill",
                                             .order = l.order});
        }
    }
    // Clouds that drift left and come round again.
    for (int i = 0; i < 4; ++i) {
        // The four clouds start 9 apart, at x -4, 5, 14 and 23, and alternate between the heights
        // 4.5 and 6.7, so they neither bunch up nor form a straight line.
        GameObject* cloud = WorldSprite(nullptr, {.name = "Cloud" + std::to_string(i),
                                                  .pos = {-4 + static_cast<float>(i) * 9.0f, 4.5f + (i % 2) * 2.2f, 5},
                                                  .scale = {2.6f, 0.9f, 1},
                                                  .color = Color(1, 1, 1, 0.9f),
                                                  .sprite = kit::kRounded,
                                                  .order = -10});
        // The cloud brings the body for its meeting with LeftSide, which has a trigger but no body
        // of its own.
        Box(cloud, {.trigger = true, .kinematicBody = true});
        cloud->AddComponent<BackMovement>();
    }
    // The left edge of the view: stands and clouds that pass it are recycled. It reaches from the
    // stands' depth (z 0) back past the clouds' (z 5).
    GameObject* left =
        WorldSprite(nullptr, {.name = "LeftSide", .pos = {-8.5f, -5, 0}, .sprite = "", .tag = "LeftSide"});
    // The box reaches from z -2 to 8, from y -20 to 10 and from x -9 to -8. That takes in the
    // stands around y -10.2 and both cloud heights; a cloud placed above 10 or deeper than 8 would
    // miss it.
    Box(left, {.size = {1, 30, 10}, .center = {0, 0, 3}, .trigger = true});
    // Day first, dusk second: the position in this list is the index by which GameManager's
    // environments are told apart.
    return {day, dusk};
}

}  // namespace

// Builds the whole scene in one pass: camera and managers, backdrop, course, then the panels.
// Objects made early are kept in locals because later ones are wired to them, above all movement,
// which the stands, the canvas and the home panel refer to. The sprites, clips and the cherry
// template are used by name, so they must be registered before this runs.
void BuildTGame3() {
    // A size of 12.5 is half the height of the view, so it shows y from -12.5 to 12.5: the stands'
    // tops at -5.2 are in view and their lower ends at -15.2 are not. The background repeats the
    // day sky's colour.
    Camera* cam = kit::Camera({.background = Color(0.55f, 0.80f, 0.95f), .size = 12.5f, .position = {1.5f, 0, -10}});
    auto* service = cam->gameObject()->AddComponent<shell::Service>();
    (void)service;
    MakeAudio();

    GameObject* managerRoot = GameObject::Create("Manager");
    managerRoot->AddComponent<DataManager>();
    managerRoot->AddComponent<MyLanguageManager>();
    managerRoot->AddComponent<DelegateManager>();
    managerRoot->AddComponent<SoundManager1>();
    // On a child of its own below the other managers. The pointer is kept because its fields can
    // be filled only after the course exists.
    auto* gm = GameObject::Create("GameManager", managerRoot->transform())->AddComponent<GameManager>();

    const std::vector<Ref<GameObject>> skies = MakeBackdrop();

    // The course: everything that slides after a crossing. It waits off centre until play starts.
    GameObject* course = GameObject::Create("Course");
    // Positions below are given in the course's space, so for now the world adds 4: the hero at
    // -3.5 stands at 0.5, and the stand ahead at 7.8 is at 11.8. Sliding the course moves stands,
    // hero and stick together.
    course->transform()->setPosition(Vector3(4.0f, 0, 0));
    auto* movement = course->AddComponent<Movement>();
    Transform* c = course->transform();

    // The first gap is the tutorial's, so that its first self-grown stick lands too.
    StandParts one = MakeStand(c, "Pillar1", 7.8f, 3, true);    // the stand ahead
    // The hero's stand reaches from -5.7 to -2.7 and the next begins at 6.3, a gap of 9. The
    // stick's foot is at -2.64, so it needs 8.94 to touch the next stand, or 8.94 / 0.85 = 10.5
    // units of scale. 12 units give 10.2 and end at 7.56, on the left side marker. The markers
    // here are off, as the hero already stands on this one.
    StandParts two = MakeStand(c, "Pillar2", -4.2f, 3, false);  // the stand under the hero

    GameObject* player =
        WorldSprite(c, {.name = "Player", .pos = {-3.5f, Movement::kUprightY, 0}, .sprite = "", .tag = "Player"});
    // Covers the hero from the feet at y 0 up to 0.8, the same width and height as the drawn body.
    // The body is kinematic because scripts place the hero.
    BoxCollider* playerCollider =
        Box(player, {.size = {0.55f, 0.8f, 0.6f}, .center = {0, 0.4f, 0}, .kinematicBody = true});
    // The place in this list is the hero's number. The models, the prices and the pictures of
    // HeroPanel follow the same order, and both loops over it count to 3, so a new hero needs an
    // entry in each of them.
    const HeroLook looks[] = {{Color(0.10f, 0.10f, 0.12f), Color(0.90f, 0.16f, 0.16f)},
                              {Color(0.18f, 0.36f, 0.78f), Color(1, 0.85f, 0.25f)},
                              {Color(0.20f, 0.62f, 0.32f), Color(0.98f, 0.98f, 0.98f)}};
    std::vector<Ref<GameObject>> heroes;
    // The models share one spot under the player and have no colliders, so the choice of hero
    // changes only the looks and not the play.
    for (int i = 0; i < 3; ++i) heroes.emplace_back(MakeHero(player->transform(), i, looks[i]));
    // The body trigger sits high on the hero: upright it clears the stand tops, flipped it meets a
    // stand's side.
    GameObject* body = WorldSprite(player->transform(), {.name = "BodyTrigger", .sprite = ""});
    // Spans 0.2 to 0.8 above the player's pivot. Flipped, the same box hangs 0.2 to 0.8 below it.
    // It is also narrower than the player's own collider, 0.4 against 0.55.
    Box(body, {.size = {0.4f, 0.6f, 0.6f}, .center = {0, 0.5f, 0}, .trigger = true});
    body->AddComponent<PlayerMovement>();
    // The hero is out of the rays' way: the base test looks through him for the stand below.
    constexpr int kIgnoreRaycast = 2;
    // Both objects that carry a collider of the hero are set, each by its own call. A further
    // collider added under the player would need the same layer.
    player->setLayer(kIgnoreRaycast);
    body->setLayer(kIgnoreRaycast);

    // playerPosition gives a place in the world, while the stick is placed inside the course. The
    // course is neither turned nor scaled, so subtracting its position is enough: 1.36 - 4 = -2.64
    // in x, with y at the stand's top, -5.2.
    Vector3 foot = two.stand->playerPosition->transform()->position();
    // The y scale of 0 means no length yet. The half turn makes the stick's own -y point up, so a
    // growing scale raises it from its foot; turning on to 90 degrees lays it down to the right
    // about that same foot.
    GameObject* stick = WorldSprite(
        c, {.name = "Stick", .pos = foot - c->position(), .scale = {1, 0, 1}, .euler = {0, 0, 180}, .sprite = ""});
    // One unit of the stick's y scale is kStickUnit world units long.
    WorldSprite(stick->transform(), {.name = "StickModel",
                                     .pos = {-0.175f, -0.5f * kStickUnit, 0},
                                     .scale = {0.35f, kStickUnit, 1},
                                     .color = Color(0.30f, 0.18f, 0.10f),
                                     .order = 5});
    // Sits at the far end of one unit of length, so the stick's scale carries it along: at scale
    // 12 it is 10.2 from the foot. With the stick lying to the right, the 0.2 in x becomes a
    // height of 0.2 above the stick's upper face. Its own half turn cancels that of the standing
    // stick.
    GameObject* tip = WorldSprite(
        stick->transform(), {.name = "StickEnd", .pos = {0.2f, -kStickUnit, 0}, .euler = {0, 0, 180}, .sprite = ""});

    // From here on the parts of the course are handed to Movement, which finds none of them by
    // itself in this code. A part left out here would stay unset.
    movement->player = player;
    movement->playerCollider = playerCollider;
    movement->scalingSpeed = 8;
    movement->playerMovementSpeed = 5;
    movement->stickEndPosition = tip;
    movement->stick = stick;
    // The same spot from which the stick's first position was taken, so a reset to it agrees with
    // how the scene starts.
    movement->stickResetTransform = two.stand->playerPosition;
    // Equal to the scale the stick is built with: normal thickness and no length.
    movement->targetScale = Vector3(1, 0, 1);

    // Must equal the x given to Pillar1 above, in the course's space and not the world's.
    gm->lastStandXPosition = 7.8f;
    // The order matters: the stand ahead comes first and the one under the hero second, in step
    // with the fields for pillar one and pillar two below.
    gm->pillars = {one.stand->gameObject(), two.stand->gameObject()};
    gm->environments = skies;
    // Fetched by name, so RegisterTemplates has to run before the scene is built.
    gm->cherry = Templates::Get("stick-bridge/Cherry");
    gm->pilar1StartCheryPos = one.cherryPos;
    gm->pilar2StartCheryPos = two.cherryPos;
    gm->pilarOneMidpoint = one.mid;
    gm->pilarOneOtherpointL = one.left;
    gm->pilarOneOtherpointR = one.right;
    gm->pilarTwoMidPoint = two.mid;
    gm->pilarTwoOtherpointL = two.left;
    gm->pilarTwoOtherpointR = two.right;
    // Both stands get the same Movement, as they are used in turn and either may be the one ahead.
    for (Stand* s : {one.stand, two.stand}) s->parentObject = movement;

    // ---- panels ----
    GameObject* canvas = kit::Canvas(nullptr, {.name = "Canvas"});
    Transform* cv = canvas->transform();
    // Sits on the canvas itself, which stays active while the panels below it are switched. Its
    // panel fields are filled at the very end, when the panels exist.
    auto* ui = canvas->AddComponent<UIManager1>();
    ui->parentObject = movement;

    // Home.
    GameObject* home = kit::Rect(cv, {.name = "HomePanel", .fill = true});
    // The one panel built active; the other six start hidden, so the game opens on it.
    auto* homeView = home->AddComponent<HomePanelView>();
    Transform* h = home->transform();
    kit::Label(h, {.name = "Title",
                   .anchor = kTop,
                   .pos = {0, -170},
                   .size = {640, 120},
                   .text = "搭桥英雄",
                   .fontSize = 84,
                   .color = kit::colors::darkText});
    // The tap is bound by method name. The text must match the name the view knows exactly, since
    // the C++ compiler cannot check a string; renaming the method means changing it here too.
    kit::Button(h, {.name = "OnPlay",
                    .pos = {0, 330},
                    .size = {360, 120},
                    .label = "开始",
                    .color = kit::colors::accept,
                    .onClick = On(homeView, "OnPlay")});
    // The rows are laid out by hand around the centre. Two buttons 300 wide at -160 and 160 leave
    // 20 between them, and three of 200 at -220, 0 and 220 below leave 20 as well, so a wider
    // button needs new positions.
    kit::Button(h, {.name = "OnTutorial",
                    .pos = {-160, 190},
                    .size = {300, 96},
                    .label = "教程",
                    .onClick = On(homeView, "OnTutorial")});
    kit::Button(h, {.name = "OnRestart",
                    .pos = {160, 190},
                    .size = {300, 96},
                    .label = "重新开始",
                    .onClick = On(homeView, "OnRestart")});
    Button* heroBtn = kit::Button(h, {.name = "OnSelectHero",
                                      .pos = {-220, 60},
                                      .size = {200, 96},
                                      .label = "Hero",
                                      .onClick = On(homeView, "OnSelectHero")});
    Button* shopBtn = kit::Button(h, {.name = "OnInAppPurchase",
                                      .pos = {0, 60},
                                      .size = {200, 96},
                                      .label = "Shop",
                                      .color = kit::colors::gold,
                                      .onClick = On(homeView, "OnInAppPurchase")});
    // The default caption colour is replaced, since this button has a gold face; the shop's packs
    // get the same dark text.
    shopBtn->transform()->Find("Text")->gameObject()->GetComponent<Text>()->color = kit::colors::darkText;
    kit::Button(h, {.name = "OnLanguage",
                    .pos = {220, 60},
                    .size = {200, 96},
                    .label = "语言 / Aa",
                    .onClick = On(homeView, "OnLanguage")});
    // The relive button names how the tap pays: a video with the video switch on, else 200 coins.
    Button* reliveBtn = kit::Button(h, {.name = "OnRelive",
                                        .pos = {-110, -60},
                                        .size = {420, 96},
                                        .label = "",
                                        .color = kit::colors::warn,
                                        .onClick = On(homeView, "OnRelive")});
    auto* offer = reliveBtn->gameObject()->AddComponent<ReliveOffer>();
    // Both captions fill the same button and are built active, so ReliveOffer has to leave just
    // one of them showing. The button's own label is empty to make room for them.
    offer->byVideo = IconCaption(reliveBtn, "ByVideo", kit::IconKind::Video, "看视频复活");
    // The 200 is only text here; changing it does not change what a tap costs.
    offer->byCoins = IconCaption(reliveBtn, "ByCoins", kit::IconKind::Coin, "200 金币复活");
    Button* soundBtn = kit::Button(h, {.name = "sound",
                                       .pos = {220, -60},
                                       .size = {96, 96},
                                       .label = "",
                                       .sprite = "stick-bridge/Sound",
                                       .onClick = On(homeView, "OnSound")});
    // An image's colour multiplies its sprite, so white shows the sound icon in its own colours
    // instead of the button's usual tint.
    soundBtn->GetComponent<Image>()->color = Color::white();
    // The button ends at y -108 and this caption begins at -110, right below it. It is a sibling,
    // not the button's label, so a change of the button's image leaves it alone.
    kit::Label(h, {.name = "SoundCaption",
                   .pos = {220, -130},
                   .size = {200, 40},
                   .text = "声音",
                   .fontSize = 28,
                   .color = kit::colors::darkText});
    // Anchored to the top left corner: half of 160 from x 100 leaves a margin of 20 at the side,
    // and half of 80 from -70 leaves 30 at the top.
    kit::Button(h, {.name = "OnBack",
                    .anchor = {0, 1},
                    .pos = {100, -70},
                    .size = {160, 80},
                    .label = "返回",
                    .color = kDark,
                    .onClick = On(homeView, "OnBack")});
    homeView->parentObject = movement;
    homeView->sound = soundBtn->GetComponent<Image>();
    // The captions of these two buttons are handed over so the view can change their text; "Hero"
    // and "Shop" are what they show until then.
    homeView->hero = LabelOf(heroBtn);
    homeView->shop = LabelOf(shopBtn);

    // In game.
    GameObject* inGame = kit::Rect(cv, {.name = "InGamePanel", .fill = true, .active = false});
    auto* inGameView = inGame->AddComponent<InGameView>();
    Transform* g = inGame->transform();
    GameObject* scoreParent =
        kit::Rect(g, {.name = "ScoreParent", .anchor = kTop, .pos = {0, -150}, .size = {260, 140}});
    // Not a raycast target, so a press on the plate is not caught by it. During play a press
    // anywhere may be meant for the stick.
    kit::Image(scoreParent->transform(), {.name = "Back",
                                          .fill = true,
                                          .color = Color(0, 0, 0, 0.35f),
                                          .sprite = kit::kRounded,
                                          .raycastTarget = false});
    Text* scoreLabel =
        kit::Label(scoreParent->transform(), {.name = "score", .fill = true, .text = "0", .fontSize = 96});
    // Wide enough for any stored count; ten digits and a sign shrink on their plates.
    GameObject* appleParent =
        kit::Rect(g, {.name = "AppleParent", .anchor = {1, 1}, .pos = {-150, -60}, .size = {260, 70}});
    // A light plate under the count: a long stick swings down behind this corner.
    kit::Image(appleParent->transform(), {.name = "Back",
                                          .fill = true,
                                          .color = Color(1, 1, 1, 0.75f),
                                          .sprite = kit::kRounded,
                                          .raycastTarget = false});
    // The plate is 260 wide, from -130 to 130. The icon takes -123 to -73 and the count -65 to
    // 125, so they do not touch, and a count aligned to the left grows away from the icon.
    kit::Image(appleParent->transform(), {.name = "AppleIcon",
                                          .pos = {-98, 0},
                                          .size = {50, 50},
                                          .sprite = "stick-bridge/apple",
                                          .raycastTarget = false});
    Text* appleLabel = kit::Label(appleParent->transform(), {.name = "apple",
                                                             .pos = {30, 0},
                                                             .size = {190, 60},
                                                             .text = "0",
                                                             .fontSize = 40,
                                                             .color = kit::colors::darkText,
                                                             .align = TextAnchor::MiddleLeft});
    for (Text* number : {scoreLabel, appleLabel}) {
        // Lets a long number shrink to fit its box, but not below size 20, where it would be hard
        // to read.
        number->resizeTextForBestFit = true;
        number->resizeTextMinSize = 20;
    }
    // Makes one hit message: a hidden label and a tween that lifts it by 150 in 0.6 s, fast at
    // first and slower towards the end. The label is placed at the tween's start, so it does not
    // jump when shown. The three messages share one path, so showing two at once would draw them
    // over each other.
    auto popup = [&](const std::string& name, const std::string& text, Color color) {
        Text* t = kit::Label(g, {.name = name,
                                 .pos = {0, 150},
                                 .size = {500, 110},
                                 .text = text,
                                 .fontSize = 72,
                                 .color = color,
                                 .active = false});
        auto* tw = t->gameObject()->AddComponent<TweenPosition>();
        tw->from = Vector3(0, 150, 0);
        // At the top of its way the 110-high label reaches 355, just under the hand, whose lower
        // edge is at 360. Raising this or moving the hand down makes them collide.
        tw->to = Vector3(0, 300, 0);
        tw->duration = 0.6f;
        tw->ease = Ease::OutQuad;
        // When the tween ends it calls the view by method name. All three popups end in the same
        // ResetAnimation, so the view need not know which one has finished.
        tw->onFinishedTarget = inGameView;
        tw->onFinishedMethod = "ResetAnimation";
        return tw;
    };
    // Deep shades: the popups rise over the pale sky and its clouds.
    inGameView->good = popup("good", "Good", Color(0.05f, 0.25f, 0.60f));
    inGameView->great = popup("great", "Great!", Color(0.50f, 0.24f, 0.0f));
    inGameView->perfect = popup("perfect", "Perfect!!", Color(0.62f, 0.05f, 0.10f));
    // The hand and its hint stand high above the stands: the tutorial's stick grows up to about ten
    // world units and tips over to the right, sweeping a quarter circle that must not reach the hint;
    // the hit popups rise below them.
    Image* hand = kit::Image(g, {.name = "touch",
                                 .pos = {0, 430},
                                 .size = {110, 140},
                                 .sprite = "stick-bridge/hand_up",
                                 .raycastTarget = false,
                                 .active = false});
    // A child of the hand, so the hint appears and vanishes with it and its position counts from
    // the hand's centre, which puts it at 530 on the panel.
    kit::Label(hand->transform(), {.name = "Hint",
                                   .pos = {0, 100},
                                   .size = {560, 60},
                                   .text = "按住加长，点击翻转",
                                   .fontSize = 34,
                                   .color = kit::colors::darkText});
    // Starts hidden inside a panel that is hidden too, so opening the panel alone does not show
    // it. The view gets the object below to switch it on.
    Button* homeButton = kit::Button(g, {.name = "homeButton",
                                         .anchor = {0, 1},
                                         .pos = {100, -70},
                                         .size = {160, 80},
                                         .label = "主页",
                                         .color = kDark,
                                         .onClick = On(inGameView, "OnBack"),
                                         .active = false});
    inGameView->score = scoreLabel;
    inGameView->apple = appleLabel;
    inGameView->touch = hand;
    // First the raised hand, then the pressing one. The first is also the picture the image is
    // built with, so the order must stay.
    inGameView->handPosition = {"stick-bridge/hand_up", "stick-bridge/hand_down"};
    inGameView->homeButton = homeButton->gameObject();

    // Relive (shown only through Movement::Relive).
    GameObject* relive = kit::Rect(cv, {.name = "RelivePanel", .fill = true, .active = false});
    kit::Image(relive->transform(), {.name = "Back", .fill = true, .color = kPanel, .sprite = ""});
    auto* relivePanel = relive->AddComponent<RelivePanel>();
    kit::Label(relive->transform(),
               {.name = "Title", .pos = {0, 300}, .size = {600, 100}, .text = "复活?", .fontSize = 72});
    // The method names match those of the game over panel, but the target differs: this button
    // calls relivePanel, the other one overPanel.
    Button* reliveVideo = kit::Button(relive->transform(), {.name = "Video",
                                                            .pos = {0, 80},
                                                            .size = {400, 110},
                                                            .label = "看视频 +500金币",
                                                            .fontSize = 36,
                                                            .color = kit::colors::accept,
                                                            .onClick = On(relivePanel, "OnClickVideo")});
    Button* reliveCm = kit::Button(
        relive->transform(),
        {.name = "Cm", .pos = {0, -60}, .size = {400, 110}, .label = "好评", .onClick = On(relivePanel, "OnClickCm")});
    kit::Button(relive->transform(), {.name = "OnBack",
                                      .pos = {0, -220},
                                      .size = {300, 100},
                                      .label = "返回",
                                      .color = kDark,
                                      .onClick = On(relivePanel, "OnBack")});
    kit::IconOnButton(reliveVideo, kit::IconKind::Video);
    kit::IconOnButton(reliveCm, kit::IconKind::Star);
    // The whole button objects are handed over, not just their components, so that hiding an offer
    // takes its caption and icon away too.
    relivePanel->Video = reliveVideo->gameObject();
    relivePanel->Cm = reliveCm->gameObject();

    // Game over.
    GameObject* over = kit::Rect(cv, {.name = "GameOverPanel", .fill = true, .active = false});
    kit::Image(over->transform(), {.name = "Back", .fill = true, .color = kPanel, .sprite = ""});
    auto* overPanel = over->AddComponent<GameOverPanel>();
    Transform* o = over->transform();
    Text* overTitle = kit::Label(o, {.name = "GameOver",
                                     .anchor = kTop,
                                     .pos = {0, -200},
                                     .size = {640, 110},
                                     .text = "Game Over",
                                     .fontSize = 80});
    // Titles and numbers stand in two columns 300 wide around -160 and 160, leaving 20 free in the
    // middle, and each number is centred below its title.
    Text* scoreTitle =
        kit::Label(o, {.name = "ScoreTittle", .pos = {-160, 300}, .size = {300, 60}, .text = "Score", .fontSize = 40});
    Text* overScore = kit::Label(o, {.name = "score",
                                     .pos = {-160, 200},
                                     .size = {300, 130},
                                     .text = "0",
                                     .fontSize = 100,
                                     .color = kit::colors::gold});
    Text* bestTitle =
        kit::Label(o, {.name = "BestTittle", .pos = {160, 300}, .size = {300, 60}, .text = "Best", .fontSize = 40});
    Text* best =
        kit::Label(o, {.name = "highScore", .pos = {160, 200}, .size = {300, 130}, .text = "0", .fontSize = 100});
    // Side by side, so a ten-digit best or score shrinks in its half instead of running into the other.
    for (Text* number : {overScore, best}) {
        // The limits apply to each number alone, so a long best score shrinks while a short score
        // beside it keeps its size.
        number->resizeTextForBestFit = true;
        number->resizeTextMinSize = 24;
    }
    // Share and back stand right under the scores; the video and rating offers, which the host's
    // switches may hide, share the bottom row, so whatever they hide leaves no hole between buttons.
    kit::Button(o, {.name = "ShareAndroid",
                    .pos = {0, 30},
                    .size = {440, 110},
                    .label = "分享截图",
                    .color = Color(0.55f, 0.35f, 0.75f),
                    .onClick = On(overPanel, "ShareAndroid")});
    kit::Button(o, {.name = "OnBack",
                    .pos = {0, -120},
                    .size = {320, 110},
                    .label = "返回",
                    .color = kDark,
                    .onClick = On(overPanel, "OnBack")});
    // With both offers shown the row runs from -320 to 320: this one from -320 to 60, the rating
    // from 100 to 320, with 40 between. The widths differ, so the two centres are not mirror
    // images.
    Button* video = kit::Button(o, {.name = "Video",
                                    .pos = {-130, -300},
                                    .size = {380, 110},
                                    .label = "看视频 +500金币",
                                    .fontSize = 36,
                                    .color = kit::colors::accept,
                                    .onClick = On(overPanel, "OnClickVideo")});
    Button* cm = kit::Button(
        o,
        {.name = "Cm", .pos = {210, -300}, .size = {220, 110}, .label = "好评", .onClick = On(overPanel, "OnClickCm")});
    auto* offers = over->AddComponent<ButtonRow>();
    // Listed from left to right, as the buttons are placed. Both casts hold because the buttons
    // are canvas objects with a RectTransform.
    offers->items = {static_cast<RectTransform*>(video->transform()), static_cast<RectTransform*>(cm->transform())};
    overPanel->score = overScore;
    overPanel->highScore = best;
    overPanel->ScoreTittle = scoreTitle;
    overPanel->BestTittle = bestTitle;
    overPanel->GameOver = overTitle;
    kit::IconOnButton(video, kit::IconKind::Video);
    kit::IconOnButton(cm, kit::IconKind::Star);
    overPanel->Cm = cm->gameObject();
    overPanel->Video = video->gameObject();

    // Heroes: the panel covers the course and shows the shown hero large, above its lock and price.
    GameObject* heroPanel = kit::Rect(cv, {.name = "HeroPanel", .fill = true, .active = false});
    // Kept on the panel's root and used throughout the block below: the arrows, the buy button and
    // the way back all call this one view.
    auto* heroView = heroPanel->AddComponent<HeroSelectionView>();
    Transform* hp = heroPanel->transform();
    // Opaque and in the colour of the day sky, so neither the course nor the hero standing there
    // shows behind the large picture.
    kit::Image(hp, {.name = "Backdrop", .fill = true, .color = Color(0.55f, 0.80f, 0.95f), .sprite = ""});
    kit::Image(hp, {.name = "Bar",
                    .anchor = kTop,
                    .pos = {0, -110},
                    .size = {720, 120},
                    .color = kPanel,
                    .sprite = "",
                    .raycastTarget = false});
    // The title, the icon and the count all use the bar's own anchor and height, so they stay on
    // the bar. Moving it means moving all four.
    Text* heroTitle = kit::Label(
        hp, {.name = "Title", .anchor = kTop, .pos = {-170, -110}, .size = {320, 80}, .text = "Hero", .fontSize = 52});
    kit::Image(hp, {.name = "AppleIcon",
                    .anchor = kTop,
                    .pos = {110, -110},
                    .size = {50, 50},
                    .sprite = "stick-bridge/apple",
                    .raycastTarget = false});
    Text* heroApples = kit::Label(hp, {.name = "appleLabel",
                                       .anchor = kTop,
                                       .pos = {240, -110},
                                       .size = {200, 60},
                                       .text = "0",
                                       .fontSize = 44,
                                       .align = TextAnchor::MiddleLeft});
    heroApples->resizeTextForBestFit = true;
    heroApples->resizeTextMinSize = 20;
    // The shown hero, drawn as its model is (body, band, eye) at about six times the course's size,
    // on a piece of stand.
    kit::Image(hp, {.name = "HeroStand",
                    .pos = {0, 120},
                    .size = {260, 70},
                    .color = kStand,
                    .sprite = "",
                    .raycastTarget = false});
    // Sits beside the view on the same panel and reads from it through the pointer set next. It
    // has its own list of pictures, so the models on the course need not be moved or scaled for
    // the panel.
    auto* preview = heroPanel->AddComponent<HeroPreview>();
    preview->view = heroView;
    preview->title = heroTitle;
    // Under the stand: the shown hero is the one in use (a locked hero shows its lock instead).
    Image* inUse = kit::Image(hp, {.name = "InUse",
                                   .pos = {0, 40},
                                   .size = {200, 60},
                                   .color = Color(0.12f, 0.45f, 0.24f),  // deep enough for white text
                                   .sprite = kit::kRounded,
                                   .raycastTarget = false});
    kit::Label(inUse->transform(), {.name = "Text", .fill = true, .text = "使用中", .fontSize = 34});
    // The badge covers y 10 to 70, between the lower edge of the stand piece at 85 and the top of
    // the lock box at 0, so it touches neither.
    preview->inUse = inUse->gameObject();
    for (int i = 0; i < 3; ++i) {
        // The body of the model at 300 canvas units per world unit: 0.55 * 300 = 165 and 0.8 * 300
        // = 240. Keep this ratio, or the picture no longer has the hero's shape.
        constexpr float kW = 165, kH = 240;
        // The stand piece is centred at 120 and 70 high, so its top is at 155. Adding half the
        // picture's height gives 275 and sets the feet exactly on it. The pictures share this
        // place and all start hidden.
        GameObject* pic = kit::Rect(
            hp,
            {.name = "HeroPicture" + std::to_string(i), .pos = {0, 155 + kH / 2}, .size = {kW, kH}, .active = false});
        Transform* t = pic->transform();
        kit::Image(t, {.name = "Body", .fill = true, .color = looks[i].body, .sprite = "", .raycastTarget = false});
        // The fractions are those of MakeHero, but a canvas child does not inherit its parent's
        // size as a scale, so they are multiplied out: the band sits 67.2 above the centre and is
        // 173.25 wide. A change to the model has to be repeated here.
        kit::Image(t, {.name = "Band",
                       .pos = {0, 0.28f * kH},
                       .size = {1.05f * kW, 0.12f * kH},
                       .color = looks[i].band,
                       .sprite = "",
                       .raycastTarget = false});
        kit::Image(t, {.name = "Eye",
                       .pos = {0.22f * kW, 0.18f * kH},
                       .size = {0.16f * kW, 0.1f * kH},
                       .color = Color::white(),
                       .sprite = kit::kCircle,
                       .raycastTarget = false});
        // Added in the order of looks, so the index of a picture is the number of its hero.
        preview->pictures.emplace_back(pic);
    }
    // The arrows are centred at 275, level with the middle of the picture. Their inner edges at
    // -205 and 205 stay clear of the band, which reaches out to about 87.
    Button* leftArrow = kit::Button(hp, {.name = "leftArrow",
                                         .pos = {-260, 275},
                                         .size = {110, 110},
                                         .label = "<",
                                         .fontSize = 60,
                                         .onClick = On(heroView, "OnLeftArrow")});
    Button* rightArrow = kit::Button(hp, {.name = "rightArrow",
                                          .pos = {260, 275},
                                          .size = {110, 110},
                                          .label = ">",
                                          .fontSize = 60,
                                          .onClick = On(heroView, "OnRightArrow")});
    // Groups everything that belongs to a locked hero, price and buy button included, so that one
    // switch hides it all. Positions inside count from the centre of the box.
    GameObject* lock = kit::Rect(hp, {.name = "lockParent", .pos = {0, -150}, .size = {520, 300}});
    kit::Image(lock->transform(), {.name = "Back", .fill = true, .color = kPanel, .sprite = kit::kRounded});
    kit::Label(lock->transform(),
               {.name = "Locked", .pos = {0, 95}, .size = {480, 60}, .text = "未解锁", .fontSize = 44});
    kit::Image(lock->transform(), {.name = "PriceIcon",
                                   .pos = {-80, 15},
                                   .size = {44, 44},
                                   .sprite = "stick-bridge/apple",
                                   .raycastTarget = false});
    Text* price = kit::Label(lock->transform(), {.name = "playerPriceLabel",
                                                 .pos = {55, 15},
                                                 .size = {200, 60},
                                                 .text = "100",
                                                 .fontSize = 44,
                                                 .color = kit::colors::gold,
                                                 .align = TextAnchor::MiddleLeft});
    // The call goes by the exact spelling of the string, so OnBuyPlyer must stay as it is unless
    // the view's method is renamed with it.
    Button* buyBtn = kit::Button(lock->transform(), {.name = "OnBuyPlyer",
                                                     .pos = {0, -85},
                                                     .size = {260, 96},
                                                     .label = "Buy",
                                                     .color = kit::colors::accept,
                                                     .onClick = On(heroView, "OnBuyPlyer")});
    kit::Button(hp, {.name = "OnBack",
                     .anchor = {0.5f, 0},
                     .pos = {0, 120},
                     .size = {320, 110},
                     .label = "返回",
                     .color = kDark,
                     .onClick = On(heroView, "OnBack")});
    heroView->players = heroes;
    heroView->leftArrow = leftArrow->gameObject();
    heroView->rightArrow = rightArrow->gameObject();
    // One price per hero, in the same order as players. The first costs 0; a list shorter than
    // players would leave a hero without a price.
    heroView->playerPrice = {0, 100, 300};
    heroView->lockParent = lock;
    heroView->playerPriceLabel = price;
    heroView->buy = LabelOf(buyBtn);
    heroView->appleLabel = heroApples;

    // Apple packs.
    GameObject* shopPanelGo = kit::Rect(cv, {.name = "ShopPanel", .fill = true, .active = false});
    kit::Image(shopPanelGo->transform(), {.name = "Back", .fill = true, .color = kPanel, .sprite = ""});
    auto* shop = shopPanelGo->AddComponent<ShopPanel>();
    Text* shopTitle = kit::Label(
        shopPanelGo->transform(),
        {.name = "ShopTittle", .anchor = kTop, .pos = {0, -180}, .size = {600, 100}, .text = "Shop", .fontSize = 72});
    // The amounts go into the captions only. What a tap grants is not set here, so a changed
    // number must be changed there too.
    const int packs[] = {500, 1100, 3000, 5000};
    // Pointers to the panel's four separate fields, so the loop can fill them by index. They point
    // into shop and are used only within this function.
    Ref<GameObject>* items[] = {&shop->Item1, &shop->Item2, &shop->Item3, &shop->Item4};
    for (int i = 0; i < 4; ++i) {
        // The name counts from 1 and also forms the name of the method: for i = 0 it is "Item1"
        // and the tap calls "OnItem1Click". Each pack needs its own method because the call
        // carries no argument.
        const std::string name = "Item" + std::to_string(i + 1);
        Button* b = kit::Button(shopPanelGo->transform(), {.name = name,
                                                           .pos = {0, 260 - 150.0f * static_cast<float>(i)},
                                                           .size = {460, 120},
                                                           .label = "+" + std::to_string(packs[i]) + " 苹果",
                                                           .color = kit::colors::gold,
                                                           .onClick = On(shop, "On" + name + "Click")});
        // The label is used without a test, so each pack must be built with a caption, as it is
        // here.
        LabelOf(b)->color = kit::colors::darkText;
        b->gameObject()->AddComponent<Item>();
        *items[i] = b->gameObject();
    }
    kit::Button(shopPanelGo->transform(), {.name = "OnBack",
                                           .pos = {0, -400},
                                           .size = {320, 110},
                                           .label = "返回",
                                           .color = kDark,
                                           .onClick = On(shop, "OnBack")});
    shop->ShopTittle = shopTitle;

    // Languages.
    GameObject* lang = kit::Rect(cv, {.name = "LanguagePanel", .fill = true, .active = false});
    kit::Image(lang->transform(), {.name = "Back", .fill = true, .color = kPanel, .sprite = ""});
    auto* langView = lang->AddComponent<LanguageViewPanel>();
    kit::Label(lang->transform(), {.name = "Title",
                                   .anchor = kTop,
                                   .pos = {0, -130},
                                   .size = {600, 90},
                                   .text = "语言 / Language",
                                   .fontSize = 56});
    // Pairs a language's code with the caption on its button.
    struct LangRow {
        DataManager::Language code;
        const char* label;
    };
    // Each name is written in its own language and script, so players can find theirs whatever
    // language is set now. The texts are not ASCII, so the file must stay in UTF-8.
    const LangRow langs[] = {{DataManager::Language::en, "English"},   {DataManager::Language::ko, "한국어"},
                             {DataManager::Language::tr, "Türkçe"},    {DataManager::Language::ru, "Русский"},
                             {DataManager::Language::de, "Deutsch"},   {DataManager::Language::es, "Español"},
                             {DataManager::Language::ar, "العربية"},   {DataManager::Language::fr, "Français"},
                             {DataManager::Language::pt, "Português"}, {DataManager::Language::th, "ไทย"},
                             {DataManager::Language::hi, "हिन्दी"}};
    // The count is written out and must follow the list above when a language is added or removed.
    for (int i = 0; i < 11; ++i) {
        const float x = i % 2 == 0 ? -160.0f : 160.0f;
        // Whole-number division puts two entries in a row: i = 4 and i = 5 both give row 2 and y
        // 150. The last, i = 10, stands alone on the left at -210, still well above the back
        // button, whose top is at -365.
        const float y = 390 - 120.0f * static_cast<float>(i / 2);
        GameObject* holder =
            kit::Rect(lang->transform(), {.name = std::string("Item_") + DataManager::LanguageName(langs[i].code),
                                          .pos = {x, y},
                                          .size = {290, 100}});
        // The button's call has no argument, so the language must come from the component it
        // calls. That is why each entry has its own ItemLanguage and does not call the panel
        // directly.
        auto* item = holder->AddComponent<ItemLanguage>();
        item->myLanguage = langs[i].code;
        kit::Button(holder->transform(), {.name = DataManager::LanguageName(langs[i].code),
                                          .size = {290, 100},
                                          .label = langs[i].label,
                                          .onClick = On(item, "OnClick")});
    }
    kit::Button(lang->transform(), {.name = "OnBack",
                                    .pos = {0, -420},
                                    .size = {320, 110},
                                    .label = "返回",
                                    .color = kDark,
                                    .onClick = On(langView, "OnBack")});

    // Done last, when all the panels exist. Some fields take the panel's object and others its
    // view component, so a panel swapped for another must offer the kind its field expects.
    ui->panelHome = home;
    ui->panelInGame = inGameView;
    ui->panelRelive = relive;
    ui->panelGameOver = over;
    ui->panelHeroSelection = heroView;
    ui->panelShop = shop;
    ui->Lang = lang;
}

}  // namespace stick_bridge::content
