// The arena's stored objects: fighters (one per skin), the hook, the aim marker, the crown, the
// respawn marker, the ring under the human and the two effects.
#include <string>

#include "content/hook-arena/HookScenes.h"
#include "content/kit/Kit.h"
#include "games/hook-arena/Controll.h"
#include "games/hook-arena/DeathPlayerPoint.h"
#include "games/hook-arena/OnHook.h"
#include "games/hook-arena/OnTextLayer.h"
#include "games/hook-arena/Rotate_hook.h"
#include "games/hook-arena/textName.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutCheck.h"

namespace hook_arena::content {

using namespace platform;

namespace {

// Three colours tell the skins apart. The hat colour is used twice, for the hat and for the nose.
struct SkinLook {
    Color body, head, hat;
};
// The row number is the skin number, so row 2 is the look of the template Skin2. A row beyond
// kSkinCount fails to compile, but a missing one compiles and leaves default colours, so change
// the table and the constant together.
const SkinLook kLooks[kSkinCount] = {
    {Color::FromRGBA8(66, 133, 244), Color::FromRGBA8(255, 214, 170), Color::FromRGBA8(30, 60, 140)},
    {Color::FromRGBA8(234, 67, 53), Color::FromRGBA8(255, 214, 170), Color::FromRGBA8(120, 20, 20)},
    {Color::FromRGBA8(52, 168, 83), Color::FromRGBA8(255, 214, 170), Color::FromRGBA8(250, 220, 60)},
    {Color::FromRGBA8(251, 188, 5), Color::FromRGBA8(255, 214, 170), Color::FromRGBA8(200, 90, 20)},
    {Color::FromRGBA8(156, 39, 176), Color::FromRGBA8(230, 190, 160), Color::FromRGBA8(255, 255, 255)},
    {Color::FromRGBA8(40, 40, 48), Color::FromRGBA8(200, 170, 140), Color::FromRGBA8(230, 30, 90)},
};

// Idle, running and throwing, driven by the fighters' "RUN" and "HOOK" bools.
AnimatorControllerPtr FighterController() {
    // Built on the first call and kept in a static, so the fighters share one controller object.
    // Changing it through one fighter's pointer would change it for the others too; per-fighter
    // state belongs in the Animator.
    static AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->name = "hook-arena/fighter";
        ctl->parameters = {{"RUN", AnimParamType::Bool, 0}, {"HOOK", AnimParamType::Bool, 0}};
        // Transitions and the default state refer to these names as plain strings, so a renamed
        // state must be renamed below as well.
        for (const char* n : {"Idle", "Run", "Hook"}) {
            AnimState st;
            st.name = n;
            ctl->states.push_back(st);
        }
        using Op = AnimCondition::Op;
        // The "*" row lets a throw start from whatever state is current. The two ways out of Hook
        // both need HOOK to be off and split on RUN, so exactly one of them fits. For example, a
        // running fighter that throws goes Run to Hook, and when HOOK drops with RUN still on it
        // goes straight back to Run without passing through Idle.
        ctl->transitions = {
            {"*", "Hook", {{Op::If, "HOOK"}}},
            {"Hook", "Run", {{Op::IfNot, "HOOK"}, {Op::If, "RUN"}}},
            {"Hook", "Idle", {{Op::IfNot, "HOOK"}, {Op::IfNot, "RUN"}}},
            {"Idle", "Run", {{Op::If, "RUN"}}},
            {"Run", "Idle", {{Op::IfNot, "RUN"}}},
        };
        // A new fighter has both bools at 0, and none of the transitions out of Idle fits that, so
        // it rests here until one is set.
        ctl->defaultState = "Idle";
        return ctl;
    }();
    return c;
}

// The root carries the OnHook logic while the head and the chain are separate children. The head
// can therefore travel away from the root, with the line drawn between them.
GameObject* Hook() {
    GameObject* root = GameObject::Create("Hook");
    auto* oh = root->AddComponent<OnHook>();
    oh->maxDist = 26;
    GameObject* head = Part(root->transform(), {.name = "head",
                                                .mesh = PrimitiveMesh::Sphere,
                                                .pos = {0, 1.5f, 0},
                                                .scale = {0.9f, 0.9f, 0.9f},
                                                .color = Color::FromRGBA8(90, 90, 100)});
    auto* trigger = head->AddComponent<SphereCollider>();
    // As a trigger the head reports what it meets without pushing it, so a catch does not knock
    // the target aside through physics.
    trigger->setIsTrigger(true);
    trigger->setRadius(0.9f);
    // A kinematic body: the head is moved by code and its trigger must still meet static obstacles.
    head->AddComponent<Rigidbody>()->setIsKinematic(true);
    kit::Source(head->transform(), {.clip = "hook-arena/clank", .volume = 0.8f});
    GameObject* chain = GameObject::Create("chain", root->transform());
    auto* line = chain->AddComponent<LineRenderer>();
    // Two points are enough for a straight chain, one for each end. Their positions are not set
    // here.
    line->setPositionCount(2);
    line->setWidth(0.25f);
    line->setColor(Color::FromRGBA8(70, 60, 50));
    // OnHook gets its two children by direct reference, so their object names can change without
    // breaking it.
    oh->hook = head;
    oh->chain = chain;
    return root;
}

// Builds one complete fighter for a skin number. The number indexes kLooks without a check, so it
// must lie from 0 to kSkinCount - 1; the loop in RegisterTemplates keeps to that range. Physics
// and control sit on the root, and the visible shapes hang under Model.
GameObject* Fighter(int skin) {
    const SkinLook& look = kLooks[skin];
    GameObject* root = GameObject::Create("Fighter" + std::to_string(skin));
    auto* body = root->AddComponent<Rigidbody>();
    body->setMass(1);
    // Contacts would otherwise tip the body over, since it rests on a sphere; turning is left to
    // code.
    body->setFreezeRotation(true);
    auto* sphere = root->AddComponent<SphereCollider>();
    // Centre height 1 less radius 1 gives 0, so the root's origin is the point where the fighter
    // touches the floor. Placing a fighter at floor height therefore needs no offset.
    sphere->setCenter(Vector3(0, 1, 0));
    sphere->setRadius(1);

    // The Animator and the coloured parts live on this child, so animating or turning the model
    // leaves the root's collider and body alone.
    GameObject* model = GameObject::Create("Model", root->transform());
    model->AddComponent<Animator>()->setController(FighterController());
    Part(model->transform(), {.name = "Body",
                              .mesh = PrimitiveMesh::Capsule,
                              .pos = {0, 1, 0},
                              .scale = {1.2f, 1, 1.2f},
                              .color = look.body});
    Part(model->transform(),
         {.name = "Head", .mesh = PrimitiveMesh::Sphere, .pos = {0, 2.4f, 0}, .scale = {1, 1, 1}, .color = look.head});
    Part(model->transform(), {.name = "Hat",
                              .mesh = PrimitiveMesh::Cylinder,
                              .pos = {0, 3.0f, 0},
                              .scale = {1.1f, 0.2f, 1.1f},
                              .color = look.hat});
    // The nose and the hand both sit at z 0.5, which makes +z the visible front of the fighter.
    // The nose keeps the default cube mesh.
    Part(model->transform(),
         {.name = "Nose", .pos = {0, 2.4f, 0.5f}, .scale = {0.25f, 0.25f, 0.3f}, .color = look.hat});
    Part(model->transform(), {.name = "Hand",
                              .mesh = PrimitiveMesh::Sphere,
                              .pos = {0.7f, 1.4f, 0.5f},
                              .scale = {0.45f, 0.45f, 0.45f},
                              .color = Color::FromRGBA8(90, 90, 100)});

    // Two levels: NameText carries the textName logic, and its child Name carries the text with
    // its height and tilt. The offset of 4.2 clears the hat, whose centre is at 3.0.
    GameObject* label = GameObject::Create("NameText", root->transform());
    auto* nameLabel = label->AddComponent<textName>();
    GameObject* text = GameObject::Create("Name", label->transform());
    text->transform()->setLocalPosition(Vector3(0, 4.2f, 0));
    // Tilted back by 55 degrees so that the text lies towards a camera looking down from above.
    text->transform()->setLocalEulerAngles(Vector3(55, 0, 0));
    auto* tm = text->AddComponent<TextMesh>();
    tm->text = "";
    tm->fontSize = 40;
    tm->characterSize = 0.2f;  // the far side's names read too
    tm->anchor = TextAnchor::MiddleCenter;
    tm->alignment = TextAlignment::Center;
    tm->color = Color::white();
    text->AddComponent<OnTextLayer>();
    // A dark plate under the name: the name reads on the pale floor, the sand and a dark fighter alike.
    // Opaque, so the nearer of two crowded labels hides the other's letters rather than dimming them.
    GameObject* plate = GameObject::Create("Plate", text->transform());
    // The plate is a child of the text and shares its tilt. The small z offset separates the two
    // surfaces so they do not lie in the same plane.
    plate->transform()->setLocalPosition(Vector3(0, 0, 0.05f));
    plate->transform()->setLocalScale(Vector3(4.5f, 1.2f, 1));
    auto* sr = plate->AddComponent<SpriteRenderer>();
    sr->setSprite(kit::kRounded);
    sr->color = Color(0.05f, 0.07f, 0.12f);
    sr->sortingOrder = 599;
    // A new fighter has an empty name, so the plate starts hidden too; textName holds the
    // reference needed to show it.
    plate->SetActive(false);
    nameLabel->plate = plate;

    auto* c = root->AddComponent<Controll>();
    c->Bot = false;
    c->team = 1;
    c->skinModel = model;
    // Fetched while the fighter is being built, so the Hook template must be in the table by then.
    // RegisterTemplates puts it in first, ahead of the skins. What is stored is the template and
    // not a child of this fighter.
    c->Hook = Templates::Get("hook-arena/Hook");
    c->hookSpeed = 36;
    c->speed = 7;
    c->hookAimSpeed = 3;
    // This is the NameText holder, not the inner Name object that carries the TextMesh.
    c->nameText = label;
    return root;
}

// Builds a one-shot puff. The rate is 0, so the particles come from the single burst at time 0,
// and with lifetimes of at most 0.7 seconds the last one is gone about 0.7 seconds after the
// start.
GameObject* Effect(const std::string& name, Color color, int count) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.6f;
    ps->main.loop = false;
    ps->main.startLifetime = MinMax(0.3f, 0.7f);
    ps->main.startSpeed = MinMax(2, 6);
    ps->main.startSize = MinMax(0.3f, 0.6f);
    ps->main.startColor = color;
    // The object removes itself when it stops, so whoever spawns an effect must not keep using its
    // pointer afterwards.
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
    ps->shape.type = ParticleShape::Sphere;
    ps->shape.radius = 0.5f;
    return go;
}

}  // namespace

