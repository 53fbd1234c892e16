// The scene "game3": the camera, the course samples, the background layers, "_ClassKeeper" with the
// game's managers, and the play, end and character panels.
#include <string>

#include "content/circle-hop/CircleHopScenes.h"
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "games/circle-hop/AudioManager.h"
#include "games/circle-hop/CharacterSlots.h"
#include "games/circle-hop/CharactersCtrl.h"
#include "games/circle-hop/Circle.h"
#include "games/circle-hop/ColorCtrl.h"
#include "games/circle-hop/EventManager.h"
#include "games/circle-hop/Eye.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"
#include "games/circle-hop/Looper.h"
#include "games/circle-hop/MenuManager.h"
#include "games/circle-hop/MoveCamera.h"
#include "games/circle-hop/MovePlayer.h"
#include "games/circle-hop/NewCharacterFace.h"
#include "games/circle-hop/Parallax.h"
#include "games/circle-hop/SoundStateText.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/Service.h"

namespace circle_hop::content {

using namespace platform;
using namespace circle_hop::Pellory;

namespace {

// Course heights: the two horizontal lines, and the gate bars between them.
constexpr float kLineDownY = -3.2f;
// The lines are 7.2 units apart, but not evenly around zero: 4.0 above and 3.2 below. MakeGate
// takes its two bar lengths from these heights, so the gate follows when they change.
constexpr float kLineUpY = 4.0f;
constexpr float kLineLength = 5;  // L
// The first letter of these three names is the Cyrillic capital Es, not a Latin C, although they
// look alike. A lookup typed with a Latin C finds nothing, so use the constants. The fade clip and
// MakeHoop share kForAnim for this reason.
const char* const kPartUp = "\u0421irclePartUp";
const char* const kPartDown = "\u0421irclePartDown";
const char* const kForAnim = "\u0421ircleForAnim";

// Size and offset are in the object's own units and get multiplied by its scale, which is how a
// box of height 1 covers a whole stretched bar.
BoxCollider2D* Box(GameObject* go, Vector2 size, Vector2 offset = {0, 0}, bool trigger = false) {
    auto* b = go->AddComponent<BoxCollider2D>();
    b->setSize(size);
    b->setOffset(offset);
    b->setIsTrigger(trigger);
    return b;
}

// The hoop: "IsToTransparent" fades the ring that stands in for the halves; "IsScaleDown" shrinks it away.
AnimatorControllerPtr HoopController() {
    // Both effects are held by their bools: a state returns to idle only when its bool is cleared.
    // Clear both before the hoop is used again; if IsToTransparent stays true, idle leads straight
    // back into the fade.
    auto c = std::make_shared<AnimatorController>();
    c->name = "circle-hop/hoop";
    c->parameters.push_back({"IsToTransparent", AnimParamType::Bool, 0});
    c->parameters.push_back({"IsScaleDown", AnimParamType::Bool, 0});
    c->states.push_back({"idle", nullptr, true, 1});
    // The tracks start at 1.8 by 0.52, the scale MakeHoop gives the ring, so the fade begins
    // without a jump. Both axes grow by about 1.44 (2.6 / 1.8 and 0.75 / 0.52), which keeps the
    // ellipse's shape while the alpha falls to 0.
    c->states.push_back(
        {"toTransparent",
         kit::Anim("toTransparent", 0.6f,
                   {AnimTrack{kForAnim, AnimProperty::LocalScaleX, AnimationCurve::Linear(0, 1.8f, 0.6f, 2.6f), {}},
                    AnimTrack{kForAnim, AnimProperty::LocalScaleY, AnimationCurve::Linear(0, 0.52f, 0.6f, 0.75f), {}},
                    AnimTrack{kForAnim, AnimProperty::SpriteAlpha, AnimationCurve::Linear(0, 1, 0.6f, 0), {}}}),
         false, 1});
    // Shrinks the whole hoop, since the controller sits on its root. It stops at 0.02 rather than
    // 0, so the scale never becomes degenerate, and without looping it stays small until the bool
    // is cleared.
    c->states.push_back(
        {"scaleDown", ScaleClip("scaleDown", "", 0.4f, {{0, 1}, {0.4f, 0.02f}}, {{0, 1}, {0.4f, 0.02f}}), false, 1});
    // The star stands for any state, so the shrinking can also cut in while the ring is still
    // fading.
    c->transitions.push_back({"*", "scaleDown", {{AnimCondition::Op::If, "IsScaleDown", 0}}});
    c->transitions.push_back({"idle", "toTransparent", {{AnimCondition::Op::If, "IsToTransparent", 0}}});
    c->transitions.push_back({"toTransparent", "idle", {{AnimCondition::Op::IfNot, "IsToTransparent", 0}}});
    c->transitions.push_back({"scaleDown", "idle", {{AnimCondition::Op::IfNot, "IsScaleDown", 0}}});
    c->defaultState = "idle";
    return c;
}

GameObject* MakeLine(Transform* parent) {
    GameObject* line = GameObject::Create("Line", parent);
    // One piece of the course's floor and ceiling. Both bars hang under this root, so moving the
    // root moves them together and keeps their distance.
    line->transform()->setPosition(Vector3(-5, 0, 0));
    // The first child's box (y size x y scale) is the length of one piece along x.
    for (auto [name, y] : {std::pair{"LineDown", kLineDownY}, std::pair{"LineUp", kLineUpY}}) {
        // The quarter turn lays the bar's y axis along x. A box of 0.14 by 1, scaled by 1 and 5,
        // so ends up 5 units long and 0.14 thick. LineDown has to stay first in the list, as the
        // length is read from the first child.
        GameObject* bar = kit::WorldSprite(line->transform(), {.name = name,
                                                               .pos = {0, y, 0},
                                                               .scale = {1, kLineLength, 1},
                                                               .euler = {0, 0, 90},
                                                               .sprite = "circle-hop/line",
                                                               .order = 2});
        Box(bar, Vector2(0.14f, 1));
    }
    return line;
}

GameObject* MakeGate(Transform* parent) {
    GameObject* gate = GameObject::Create("LineVertical", parent);
    gate->transform()->setPosition(Vector3(8, 0, 0));
    // Each bar is centred at half its length, so it reaches from y 0 to its line: the upper one is
    // centred at 2 and covers 0 to 4, the lower one is centred at -1.6 and covers -3.2 to 0.
    // Together they close the whole height until they are moved apart.
    const float upLen = kLineUpY, downLen = -kLineDownY;
    GameObject* up = kit::WorldSprite(gate->transform(), {.name = "LineVerticalUp",
                                                          .pos = {0, upLen / 2, 0},
                                                          .scale = {1, upLen, 1},
                                                          .sprite = "circle-hop/gateBar",
                                                          .order = 2});
    Box(up, Vector2(0.22f, 1));
    GameObject* down = kit::WorldSprite(gate->transform(), {.name = "LineVerticalDown",
                                                            .pos = {0, -downLen / 2, 0},
                                                            .scale = {1, downLen, 1},
                                                            .sprite = "circle-hop/gateBar",
                                                            .order = 2});
    Box(down, Vector2(0.22f, 1));
    // The component sits on the gate's root, above both bars, rather than on either of them.
    gate->AddComponent<LineVertical>()->velocity = 9;
    return gate;
}

GameObject* MakeHoop(Transform* parent) {
    GameObject* hoop = GameObject::Create("Circle", parent);
    hoop->transform()->setPosition(Vector3(6, 0.5f, 0));
    Transform* t = hoop->transform();
    // The back half has order 1 and the front half order 7, so a character's body, at order 5, is
    // drawn between them and seems to pass through the ring.
    kit::WorldSprite(t, {.name = kPartUp, .sprite = "circle-hop/hoopBack", .order = 1});
    // Each end box is 0.18 wide and centred 0.82 from the middle, so it covers 0.73 to 0.91. That
    // leaves an opening of 1.46 for a character whose collider is 0.54 across. Widening the boxes
    // or the character narrows the margin on both sides.
    GameObject* down = kit::WorldSprite(t, {.name = kPartDown, .sprite = "circle-hop/hoopFront", .order = 7});
    // The rim's two ends are solid; the player bounces on them.
    for (float x : {-0.82f, 0.82f})
        Box(down, Vector2(0.18f, 0.2f), Vector2(x, 0))->setSharedMaterial(PhysicsMaterial2D{0, 0.6f});
    // Starts inactive, and the fade clip has tracks for scale and alpha only. Whatever starts the
    // fade must therefore also activate this object and hide the two halves it stands in for.
    kit::WorldSprite(
        t, {.name = kForAnim, .scale = {1.8f, 0.52f, 1}, .sprite = "circle-hop/hoopRing", .order = 7, .active = false});
    // The upper zone covers y 0.05 to 0.55 and the lower one -0.55 to -0.05, so the order in which
    // they are entered tells the direction: a falling character meets AboveCircle first. Its
    // collider is 0.54 across, wider than the gap of 0.1, so halfway through it touches both at
    // once. At 1.3 wide the zones end at 0.65, inside the rim's ends at 0.73.
    Box(GameObject::Create("AboveCircle", t), Vector2(1.3f, 0.5f), Vector2(0, 0.3f), true);
    Box(GameObject::Create("UnderCircle", t), Vector2(1.3f, 0.5f), Vector2(0, -0.3f), true);
    hoop->AddComponent<Animator>()->setController(HoopController());
    hoop->AddComponent<Circle>();
    return hoop;
}

GameObject* MakeAcorn(Transform* parent) {
    // The cap is a child with no collider of its own, so it moves and hides with the acorn and one
    // pickup gives one contact.
    GameObject* acorn =
        kit::WorldSprite(parent, {.name = "Acorn", .pos = {4, 0, 0}, .sprite = "circle-hop/acorn", .order = 3});
    kit::WorldSprite(acorn->transform(),
                     {.name = "Cap", .pos = {0, 0.16f, 0}, .sprite = "circle-hop/acornCap", .order = 4});
    auto* c = acorn->AddComponent<CircleCollider2D>();
    c->setRadius(0.22f);
    // A trigger reports the touch without pushing back, so picking up an acorn does not alter the
    // hop.
    c->setIsTrigger(true);
    return acorn;
}

// Background pieces carry a switched-off box whose width the layer recycles by.
void MakeBackground(Parallax* px) {
    GameObject* bg = GameObject::Create("Background");
    // The step between pieces equals the width of their boxes, so the pieces stand edge to edge.
    // Four of them, at x -4, 6, 16 and 26, cover -9 to 31. Change the spacing and the box
    // together, or recycling leaves gaps or overlaps.
    const float cloudW = 10;
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create(i == 0 ? "Cloud" : "Cloud" + std::to_string(i), bg->transform());
        // The height alternates between 2.6 and 2.9 by the parity of i, so the row does not look
        // ruled.
        piece->transform()->setPosition(Vector3(-4 + cloudW * i, 2.6f + 0.3f * (i % 2), 0));
        Box(piece, Vector2(cloudW, 1))->setEnabled(false);
        for (int k = 0; k < 3; ++k)
            kit::WorldSprite(piece->transform(), {.name = "Puff",
                                                  .pos = {-0.6f + 0.6f * k, k == 1 ? 0.2f : 0, 0},
                                                  .scale = {k == 1 ? 1.1f : 0.8f, k == 1 ? 0.8f : 0.6f, 1},
                                                  .sprite = "circle-hop/cloud",
                                                  .order = -8});
        // Pieces are added from left to right, so the list starts out in the order of their x
        // positions.
        px->clouds.emplace_back(piece->transform());
    }
    const float mountainW = 10;
    for (int i = 0; i < 5; ++i) {
        GameObject* piece = GameObject::Create(i == 0 ? "Mountain" : "Mountain" + std::to_string(i), bg->transform());
        // The piece's origin lies on the lower line, and each peak is raised by half its height,
        // so the feet stand on that line whatever the heights are.
        piece->transform()->setPosition(Vector3(-4 + mountainW * i, kLineDownY, 0));
        Box(piece, Vector2(mountainW, 1))->setEnabled(false);
        // The two heights cycle with periods 2 and 3, so the pair would repeat only after six
        // pieces. The five here all differ: 3.2 with 2.2, 4.2 with 2.8, 3.2 with 3.4, 4.2 with
        // 2.2, and 3.2 with 2.8.
        const float h1 = 3.2f + (i % 2), h2 = 2.2f + 0.6f * (i % 3);
        kit::WorldSprite(piece->transform(), {.name = "Peak",
                                              .pos = {-2, h1 / 2, 0},
                                              .scale = {6, h1, 1},
                                              .color = Color(0.55f, 0.66f, 0.8f),
                                              .sprite = "circle-hop/mountain",
                                              .order = -9});
        // The first peak covers x -5 to 1 and this one 0 to 5, so together they fill the piece's
        // width of 10, with one unit of overlap that hides the seam.
        kit::WorldSprite(piece->transform(), {.name = "Peak",
                                              .pos = {2.5f, h2 / 2, 0},
                                              .scale = {5, h2, 1},
                                              .color = Color(0.62f, 0.72f, 0.85f),
                                              .sprite = "circle-hop/mountain",
                                              .order = -9});
        px->mountains.emplace_back(piece->transform());
    }
    // The clouds get twice the mountains' value, so the two layers move at different rates and
    // give depth.
    px->speedClouds = 0.3f;
    px->speedMountains = 0.15f;
}

// One shape of a face drawn over a character's body in its panel slot (the slot is 180 px square).
void FacePart(Transform* face, const char* name, const std::string& sprite, Vector2 pos, Vector2 size, Color color,
              float angle = 0) {
    // The parts ignore clicks; otherwise a tap on the face would not reach the slot or button
    // beneath it.
    Image* part = kit::Image(
        face, {.name = name, .pos = pos, .size = size, .color = color, .sprite = sprite, .raycastTarget = false});
    if (angle != 0) part->transform()->setLocalEulerAngles(Vector3(0, 0, angle));
}

// The face that tells a character from the others, drawn over its body (a 180 px square picture) in
// its panel slot and, scaled, on the end panel's new-character button: one drawing for both.
GameObject* Face(Transform* body, const std::string& who) {
    // The offsets below count from the centre of a picture 180 px square, so a body of another
    // size needs scaling, not new numbers. Parts added later are drawn over earlier ones, so their
    // order matters. A name with no branch here still yields an empty face, which keeps the
    // callers' lists aligned; a new character needs its own branch.
    GameObject* face = kit::Rect(body, {.name = "Face", .fill = true});
    Transform* f = face->transform();
    const Color white = Color::white(), ink = Color(0.08f, 0.08f, 0.1f);
    const std::string dot = kit::kCircle;
    // Both pupils are shifted to the right by 12% of the white's size, so the eyes look the same
    // way instead of being mirrored. For the Frog, with whites of 60 px at -48 and 48, the shift
    // is 7.2 and the pupils sit at -40.8 and 55.2.
    auto eyes = [&](float dx, float y, float white_, float pupil) {
        for (float x : {-dx, dx}) {
            FacePart(f, "Eye", dot, {x, y}, {white_, white_}, white);
            FacePart(f, "Pupil", dot, {x + white_ * 0.12f, y}, {pupil, pupil}, ink);
        }
    };
    if (who == "MovedEye") {  // one big eye looking ahead
        FacePart(f, "Eye", dot, {26, 22}, {84, 84}, white);
        FacePart(f, "Pupil", dot, {48, 22}, {38, 38}, ink);
    } else if (who == "Chick") {  // two small eyes, a beak and a wing
        FacePart(f, "Wing", dot, {-52, -42}, {58, 40}, Color(0.95f, 0.78f, 0.25f));
        FacePart(f, "EyeL", dot, {-30, 28}, {24, 24}, ink);
        FacePart(f, "EyeR", dot, {30, 28}, {24, 24}, ink);
        // The half turn makes this beak point down, as the face is seen from the front; the
        // hopping character's beak is turned by -90 instead. White as the colour leaves the
        // sprite's own colours unchanged.
        FacePart(f, "Beak", "circle-hop/beak", {0, -8}, {54, 44}, white, 180);
    } else if (who == "Frog") {  // eyes on top, a wide mouth
        eyes(48, 62, 60, 26);
        FacePart(f, "Mouth", kit::kRounded, {0, -34}, {100, 14}, Color(0.12f, 0.35f, 0.12f));
    } else if (who == "Piggy") {  // ears, a snout with nostrils
        // Positive angles turn counterclockwise, so 20 on the left and -20 on the right lean both
        // ears outwards.
        FacePart(f, "EarL", "circle-hop/mountain", {-52, 66}, {50, 44}, Color(0.92f, 0.42f, 0.55f), 20);
        FacePart(f, "EarR", "circle-hop/mountain", {52, 66}, {50, 44}, Color(0.92f, 0.42f, 0.55f), -20);
        FacePart(f, "EyeL", dot, {-36, 28}, {20, 20}, ink);
        FacePart(f, "EyeR", dot, {36, 28}, {20, 20}, ink);
        FacePart(f, "Snout", kit::kRounded, {0, -22}, {78, 50}, Color(0.92f, 0.42f, 0.55f));
        FacePart(f, "NostrilL", dot, {-15, -22}, {14, 18}, Color(0.45f, 0.15f, 0.22f));
        FacePart(f, "NostrilR", dot, {15, -22}, {14, 18}, Color(0.45f, 0.15f, 0.22f));
    } else if (who == "Owl") {  // big round eyes, a hooked beak, a pale belly
        FacePart(f, "Belly", dot, {0, -48}, {70, 50}, Color(0.85f, 0.72f, 0.55f));
        eyes(32, 18, 58, 26);
        // Added last, because its top reaches the height of the eyes and its lower end that of the
        // belly.
        FacePart(f, "Beak", "circle-hop/beak", {0, -14}, {26, 26}, white, 180);
    } else if (who == "Bunny") {  // long ears, a pink nose
        for (float x : {-36.0f, 36.0f}) {
            // The ear covers y 52 to 108 and so rises 18 px above the slot's upper edge at 90;
            // spacing between rows has to allow for it. The inner ear must follow the outer one,
            // or it would be hidden behind it.
            FacePart(f, "Ear", kit::kRounded, {x, 80}, {34, 56}, Color(0.95f, 0.95f, 0.97f));
            FacePart(f, "EarIn", kit::kRounded, {x, 78}, {14, 38}, Color(1, 0.7f, 0.78f));
        }
        FacePart(f, "EyeL", dot, {-34, 22}, {20, 20}, ink);
        FacePart(f, "EyeR", dot, {34, 22}, {20, 20}, ink);
        FacePart(f, "Nose", dot, {0, -8}, {22, 16}, Color(1, 0.55f, 0.65f));
    }
    face->SetActive(false);  // shown once owned (slot) or unlocked (end panel)
    return face;
}

}  // namespace

