// The seven stage scenes: two fighters on a foreground, a push button per side, the stars and the
// match-end screen. The stage choice sets the landscape; the variant moves its obstacles.
#include <algorithm>

#include "content/kit/Kit.h"
#include "content/ragdoll-duel/DuelCommon.h"
#include "content/ragdoll-duel/DuelContent.h"
#include "games/ragdoll-duel/CameraFollow3.h"
#include "games/ragdoll-duel/CreatePollygonCollider.h"
#include "games/ragdoll-duel/FightersFraming.h"
#include "games/ragdoll-duel/FixRotation.h"
#include "games/ragdoll-duel/GameOverDetect.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/IncreaseToCoinNumber.h"
#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"
#include "games/ragdoll-duel/StarsBehaviour.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ragdoll_duel::content {

using namespace platform;

namespace {

constexpr float kGroundTop = -2.0f;

struct StageLook {
    Color sky, ground, hills;
};
const StageLook kStageLooks[3] = {
    {Color::FromRGBA8(135, 200, 235), Color::FromRGBA8(96, 160, 70), Color::FromRGBA8(150, 200, 120)},   // S1: meadow
    {Color::FromRGBA8(250, 200, 150), Color::FromRGBA8(200, 150, 80), Color::FromRGBA8(230, 180, 120)},  // S2: desert
    {Color::FromRGBA8(60, 70, 120), Color::FromRGBA8(170, 200, 220),
     Color::FromRGBA8(90, 110, 160)},  // S3: snow at dusk
};

}  // namespace

Color StageSky(int stage) { return kStageLooks[std::clamp(stage, 1, 3) - 1].sky; }
Color StageGround(int stage) { return kStageLooks[std::clamp(stage, 1, 3) - 1].ground; }

namespace {

// A static piece of foreground: drawn, solid and tagged so that a body part touching it loses.
struct ForegroundDef {
    std::string name;
    Vector2 pos;
    Vector2 size;
    float angle = 0;
    bool round = false;
    Color color;
};
void Foreground(const ForegroundDef& d) {
    GameObject* go = GameObject::Create(d.name);
    go->setTag("ForeGround");
    go->setLayer(kForegroundLayer);
    go->transform()->setPosition(Vector3(d.pos, 0));
    go->transform()->setEulerAngles(Vector3(0, 0, d.angle));
    go->transform()->setLocalScale(Vector3(d.size, 1));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(d.round ? kHill : kGround);
    sr->color = d.color;
    sr->sortingOrder = 2;
    if (d.round) go->AddComponent<CircleCollider2D>()->setRadius(0.5f);
    else go->AddComponent<BoxCollider2D>()->setSize({1, 1});
}

// A piece of foreground by the left wall and its mirror image by the right one ("Left" and "Right" after
// the name), the right one first when `rightFirst`.
void Twins(const std::string& name, ForegroundDef left, bool rightFirst) {
    ForegroundDef right = left;
    left.name = name + "Left";
    right.name = name + "Right";
    right.pos.x = -left.pos.x;
    right.angle = -left.angle;
    if (rightFirst) std::swap(left, right);
    Foreground(left);
    Foreground(right);
}

// Scenery only: no collider, no tag.
void Backdrop(const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size, Color color, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(Vector3(pos, 1));
    go->transform()->setLocalScale(Vector3(size, 1));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(sprite);
    sr->color = color;
    sr->sortingOrder = order;
}

// The fighter's build: a tumbler. Nearly all of its weight sits in a ballast at the bottom of a round
// sole, so its centre of mass lies below the sole's centre and it rolls back upright from a landing off
// its feet; the light body and legs follow the joints back straight after the kick instead of tipping
// the sole. The hinges' motors have no torque: both sides' motors turn the same way while their limits
// are mirrored, so a motor with torque would help one side's legs to their limits and fight the
// other's; the limits alone swing the legs, alike on both sides. The round sole touches the foreground
// at one point, so no pair of contact points is solved in an order the mirror does not follow (and the
// lower leg's own outline, the shin, lies inside it). The drags take out the rocking.
struct Build {
    float bodyMass = 0.65f, upperLegMass = 0.5f, lowerLegMass = 12;
    float angularDrag = 25, drag = 2.5f;
    float soleRadius = 0.44f;
    float torque = 0;
};
constexpr Build kBuild;

Rigidbody2D* Body(GameObject* go, float mass, const Build& build) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setMass(mass);
    rb->setAngularDrag(build.angularDrag);
    rb->setDrag(build.drag);
    return rb;
}