// Stores one builder under each name. The names are the link to the rest of the arena:
// MakeGameManager and Fighter look templates up by these exact strings.
void RegisterTemplates() {
    Templates::Register("hook-arena/Hook", &Hook);
    // The lambda captures s by value. A reference would point at the loop variable after it has
    // gone, and the number would no longer be valid when the builder runs later.
    for (int s = 0; s < kSkinCount; ++s)
        Templates::Register("hook-arena/Skins/Skin" + std::to_string(s), [s] { return Fighter(s); });
    Templates::Register("hook-arena/HookAim", [] {
        GameObject* root = GameObject::Create("HookAim");
        // The shaft is centred at z 7 and is 12 long, so it runs from 1 to 13 and leaves a gap in
        // front of the fighter's centre.
        Part(root->transform(),
             {.name = "Arrow", .pos = {0, 0.15f, 7}, .scale = {0.35f, 0.1f, 12}, .color = Color(1, 1, 1, 0.55f)});
        // A square of side 0.9 turned by 45 degrees shows a corner to the front. Its half diagonal
        // is about 0.64, so around 13.2 it covers 12.56 to 13.84 and overlaps the end of the
        // shaft.
        Part(root->transform(), {.name = "Tip",
                                 .pos = {0, 0.15f, 13.2f},
                                 .euler = {0, 45, 0},
                                 .scale = {0.9f, 0.1f, 0.9f},
                                 .color = Color(1, 1, 1, 0.7f)});
        return root;
    });
    Templates::Register("hook-arena/Crown", [] {
        GameObject* root = GameObject::Create("Crown");
        GameObject* crown = Part(root->transform(), {.name = "CrownModel",
                                                     .mesh = PrimitiveMesh::Cylinder,
                                                     .pos = {0, 4.0f, 0},
                                                     .scale = {0.9f, 0.3f, 0.9f},
                                                     .color = Color::FromRGBA8(255, 200, 40)});
        // The spin is on the model and not on the root, so the root can be placed on a fighter
        // while the model and its jewel turn about the vertical axis.
        crown->AddComponent<Rotate_hook>()->RotVector3 = Vector3(0, 90, 0);
        // The jewel inherits the crown's scale of 0.9, 0.3, 0.9, so its own values undo the
        // flattening: 0.3 x 0.9, 0.9 x 0.3 and 0.3 x 0.9 each give 0.27, a round ball. Changing
        // the crown's scale means working these out again.
        Part(crown->transform(), {.name = "Jewel",
                                  .mesh = PrimitiveMesh::Sphere,
                                  .pos = {0, 1.2f, 0.5f},
                                  .scale = {0.3f, 0.9f, 0.3f},
                                  .color = Color::FromRGBA8(230, 40, 60)});
        return root;
    });
    Templates::Register("hook-arena/DeathPlayerPoint", [] {
        GameObject* root = GameObject::Create("DeathPlayerPoint");
        root->AddComponent<DeathPlayerPoint>();
        // A flat translucent disc. It is not marked solid, so Part adds no collider and fighters
        // can walk across it.
        Part(root->transform(), {.name = "Mark",
                                 .mesh = PrimitiveMesh::Cylinder,
                                 .pos = {0, 0.05f, 0},
                                 .scale = {1.6f, 0.05f, 1.6f},
                                 .color = Color(0.2f, 0.2f, 0.2f, 0.6f)});
        return root;
    });
    Templates::Register("hook-arena/playerCircle", [] {
        GameObject* root = GameObject::Create("playerCircle");
        // Like the respawn mark this has no collider from Part, so the ring can follow a fighter
        // without pushing anything. It is set slightly lower than that mark, at 0.04 against 0.05.
        Part(root->transform(), {.name = "Ring",
                                 .mesh = PrimitiveMesh::Cylinder,
                                 .pos = {0, 0.04f, 0},
                                 .scale = {2.6f, 0.04f, 2.6f},
                                 .color = Color::FromRGBA8(80, 230, 120)});
        return root;
    });
    // MakeGameManager stores this effect at index 0 and the Caught one at index 1, so code that
    // picks by index depends on that order.
    Templates::Register("hook-arena/Effects/Home",
                        [] { return Effect("EffectHome", Color::FromRGBA8(255, 210, 60), 14); });
    Templates::Register("hook-arena/Effects/Caught",
                        [] { return Effect("EffectCaught", Color::FromRGBA8(240, 70, 60), 18); });
}

}  // namespace hook_arena::content