// Builds the scene in the order in which its pieces need each other. The camera, the course
// samples and the panels come first, then "_ClassKeeper", whose managers receive pointers to them.
// Buttons that call the menu are created after it, or get their handler added afterwards if they
// already exist. The menu's references are filled at the end, when every object they point to has
// been made.
void BuildGame3() {
    // A size of 5 is half the visible height, so from y 0.4 the camera sees -4.6 to 5.4, which
    // takes in both lines at -3.2 and 4.0 with some room beyond them.
    Camera* camera = kit::Camera(
        {.name = "Main Camera", .background = Color(0.62f, 0.84f, 0.96f), .size = 5, .position = {0, 0.4f, -10}});
    GameObject* cam = camera->gameObject();
    // Kept in a variable because the video button in the character panel calls this component.
    auto* service = cam->AddComponent<shell::Service>();
    auto* moveCamera = cam->AddComponent<MoveCamera>();
    moveCamera->shakeIntensityValue = 0.3f;
    moveCamera->shakeDecayValue = 0.02f;
    // The edge behind the player, and the ground, travel with the camera.
    GameObject* edge = GameObject::Create("CameraEdge", cam->transform());
    // The local z of 10 cancels the camera's -10 and puts the edge on the course's plane. Being 14
    // high, it extends past the 10 visible units, so nothing in view passes above or below it.
    edge->transform()->setLocalPosition(Vector3(-3.1f, 0, 10));
    Box(edge, Vector2(0.3f, 14), {0, 0}, true);
    // The top of the ground has to meet the lower line. The 0.4 cancels the camera's height and
    // 2.5 is half the ground's own: the local centre of -6.1 is -5.7 in the world, and adding 2.5
    // gives -3.2. If the camera's y changes, the 0.4 must change with it.
    kit::WorldSprite(cam->transform(), {.name = "Ground",
                                        .pos = {0, kLineDownY - 0.4f - 2.5f, 10},
                                        .scale = {8, 5, 1},
                                        .sprite = "circle-hop/ground",
                                        .order = -5});

    GameObject* hurt = kit::WorldSprite(nullptr, {.name = "HurtsEffect", .sprite = "circle-hop/hurt", .order = 8});
    // Only the renderer is off; the object stays active, so its Animator remains usable while
    // nothing shows.
    hurt->GetComponent<SpriteRenderer>()->setEnabled(false);  // shown at the end of the run
    // The mark pops from 0.3 to 1.5 and settles at 1.1 after 0.35 s. It does not loop, so it stays
    // at 1.1 for as long as IsHurt is true.
    hurt->AddComponent<Animator>()->setController(
        BoolController("circle-hop/hurt", "IsHurt",
                       ScaleClip("hurt", "", 0.35f, {{0, 0.3f}, {0.2f, 1.5f}, {0.35f, 1.1f}},
                                 {{0, 0.3f}, {0.2f, 1.5f}, {0.35f, 1.1f}}),
                       false));

    // The four samples are real objects in the scene, placed within the same container that Looper
    // later receives along with them.
    GameObject* items = GameObject::Create("GameItems");
    GameObject* line = MakeLine(items->transform());
    GameObject* gate = MakeGate(items->transform());
    GameObject* hoop = MakeHoop(items->transform());
    GameObject* acorn = MakeAcorn(items->transform());
    GameObject* loop = GameObject::Create("LoopColliderItems");
    // Stands at the scene's root, not under the camera, so it does not travel along by itself;
    // Looper receives its transform.
    Box(loop, Vector2(0.3f, 30), {0, 0}, true);
    // Left empty here; CharactersCtrl receives it as the parent for characters, together with
    // their names.
    GameObject* container = GameObject::Create("Characters");

    // ---- screens ----
    GameObject* canvas = kit::Canvas(nullptr, {.name = "Canvas"});
    Transform* ct = canvas->transform();
    // Anchors are fractions of the parent's size, and positions are pixels from the anchor.
    // Elements tied to an edge so keep their margin on screens of other shapes, and those without
    // an anchor are placed from the centre.
    const Vector2 top(0.5f, 1), topLeft(0, 1), topRight(1, 1);
    const Color dark = kit::colors::darkText;

    // The three panels fill the same canvas, and later siblings are drawn over earlier ones: the
    // end panel over the play panel, the character panel over both. Their order of creation is
    // therefore part of the layout.
    GameObject* play = kit::Rect(ct, {.name = "PanelGamePLay", .fill = true});
    Transform* pt = play->transform();
    Text* scoreText = kit::Label(pt, {.name = "score",
                                      .anchor = top,
                                      .pos = {0, -120},
                                      .size = {360, 130},
                                      .text = "0",
                                      .fontSize = 100,
                                      .color = dark,
                                      .bold = true});
    kit::Image(pt, {.name = "AcornIcon",
                    .anchor = topLeft,
                    .pos = {50, -60},
                    .size = {44, 52},
                    .color = Color(0.72f, 0.45f, 0.2f),
                    .sprite = kit::kCircle,
                    .raycastTarget = false});
    // Centred at 168 and 160 wide, the count starts at x 88, 16 px to the right of the icon, which
    // ends at 72. With the text aligned left, longer numbers grow away from the icon.
    Text* acornText = kit::Label(pt, {.name = "acornQty",
                                      .anchor = topLeft,
                                      .pos = {168, -60},
                                      .size = {160, 60},
                                      .text = "0",
                                      .fontSize = 44,
                                      .color = dark,
                                      .align = TextAnchor::MiddleLeft});
    // Right of the column the character hops in (the camera keeps it left of centre), so a long best
    // never stands over it.
    Text* bestGame = kit::Label(pt, {.name = "bestScoreGame",
                                     .anchor = top,
                                     .pos = {80, -215},
                                     .size = {320, 56},
                                     .text = "最高分: 0",
                                     .fontSize = 34,
                                     .color = dark});
    // Stored counts can run to ten digits and a sign: they shrink in their boxes.
    for (Text* number : {acornText, bestGame}) {
        number->resizeTextForBestFit = true;
        // The shrinking stops at 18, so that a long number does not become unreadable.
        number->resizeTextMinSize = 18;
    }
    // Shares its height with bestScoreGame and overlaps it between x -80 and 130. Being created
    // later, the badge is drawn over that label when it is active.
    Image* badge = kit::Image(pt, {.name = "imgBestScore",
                                   .anchor = top,
                                   .pos = {0, -215},
                                   .size = {260, 64},
                                   .color = kit::colors::gold,
                                   .sprite = kit::kRounded,
                                   .raycastTarget = false});
    kit::Label(badge->transform(),
               {.name = "Text", .size = {260, 64}, .text = "新纪录!", .fontSize = 36, .color = dark, .bold = true});
    Text* tap = kit::Label(pt, {.name = "tapToJump",
                                .pos = {0, -240},
                                .size = {560, 80},
                                .text = "点击屏幕跳跃",
                                .fontSize = 48,
                                .color = dark,
                                .bold = true});
    // Has no handler yet, because the menu does not exist at this point; it is added once the menu
    // has been created.
    Button* back = kit::Button(
        pt, {.name = "BackButton", .anchor = topRight, .pos = {-100, -60}, .size = {160, 80}, .label = "返回"});

    GameObject* end = kit::Rect(ct, {.name = "PanelEnd", .fill = true});
    // With an alpha of 0.72 a little over a quarter of the course's brightness still shows
    // through, so the end of the run stays visible behind the panel.
    end->AddComponent<Image>()->color = Color(0.05f, 0.07f, 0.12f, 0.72f);
    Transform* et = end->transform();
    // The title and the counts stand on a card: the course's top line runs behind the dimmed panel.
    kit::Image(et, {.name = "Card",
                    .pos = {0, 375},
                    .size = {620, 300},
                    .color = Color(0.1f, 0.13f, 0.2f),
                    .sprite = kit::kRounded,
                    .raycastTarget = false});
    kit::Label(et, {.name = "Title",
                    .anchor = top,
                    .pos = {0, -170},
                    .size = {600, 90},
                    .text = "游戏结束",
                    .fontSize = 64,
                    .bold = true});
    // The best score covers y 320 to 400 and the acorn row 240 to 300, both within the card, which
    // covers 225 to 525. Moving either one means checking it against the card.
    Text* bestEnd = kit::Label(et, {.name = "bestScoreEnd",
                                    .pos = {0, 360},
                                    .size = {560, 80},
                                    .text = "最高分: 0",
                                    .fontSize = 56,
                                    .color = kit::colors::gold,
                                    .bold = true});
    // The clip loops, so it starts and ends at scale 1; any other pair of values would make a
    // visible jump every 0.8 s. It keeps pulsing until IsNewBest is cleared.
    bestEnd->gameObject()->AddComponent<Animator>()->setController(BoolController(
        "circle-hop/newBest", "IsNewBest",
        ScaleClip("pulse", "", 0.8f, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}}, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}}), true));
    kit::Image(et, {.name = "AcornIcon",
                    .pos = {-110, 270},
                    .size = {44, 52},
                    .color = Color(0.72f, 0.45f, 0.2f),
                    .sprite = kit::kCircle,
                    .raycastTarget = false});
    Text* acornEnd = kit::Label(et, {.name = "acornQtyEnd",
                                     .pos = {40, 270},
                                     .size = {220, 60},
                                     .text = "0/100",
                                     .fontSize = 44,
                                     .align = TextAnchor::MiddleLeft});
    // Dark, so every character's picture stands out on it (a green one vanished on green).
    Button* newChar = kit::Button(et, {.name = "btnNewCharacter",
                                       .pos = {0, 100},
                                       .size = {300, 200},
                                       .color = Color(0.14f, 0.18f, 0.32f),
                                       .active = false});
    // Drawn at the slot's size and scaled down, so its face is the slot's drawing exactly.
    Image* newCharImg = kit::Image(newChar->transform(), {.name = "ImgNewCharacter",
                                                          .pos = {0, 25},
                                                          .size = {180, 180},
                                                          .sprite = CharacterSprite("Chick"),
                                                          .raycastTarget = false});
    // The picture appears 110 px wide, about 0.61 of its size, while its children still lay
    // themselves out in 180 px. That is why Face's offsets fit here unchanged.
    newCharImg->transform()->setLocalScale(Vector3(110.0f / 180.0f, 110.0f / 180.0f, 1));
    auto* newFace = newCharImg->gameObject()->AddComponent<NewCharacterFace>();
    newFace->image = newCharImg;
    // Both lists start at entry 1, so their index is one less than the character's: sprites[0] and
    // faces[0] belong to CharacterNames()[1]. The slot lists further down start at entry 0; do not
    // mix the two. All these faces lie on top of each other, so only one should be active at a
    // time.
    for (size_t i = 1; i < CharacterNames().size(); ++i) {  // entry 0 is never unlocked
        newFace->sprites.push_back(CharacterSprite(CharacterNames()[i]));
        newFace->faces.emplace_back(Face(newCharImg->transform(), CharacterNames()[i]));
    }
    kit::Label(
        newChar->transform(),
        {.name = "Text", .pos = {0, -70}, .size = {280, 50}, .text = "新角色! 点击选择", .fontSize = 30, .bold = true});
    // Shares its place with the new-character button, and both start hidden. If both were shown,
    // this text would be drawn over the button.
    Text* added = kit::Label(et, {.name = "addedAcorns",
                                  .pos = {0, 100},
                                  .size = {300, 70},
                                  .text = "+0",
                                  .fontSize = 52,
                                  .color = kit::colors::gold,
                                  .active = false});

    GameObject* chars = kit::Rect(ct, {.name = "PanelCharacters", .fill = true});
    chars->AddComponent<Image>()->color = Color(0.09f, 0.11f, 0.18f, 0.97f);
    Transform* cht = chars->transform();
    kit::Label(cht, {.name = "Title",
                     .anchor = top,
                     .pos = {0, -160},
                     .size = {600, 90},
                     .text = "选择角色",
                     .fontSize = 60,
                     .bold = true});

    // ---- _ClassKeeper ----
    GameObject* keeper = GameObject::Create("_ClassKeeper");
    // The managers sit together on one object and are wired only with things built above, so a new
    // reference needs its target created before this point.
    auto* gm = keeper->AddComponent<GameManager>();
    gm->mainCamera = cam;
    gm->hurtsEffect = hurt;
    auto* cc = keeper->AddComponent<CharactersCtrl>();
    // The full list including entry 0, so an index here means the same character as in the slots
    // and in the menu's characterSprites.
    cc->charactersNames = CharacterNames();
    cc->charactersContainer = container;
    auto* looper = keeper->AddComponent<Looper>();
    // Looper gets the transforms of the objects built above, so the sizes and positions set in the
    // Make functions are its starting point.
    looper->lineSample = line->transform();
    looper->lineVerticalSample = gate->transform();
    looper->circleSample = hoop->transform();
    looper->acornSample = acorn->transform();
    looper->loopColliderItems = loop->transform();
    looper->gameItemsContainer = items->transform();
    auto* colors = keeper->AddComponent<ColorCtrl>();
    colors->colors = {Color(0.91f, 0.33f, 0.36f), Color(0.22f, 0.5f, 0.92f), Color(0.18f, 0.66f, 0.4f),
                      Color(0.6f, 0.36f, 0.86f), Color(0.96f, 0.56f, 0.12f)};
    auto* menu = keeper->AddComponent<MenuManager>();
    keeper->AddComponent<EventManager>();
    auto* audio = keeper->AddComponent<AudioManager>();
    // Clips are found by text key, so the compiler does not notice a misspelt one.
    audio->soundHop = AudioClips::Get("circle-hop/hop");
    audio->soundGameOver = AudioClips::Get("circle-hop/gameover");
    audio->soundAcornPickup = AudioClips::Get("circle-hop/acorn");
    audio->soundInCircle = AudioClips::Get("circle-hop/incircle");
    audio->soundBounce = AudioClips::Get("circle-hop/bounce");
    audio->soundNewRecord = AudioClips::Get("circle-hop/newrecord");
    // The component is added first, because MakeBackground appends the pieces directly to its
    // lists.
    MakeBackground(keeper->AddComponent<Parallax>());

    // End panel buttons and the character slots call the menu.
    kit::Button(et, {.name = "OnReStartPlay",
                     .pos = {0, -120},
                     .size = {380, 110},
                     .label = "再玩一次",
                     .color = kit::colors::accept,
                     .onClick = {menu, "OnReStartPlay"}});
    kit::Button(et, {.name = "BtnCharacterChoose",
                     .pos = {-135, -260},
                     .size = {240, 96},
                     .label = "角色",
                     .onClick = {menu, "BtnCharacterChoose"}});
    kit::Button(et, {.name = "BackMain",
                     .pos = {135, -260},
                     .size = {240, 96},
                     .label = "主页",
                     .color = Color(0.4f, 0.42f, 0.5f),
                     .onClick = {menu, "BackMain"}});
    // No handler is set on this button or the next one; the menu receives both as Button pointers
    // at the end of the function.
    Button* video = kit::Button(
        et,
        {.name = "VideoBtn", .pos = {-135, -390}, .size = {240, 96}, .label = "+500 金币", .color = kit::colors::warn});
    Button* comment = kit::Button(et, {.name = "CommentBtn",
                                       .pos = {135, -390},
                                       .size = {240, 96},
                                       .label = "评分",
                                       .labelColor = dark,
                                       .color = kit::colors::gold});
    Button* sound = kit::Button(et, {.name = "BtnSound",
                                     .pos = {0, -520},
                                     .size = {220, 90},
                                     .label = "音效: 开",
                                     .fontSize = 32,
                                     .sprite = "circle-hop/ui/soundOn",
                                     .onClick = {menu, "BtnSound"}});
    // The component goes on the label's own object, found as the Text below the button, so it sits
    // beside the text and not beside the button's icon.
    sound->GetComponentInChildren<Text>()->gameObject()->AddComponent<SoundStateText>();
    // These two buttons were built before the menu existed, so their handlers are attached now.
    newChar->onClick.AddPersistent(menu, "BtnNewCharacterSelect");
    back->onClick.AddPersistent(menu, "BackMain");

    // The chosen slot stands on a bright plate (no character is of its colour), tagged below.
    auto* slots = chars->AddComponent<CharacterSlots>();
    const Color kMark = Color(0.25f, 0.8f, 0.95f);
    // Created before the slots, so it is drawn behind them. It is 208 px against a slot's 180,
    // which leaves a rim of 14 px visible on each side.
    Image* mark = kit::Image(cht, {.name = "SelectedMark",
                                   .size = {208, 208},
                                   .color = kMark,
                                   .sprite = kit::kRounded,
                                   .raycastTarget = false,
                                   .active = false});
    // The tag covers y -130 to -98 from the slot's centre, so it begins 8 px below the slot's
    // lower edge at -90 and is not hidden by it. Rows are 250 px apart, so it also ends 16 px
    // above the plate of the next row.
    Image* tag = kit::Image(mark->transform(), {.name = "Tag",
                                                .pos = {0, -114},
                                                .size = {116, 32},
                                                .color = kMark,
                                                .sprite = kit::kRounded,
                                                .raycastTarget = false});
    kit::Label(tag->transform(),
               {.name = "Text", .fill = true, .text = "使用中", .fontSize = 24, .color = dark, .bold = true});
    // The cast is unchecked. It holds because objects on a canvas have a RectTransform as their
    // transform, so the mark must remain a UI element.
    slots->selectedMark = static_cast<RectTransform*>(mark->transform());
    const std::vector<std::string>& names = CharacterNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Three columns, filled row by row. Entry 4 has column 1 and row 1, giving x 0 and y -20;
        // the integer division must happen before the cast, or rows would get fractions. Six
        // entries fill two rows. A seventh would land at y -270, over the unlock text at -208 and
        // close to the video button at -330.
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3), y = 230.0f - 250.0f * static_cast<float>(i / 3);
        // Behind the slot (the owned slot's picture is the bare character), tagged as the chosen one is.
        const Color kOwned = Color(0.36f, 0.39f, 0.5f);
        // Made before its slot, so it lies behind it, but after SelectedMark, which has the same
        // size. An active plate under the chosen slot would cover the mark, so only one of the two
        // may be shown for a slot.
        Image* plate = kit::Image(cht, {.name = "OwnedPlate" + std::to_string(i),
                                        .pos = {x, y},
                                        .size = {208, 208},
                                        .color = kOwned,
                                        .sprite = kit::kRounded,
                                        .raycastTarget = false,
                                        .active = false});
        Image* ownedTag = kit::Image(plate->transform(), {.name = "Tag",
                                                          .pos = {0, -114},
                                                          .size = {116, 32},
                                                          .color = kOwned,
                                                          .sprite = kit::kRounded,
                                                          .raycastTarget = false});
        kit::Label(ownedTag->transform(),
                   {.name = "Text", .fill = true, .text = "点击使用", .fontSize = 24, .bold = true});
        // The lists filled in this loop get one entry per pass, so index i means the same
        // character in ownedPlates, faces, prices and characterSprites. Skipping an entry in one
        // of them would shift all that follow.
        slots->ownedPlates.emplace_back(plate->gameObject());
        Button* slot = kit::Button(cht, {.name = "Char" + std::to_string(i),
                                         .pos = {x, y},
                                         .size = {180, 180},
                                         .color = Color(0.45f, 0.47f, 0.55f),
                                         .sprite = "circle-hop/ui/BtnLocked"});
        // One handler serves all slots: the clicked slot's object is passed along as the argument,
        // and its name ends in the character's index.
        slot->onClick.AddPersistent(menu, "BtnInCharacterPanel", slot->gameObject());
        // The lock cover stays the slot's first child: the menu hides it once the character is owned.
        Image* cover = kit::Image(slot->transform(), {.name = "Lock",
                                                      .size = {150, 150},
                                                      .color = Color(0.2f, 0.22f, 0.28f),
                                                      .sprite = kit::kRounded,
                                                      .raycastTarget = false});
        Transform* lt = cover->transform();
        // The icon and the price are children of the cover, so hiding the cover hides them as
        // well.
        kit::Icon(lt, {.name = "LockIcon", .kind = kit::IconKind::Lock, .pos = {0, 24}, .size = {70, 70}});
        Text* price = kit::Label(lt, {.name = "Price",
                                      .pos = {0, -42},
                                      .size = {150, 44},
                                      .text = "100 橡果",
                                      .fontSize = 28,
                                      .color = Color(0.9f, 0.9f, 0.94f)});
        // Added after the cover, which keeps the cover the first child and draws the face above
        // it.
        slots->faces.emplace_back(Face(slot->transform(), names[i]));
        slots->prices.emplace_back(price);
        menu->characterSprites.push_back(CharacterSprite(names[i]));
    }
    // Starts with no text. Its box covers y -250 to -166 and so begins 16 px below the second
    // row's tags, which end at -150.
    slots->nextUnlock = kit::Label(cht, {.name = "NextUnlock",
                                         .pos = {0, -208},
                                         .size = {640, 84},
                                         .text = "",
                                         .fontSize = 30,
                                         .color = Color(0.92f, 0.93f, 0.97f)});
    // Calls the service on the camera rather than the menu, with 11 passed as the argument. The
    // game object is kept instead of the Button, as that is what the menu stores.
    GameObject* shopVideo = kit::Button(cht, {.name = "ShopVideoBtn",
                                              .pos = {0, -330},
                                              .size = {440, 100},
                                              .label = "看视频 +100 橡果",
                                              .color = kit::colors::warn,
                                              .onClick = {service, "CallVideo", 11}})
                                ->gameObject();
    kit::Button(cht, {.name = "BtnClose",
                      .anchor = topRight,
                      .pos = {-80, -80},
                      .size = {100, 100},
                      .label = "X",
                      .color = kit::colors::warn,
                      .onClick = {menu, "BtnClose"}});

    // The menu finds none of these by name here: each pointer is set by hand, so a new panel
    // element the menu works with needs its own line in this block.
    menu->panelGamePlay = play;
    menu->panelEnd = end;
    menu->panelCharacters = chars;
    menu->tapToJump = tap->gameObject();
    menu->backButton = back->gameObject();
    menu->ShopVideoBtn = shopVideo;
    menu->imgBestScore = badge->gameObject();
    menu->score = scoreText->gameObject();
    menu->acornQty = acornText->gameObject();
    menu->acornQtyEnd = acornEnd->gameObject();
    menu->bestScoreEnd = bestEnd->gameObject();
    menu->bestScoreGame = bestGame->gameObject();
    menu->addedAcorns = added->gameObject();
    menu->btnNewCharacter = newChar->gameObject();
    // The same key the sound button is built with, so the first picture agrees with its label. The
    // menu gets both keys as text and the button's Image to put them on.
    menu->iconSoundOn = "circle-hop/ui/soundOn";
    menu->iconSoundOff = "circle-hop/ui/soundOff";
    // The starting texts "0/100" and "100 橡果" above contain this number as plain text, so a new
    // price has to be entered there too.
    menu->priceForOneCharacter = 100;
    menu->imgSound = sound->GetComponent<Image>();
    menu->VideoBtn = video;
    menu->CommentBtn = comment;
}

}  // namespace circle_hop::content