HingeJoint2D* Hinge(GameObject* go, Rigidbody2D* to, Vector2 anchor, float torque, bool mirrored) {
    auto* j = go->AddComponent<HingeJoint2D>();
    // Player two is player one's mirror image; its hinges are solved as such, or their limits (both
    // bounds one angle in and after a kick) hold it a little otherwise and it wins the even exchanges.
    j->setMirrored(mirrored);
    j->setConnectedBody(to);
    j->setAnchor(anchor);
    j->setUseMotor(true);
    j->setMotor({-5, torque});
    j->setUseLimits(true);
    j->setLimits({0, 0});
    return j;
}

// A fighter: 0 upper body (with the head and torso detectors), 1 upper leg, 2 lower leg with the foot.
void Fighter(const std::string& name, bool one, float x, GameObject* hit) {
    const Build& build = kBuild;
    GameObject* root = GameObject::Create(name);
    root->transform()->setPosition(Vector3(x, kGroundTop + 1.42f, 0));

    GameObject* body = GameObject::Create("UpBody", root->transform());
    body->transform()->setLocalPosition(Vector3(0, 0.5f, 0));
    body->AddComponent<SpriteRenderer>()->sortingOrder = 5;
    Rigidbody2D* bodyRb = Body(body, build.bodyMass, build);
    // The side's colour across the chest: the two sides may wear one character. (On a body of that
    // colour the stripe does not show, and the body tells the side itself.)
    GameObject* stripe = GameObject::Create("Stripe", body->transform());
    stripe->transform()->setLocalPosition(Vector3(0, 0.12f, 0));
    stripe->transform()->setLocalScale(Vector3(0.6f, 0.24f, 1));
    auto* stripeSr = stripe->AddComponent<SpriteRenderer>();
    stripeSr->setSprite(kGround);
    stripeSr->color = one ? kBlue : kRed;
    stripeSr->sortingOrder = 6;
    GameObject* torso = GameObject::Create("Torso", body->transform());
    torso->AddComponent<BoxCollider2D>()->setSize({0.6f, 1.0f});
    torso->AddComponent<GameOverDetect>()->Ps = hit;
    GameObject* head = GameObject::Create("Head", body->transform());
    head->transform()->setLocalPosition(Vector3(0, 0.78f, 0));
    auto* headSr = head->AddComponent<SpriteRenderer>();
    headSr->setSprite(kHead);
    headSr->sortingOrder = 6;
    head->AddComponent<CircleCollider2D>()->setRadius(0.25f);
    head->AddComponent<GameOverDetect>()->Ps = hit;
    // The side's colour as a band, so the two read apart whatever they wear.
    GameObject* band = GameObject::Create("Band", head->transform());
    band->transform()->setLocalPosition(Vector3(0, 0.12f, 0));
    band->transform()->setLocalScale(Vector3(0.52f, 0.1f, 1));
    auto* bandSr = band->AddComponent<SpriteRenderer>();
    bandSr->setSprite(kGround);
    bandSr->color = one ? kBlue : kRed;
    bandSr->sortingOrder = 7;

    GameObject* upper = GameObject::Create("UpLeg", root->transform());
    upper->transform()->setLocalPosition(Vector3(0, -0.35f, 0));
    upper->AddComponent<SpriteRenderer>()->sortingOrder = 4;
    Rigidbody2D* upperRb = Body(upper, build.upperLegMass, build);
    upper->AddComponent<BoxCollider2D>()->setSize({0.26f, 0.7f});
    Hinge(upper, bodyRb, {0, 0.35f}, build.torque, !one);

    GameObject* lower = GameObject::Create("DownLeg", root->transform());
    lower->setLayer(kShinLayer);
    lower->transform()->setLocalPosition(Vector3(0, -1.05f, 0));
    lower->AddComponent<SpriteRenderer>()->sortingOrder = 4;
    Body(lower, build.lowerLegMass, build);
    Hinge(lower, upperRb, {0, 0.35f}, build.torque, !one);
    lower->AddComponent<CreatePollygonCollider>();
    // The round sole, in the side's colour; the ballast inside it carries the weight (mass only: a sensor
    // touches nothing).
    GameObject* sole = GameObject::Create("Sole", lower->transform());
    sole->transform()->setLocalPosition(Vector3(0, -0.35f + build.soleRadius, 0));
    sole->transform()->setLocalScale(Vector3(2 * build.soleRadius, 2 * build.soleRadius, 1));
    auto* soleSr = sole->AddComponent<SpriteRenderer>();
    soleSr->setSprite(kHill);
    soleSr->color = one ? kBlue : kRed;
    soleSr->sortingOrder = 3;
    auto* round = sole->AddComponent<CircleCollider2D>();
    round->setRadius(0.5f);
    round->setDensity(0.01f);
    GameObject* ballast = GameObject::Create("Ballast", lower->transform());
    ballast->setLayer(kBallastLayer);
    ballast->transform()->setLocalPosition(Vector3(0, -0.3f, 0));
    auto* weight = ballast->AddComponent<CircleCollider2D>();
    weight->setRadius(0.05f);
    weight->setIsTrigger(true);
    weight->setDensity(60);

    body->AddComponent<FixRotation>()->HJ = upper;
    FighterController* controller = one ? static_cast<FighterController*>(root->AddComponent<KVPlayerController>())
                                        : root->AddComponent<PlayerTwoController>();
    controller->Ballast = weight;
}

