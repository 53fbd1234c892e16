// The characters, registered as templates under one folder: the default one ("MovedEye") is a body
// with a separate eye; the others are a body with a hop animation.
#include <string>

#include "content/circle-hop/CircleHopScenes.h"
#include "games/circle-hop/CharactersCtrl.h"
#include "games/circle-hop/Eye.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/MovePlayer.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace circle_hop::content {

using namespace platform;
using Pellory::CharactersCtrl;

namespace {

SpriteRenderer* Sprite(GameObject* go, const std::string& sprite, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// The position is local to the parent, so a part keeps its offset wherever the character is
// placed.
GameObject* Part(Transform* parent, const std::string& name, const std::string& sprite, Vector3 pos, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(pos);
    Sprite(go, sprite, order);
    return go;
}

// The body every character hops with: physics, sprite, collider, its sound source and the hop.
void MakeBody(GameObject* go, const std::string& sprite) {
    // Order 5 is the reference for the other parts: eyes and beaks use 6 or 7 to lie over the
    // body, the Bunny's ears use 4 to lie behind it.
    Sprite(go, sprite, 5);
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Gravity does not pull a kinematic body, so the scale of 1 set next counts only while the
    // body is dynamic.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(1);
    rb->setFreezeRotation(true);
    // Sweeps the body's path between physics steps; otherwise a fast hop could skip through the
    // course's bars, which are only 0.14 and 0.22 units thick.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    go->AddComponent<CircleCollider2D>()->setRadius(0.27f);
    go->AddComponent<AudioSource>()->setPlayOnAwake(false);
    auto* mp = go->AddComponent<Pellory::MovePlayer>();
    mp->velocityX = 1.8f;
    mp->velocityY = 5.2f;
}

// The root only groups; the physics sits on the child "Body". The eye container is the body's
// sibling, so it does not inherit the body's movement, and Eye is given the transforms it needs to
// link the two.
GameObject* MovedEye() {
    GameObject* root = GameObject::Create("MovedEye");
    GameObject* body = GameObject::Create("Body", root->transform());
    MakeBody(body, CharacterSprite("MovedEye"));
    GameObject* group = GameObject::Create("EyeContainer", root->transform());
    GameObject* eye = Part(group->transform(), "Eye", "circle-hop/eyeWhite", Vector3(0.11f, 0.07f, 0), 6);
    GameObject* pupil = Part(group->transform(), "EyeIn", "circle-hop/pupil", Vector3(0.16f, 0.07f, 0), 7);
    auto* e = body->AddComponent<Pellory::Eye>();
    e->eyeContainer = group->transform();
    e->eye = eye->transform();
    e->eyeIn = pupil->transform();
    e->stepAngle = 25;
    e->smooth = 6;
    e->setEnabled(false);  // the loader enables it when this character plays
    return root;
}

// "IsHop" is true for one frame; the squash then plays to its end.
AnimatorControllerPtr HopController() {
    // Built on the first call only; later calls return the same controller, so a change to it
    // reaches every Hopper character.
    static AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->name = "circle-hop/hop";
        ctl->parameters.push_back({"IsHop", AnimParamType::Bool, 0});
        ctl->states.push_back({"idle", nullptr, true, 1});
        // At 0.08 s the body is 1.2 wide and 0.75 high, and by 0.25 s it is back to 1 by 1, so the
        // return to idle shows no jump.
        ctl->states.push_back(
            {"hop",
             ScaleClip("hop", "", 0.25f, {{0, 1}, {0.08f, 1.2f}, {0.25f, 1}}, {{0, 1}, {0.08f, 0.75f}, {0.25f, 1}}),
             false, 1});
        ctl->transitions.push_back({"idle", "hop", {{AnimCondition::Op::If, "IsHop", 0}}});
        ctl->transitions.push_back({"hop", "idle", {}, true, 1});
        ctl->defaultState = "idle";
        return ctl;
    }();
    return c;
}

// A character with a face of its own and a squash on each hop.
GameObject* Hopper(const std::string& name) {
    // Here the root itself is the body, while MovedEye has it on a child; code looking for a
    // character's components must cope with both layouts.
    GameObject* root = GameObject::Create(name);
    MakeBody(root, CharacterSprite(name));
    Transform* t = root->transform();
    Part(t, "EyeL", "circle-hop/dot", Vector3(0.05f, 0.1f, 0), 6);
    Part(t, "EyeR", "circle-hop/dot", Vector3(0.17f, 0.1f, 0), 6);
    if (name == "Chick" || name == "Owl") {
        GameObject* beak = Part(t, "Beak", "circle-hop/beak", Vector3(0.27f, -0.02f, 0), 6);
        beak->transform()->setLocalEulerAngles(Vector3(0, 0, -90));
    }
    if (name == "Bunny") {
        // The ears reuse the body's picture, narrowed to 0.3 and 0.6 high, so they match its
        // colour.
        Part(t, "EarL", CharacterSprite("Bunny"), Vector3(-0.08f, 0.42f, 0), 4)
            ->transform()
            ->setLocalScale(Vector3(0.3f, 0.6f, 1));
        Part(t, "EarR", CharacterSprite("Bunny"), Vector3(0.1f, 0.42f, 0), 4)
            ->transform()
            ->setLocalScale(Vector3(0.3f, 0.6f, 1));
    }
    root->AddComponent<Animator>()->setController(HopController());
    return root;
}

}  // namespace

void RegisterTemplates() {
    for (const std::string& name : CharacterNames()) {
        const std::string path = CharactersCtrl::kTemplateFolder + name;
        // Builders are registered, not finished objects. The lambda copies the name because it
        // runs after this loop has ended. MovedEye takes no name: its own is written into the
        // function.
        if (name == CharactersCtrl::kDefaultCharacter) Templates::Register(path, &MovedEye);
        else Templates::Register(path, [name] { return Hopper(name); });
    }
}

}  // namespace circle_hop::content