std::vector<Ref<GameObject>> Stars(Transform* canvas, const std::string& prefix, float x0, float dx) {
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < ScoringSystem::kWinsToEnd; ++i) {
        Image* star = kit::Image(canvas, {.name = prefix + std::to_string(i + 1),
                                          .anchor = {0.5f, 1},
                                          .pos = {x0 + dx * static_cast<float>(i), -150},
                                          .size = {44, 44},
                                          .sprite = kStarEmpty,
                                          .raycastTarget = false});
        star->gameObject()->AddComponent<StarsBehaviour>();
        stars.push_back(star->gameObject());
    }
    return stars;
}

}  // namespace

void BuildStage(int stage, int variant) {
    const StageLook& look = kStageLooks[stage - 1];
    // The walls' inner faces (x -1.6 and 1.6) lie well inside the view: a fighter pinned against a wall
    // is seen there.
    constexpr float kViewSize = 5.4f;
    Global* g = DuelCamera({.background = look.sky, .size = kViewSize, .position = {0, -0.7f, -10}});
    GameObject* cam = g->gameObject();
    Music();
    // The physics solves what touches in the order it was built, so the same exchange between the two
    // fighters can end a step sooner for one side than for the other. Every other stage is built as the
    // mirror image of the one before, each object of a pair in the other's place in the order, so that
    // neither side is the first built round after round.
    static bool mirroredOrder = true;
    mirroredOrder = !mirroredOrder;

    // The victory display: the camera's first child, shown at a won match end in the band between the
    // winner's banner and the standing fighters' heads (the camera's 5.4 units of half height are 640
    // pixels; the band runs from about 2.1 to 2.6 units above the centre).
    GameObject* victory = GameObject::Create("Victory", cam->transform());
    victory->transform()->setLocalPosition(Vector3(0, 2.13f, 10));
    victory->transform()->setLocalScale(Vector3(0.42f, 0.42f, 1));
    auto* trophy = victory->AddComponent<SpriteRenderer>();
    trophy->setSprite(kTrophy);
    trophy->sortingOrder = 30;
    victory->SetActive(false);

    auto* slow = cam->AddComponent<SlowTimeHandler>();
    slow->MinTimeScaleToReach = 0.2f;
    slow->NormalTime = 1;
    slow->SlowmotionTime = 1;

    GameObject* focus = GameObject::Create("CameraPoint");
    focus->transform()->setPosition(Vector3(0, -1.2f, 0));
    auto* follow = cam->AddComponent<CameraFollow3>();
    follow->FollowedObject = focus->transform();
    follow->FollowSmoothness = 0.08f;
    follow->CameraSize = kViewSize;

    // Scenery and the foreground: a floor across the view and walls close to the fighters. The fighters
    // start near each other, in reach of a kick: a fighter struck while standing is driven back against
    // its wall and falls, while one kicking alone lands in the open.
    Backdrop("Sun", kSun, {1.8f, 2.4f}, {1.2f, 1.2f}, Color::white(), 0);
    Backdrop("HillLeft", kHill, {-2.2f, kGroundTop}, {4.5f, 2.8f}, look.hills, 1);
    Backdrop("HillRight", kHill, {2.6f, kGroundTop}, {3.8f, 2.2f}, look.hills, 1);
    Foreground({.name = "Ground", .pos = {0, kGroundTop - 2.5f}, .size = {12, 5}, .color = look.ground});
    const float wall = 1.6f;  // the walls' inner faces
    Twins("Wall", {.name = {}, .pos = {-wall - 0.3f, 1}, .size = {0.6f, 12}, .color = look.ground}, mirroredOrder);
    if (stage == 2) {
        // A mound in the middle: the cap of a round hill, its width and the variant's height above the
        // floor. A circle's collider stays round under a stretched scale, so the hill is a circle. It is
        // low and wide: the round soles roll off a steep one.
        float h = variant == 1 ? 0.05f : 0.08f;
        float halfWidth = 1.5f;
        float radius = (halfWidth * halfWidth + h * h) / (2 * h);
        Foreground({.name = "Mound",
                    .pos = {0, kGroundTop + h - radius},
                    .size = {2 * radius, 2 * radius},
                    .round = true,
                    .color = look.ground});
    } else if (stage == 3) {
        // Ledges high on the walls, each the other's mirror image: a launch that goes too high meets one.
        float y = variant == 1 ? 2.4f : variant == 2 ? 1.9f : 2.9f;
        const float lw = 0.7f, lx = wall - lw / 2;  // out from the walls
        Twins("Ledge", {.name = {}, .pos = {-lx, y}, .size = {lw, 0.3f}, .angle = -8, .color = look.ground},
              mirroredOrder);
    } else if (variant == 2) {
        // A low plate across the middle, where the kicks land.
        Foreground({.name = "Step", .pos = {0, kGroundTop + 0.02f}, .size = {2.0f, 0.04f}, .color = look.ground});
    }
    if (stage != 3) {
        // Low shelves on the walls, the meadow's and the desert's alike: a fighter that only hops at once
        // on every landing (pressing without pause) rises into one, a kick in its time stays under them.
        float y = (stage == 1) == (variant == 1) ? 2.0f : 1.9f;
        const float lw = 0.7f, lx = wall - lw / 2;
        Twins("Ledge", {.name = {}, .pos = {-lx, y}, .size = {lw, 0.3f}, .angle = -8, .color = look.ground},
              mirroredOrder);
    }

    GameObject* hit = Templates::Get(kHitEffect);
    const float startX = 0.45f;
    for (bool one : {!mirroredOrder, mirroredOrder})
        Fighter(one ? "PlayerOne" : "PlayerTwo", one, one ? startX : -startX, hit);

    // Screen: a push button per side, the stars, the match end.
    Transform* canvas = kit::Canvas(nullptr)->transform();
    GameObject* p1 = GameObject::Find("PlayerOne");
    GameObject* p2 = GameObject::Find("PlayerTwo");
    Button* push = kit::Button(
        canvas, {.name = "Push",
                 .anchor = {1, 0},
                 .pos = {-175, 170},
                 .size = {290, 240},
                 .label = "蓝方 踢!",
                 .fontSize = 48,
                 .color = kBlue,
                 .onClick = {.target = p1->GetComponent<KVPlayerController>(), .method = "Push", .arg = {}}});
    Button* two = kit::Button(
        canvas, {.name = "ButtonPlayerTwo",
                 .anchor = {0, 0},
                 .pos = {175, 170},
                 .size = {290, 240},
                 .label = "红方 踢!",
                 .fontSize = 48,
                 .color = kRed,
                 .onClick = {.target = p2->GetComponent<PlayerTwoController>(), .method = "Push", .arg = {}}});

    auto* scoring = cam->AddComponent<ScoringSystem>();
    scoring->ButtonPlayerTwo = two->gameObject();
    scoring->PushLabel = push->gameObject()->GetComponentInChildren<Text>();
    scoring->PlayOnly = {push->gameObject(), two->gameObject()};
    scoring->ScoreStarsPlayerOne = Stars(canvas, "BlueStar", 80, 56);
    scoring->ScoreStarsPlayerTwo = Stars(canvas, "RedStar", -80, -56);
    scoring->BlueStars = kStarBlue;
    scoring->RedStars = kStarRed;
    // "VS" on a plate of its own: the hit's sparks and the zoomed scenery pass behind it.
    Image* versus = kit::Image(canvas, {.name = "VersusPlate",
                                        .anchor = {0.5f, 1},
                                        .pos = {0, -150},
                                        .size = {64, 46},
                                        .color = Color(0, 0, 0, 0.6f),
                                        .sprite = kit::kRounded,
                                        .raycastTarget = false});
    kit::Label(versus->transform(), {.name = "Versus", .fill = true, .text = "VS", .fontSize = 32});

    // The match end, top to bottom: the winner's banner and the trophy (in the world) above the fighters,
    // then below the ground's top, clear of the fighters, the coin line, continue and the video button in
    // the place of the push buttons and the tutorial, which go at the match end.
    Image* p1Won = kit::Image(canvas, {.name = "P1Won",
                                       .pos = {0, 370},
                                       .size = {560, 130},
                                       .color = kBlue,
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false,
                                       .active = false});
    kit::Label(p1Won->transform(), {.fill = true, .text = "蓝方获胜!", .fontSize = 64});
    Image* p2Won = kit::Image(canvas, {.name = "P2Won",
                                       .pos = {0, 370},
                                       .size = {560, 130},
                                       .color = kRed,
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false,
                                       .active = false});
    kit::Label(p2Won->transform(), {.fill = true, .text = "红方获胜!", .fontSize = 64});
    scoring->P1Won = p1Won->gameObject();
    scoring->P2Won = p2Won->gameObject();

    // The reward line: "+100", a coin and the balance counting up to ten digits and a sign, which shrink
    // to stay on the plate.
    Image* coins = kit::Image(canvas, {.name = "CoinSystemOnParty",
                                       .pos = {0, -215},
                                       .size = {480, 90},
                                       .color = Color(0, 0, 0, 0.8f),
                                       .sprite = kit::kRounded,
                                       .raycastTarget = false,
                                       .active = false});
    Text* counter = kit::Label(coins->transform(), {.name = "CoinCount",
                                                    .pos = {110, 0},
                                                    .size = {230, 70},
                                                    .text = "0",
                                                    .fontSize = 44,
                                                    .color = kit::colors::gold,
                                                    .align = TextAnchor::MiddleLeft});
    counter->resizeTextForBestFit = true;
    counter->resizeTextMinSize = 22;
    counter->gameObject()->AddComponent<IncreaseToCoinNumber>()->Number = 0;
    kit::Image(coins->transform(), {.name = "Coin",
                                    .pos = {-35, 0},
                                    .size = {44, 44},
                                    .color = kit::colors::gold,
                                    .sprite = kit::kCircle,
                                    .raycastTarget = false});
    kit::Label(coins->transform(), {.name = "Reward",
                                    .pos = {-145, 0},
                                    .size = {150, 70},
                                    .text = "+100",
                                    .fontSize = 44,
                                    .color = kit::colors::gold});
    scoring->CoinSystemOnParty = coins->gameObject();

    scoring->ContinueButton = kit::Button(canvas, {.name = "ContinueButton",
                                                   .pos = {0, -345},
                                                   .size = {360, 120},
                                                   .label = "继续",
                                                   .fontSize = 50,
                                                   .color = kit::colors::accept,
                                                   .onClick = {.target = g, .method = "MainMenuButton", .arg = {}},
                                                   .active = false})
                                  ->gameObject();
    scoring->VideoBtn = kit::Button(canvas, {.name = "VideoBtn",
                                             .pos = {0, -470},
                                             .size = {400, 100},
                                             .label = "看视频得新角色",
                                             .fontSize = 36,
                                             .color = Color::FromRGBA8(156, 39, 176),
                                             .onClick = {},
                                             .active = false})
                            ->gameObject();

    // The tutorial lies on the ground band, under the fighters' feet and above the push buttons, clear of
    // the sky's ledges and the sun.
    Image* course = kit::Image(canvas, {.name = "GmCourse",
                                        .pos = {0, -255},
                                        .size = {660, 100},
                                        .color = Color(0, 0, 0, 0.5f),
                                        .sprite = kit::kRounded,
                                        .raycastTarget = false,
                                        .active = false});
    kit::Label(course->transform(),
               {.fill = true, .text = "按下踢腿，着地时会跳起；头或身体碰到墙或地就输", .fontSize = 28});
    g->GmCourse = course->gameObject();
    scoring->PlayOnly.push_back(course->gameObject());

    // The round end's zoom frames the fighters, the fallen one first, above the tutorial.
    auto* framing = focus->AddComponent<FightersFraming>();
    framing->Fighters = {p1, p2};
    framing->KeepAbove = course->rectTransform();
}

}  // namespace ragdoll_duel::content
