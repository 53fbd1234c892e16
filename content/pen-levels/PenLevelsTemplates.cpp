// The path pieces the level's spline decorator lays (plain, with an ink refill, a coin or a block), the
// refill burst, and the shop's pen figures.
#include <memory>

#include "content/kit/Kit.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/CharacterInfoN.h"
#include "games/pen-levels/CollectibleRotate.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace pen_levels::content {

using namespace platform;

namespace {

// Registers factory functions that each build one game object in code: path pieces, pickups,
// blocks, the ink burst and a shop pen for each colour. The piece, pickup and block helpers keep
// the visible mesh on a child of the object with the tag and collider, so a mesh can be scaled or
// turned without changing what is hit. Clip tracks find their target by child name, with "" for
// the animated object itself, so names and resting heights must agree between clips and helpers.
// Path pieces share one controller, while each pickup built gets its own.
AnimatorControllerPtr PieceController() {
    static AnimatorControllerPtr c = [] {
        auto p = std::make_shared<AnimatorController>();
        p->name = "pen-levels/piece";
        p->states.push_back({"Idle", nullptr, true, 1});
        // The slab is 0.3 thick and centred at -0.15, so its top rests at 0; the clip lifts that
        // top to 0.2 at 0.1 s and has it back by 0.25 s. The first and last keys equal the height
        // Piece gives the slab, so it neither jumps at the start nor stays raised.
        p->states.push_back({"PathAnim",
                             kit::Anim("PathAnim", 0.25f,
                                       {kit::Track("Slab", AnimProperty::LocalPositionY,
                                                   {{0, -0.15f}, {0.1f, 0.05f}, {0.25f, -0.15f}})}),
                             false, 1});
        p->defaultState = "Idle";
        return p;
    }();
    return c;
}

// The state name also names the clip and the controller. The height track starts at 1 because
// Pickup rests its root at local y 1; change one without the other and the pickup jumps as the
// clip starts. It then rises to 2.2 while all three scales shrink to 0.
AnimatorControllerPtr PickupController(const char* state) {
    auto p = std::make_shared<AnimatorController>();
    p->name = std::string("pen-levels/") + state;
    p->states.push_back({"Idle", nullptr, true, 1});
    p->states.push_back({state,
                         kit::Anim(state, 0.3f,
                                   {kit::Track("", AnimProperty::LocalPositionY, {{0, 1}, {0.3f, 2.2f}}),
                                    kit::Track("", AnimProperty::LocalScaleX, {{0, 1}, {0.3f, 0}}),
                                    kit::Track("", AnimProperty::LocalScaleY, {{0, 1}, {0.3f, 0}}),
                                    kit::Track("", AnimProperty::LocalScaleZ, {{0, 1}, {0.3f, 0}})}),
                         false, 1});
    p->defaultState = "Idle";
    return p;
}

// A path piece: the painted slab and the trigger that counts it.
GameObject* Piece(const char* name) {
    GameObject* piece = GameObject::Create(name);
    piece->setTag("Fill");
    Mesh(PrimitiveMesh::Cube, "Slab", piece->transform(), {0, -0.15f, 0}, {5, 0.3f, kPieceLength}, kPathMat);
    auto* trigger = piece->AddComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setCenter({0, 1, 0});
    // Shorter than the piece by 0.4, so pieces laid end to end leave a gap between their triggers
    // and neighbours don't overlap. It belongs to the root, so the slab's bump doesn't move it.
    trigger->setSize({4.6f, 3, kPieceLength - 0.4f});
    auto* anim = piece->AddComponent<Animator>();
    anim->setController(PieceController());
    // Off from the start: the piece doesn't animate until something enables this component.
    anim->setEnabled(false);
    return piece;
}

GameObject* Pickup(const char* name, const char* tag, const char* state, PrimitiveMesh shape, Vector3 meshScale,
                   const char* material) {
    GameObject* g = GameObject::Create(name);
    g->setTag(tag);
    g->transform()->setLocalPosition({0, 1, 0});
    // The size goes on the child, which leaves the root at scale 1, the value the shrinking clip
    // starts from, and keeps the trigger radius independent of the mesh.
    Mesh(shape, "Mesh", g->transform(), {0, 0, 0}, meshScale, material);
    auto* trigger = g->AddComponent<SphereCollider>();
    trigger->setIsTrigger(true);
    trigger->setRadius(0.9f);
    g->AddComponent<Animator>()->setController(PickupController(state));
    g->AddComponent<CollectibleRotate>()->rotValues = {0, 120, 0};
    return g;
}

// A block beside the centre line: the pen passes on the line, drifting to that side kills it.
GameObject* Block(const char* name, float side) {
    GameObject* root = GameObject::Create(name);
    GameObject* g = GameObject::Create("Block", root->transform());
    g->setTag("Obstacle");
    // The offset is on the child, so placing the root on the centre line keeps the block to its
    // side. For side 1 it spans x from 1.4 - 0.85 = 0.55 to 2.25, within the slab's half width of
    // 2.5, and its base rests at y 0.
    g->transform()->setLocalPosition({side * 1.4f, 0.8f, 0});
    Mesh(PrimitiveMesh::Cube, "Mesh", g->transform(), {0, 0, 0}, {1.7f, 1.6f, 1.2f}, kBlockMat);
    // Must match the mesh scale in the line above, as the mesh is scaled on a child and the
    // collider doesn't follow it.
    g->AddComponent<BoxCollider>()->setSize({1.7f, 1.6f, 1.2f});
    return root;
}

}  // namespace

void RegisterTemplates() {
    Templates::Register(kPath, [] { return Piece("Path"); });
    Templates::Register(kInk, [] {
        return Pickup("Collectible", "Collectible", "Collected", PrimitiveMesh::Capsule, {0.6f, 0.5f, 0.6f},
                      kCollectible);
    });
    Templates::Register(kCoin, [] {
        GameObject* coin = Pickup("Coin", "Coins", "Coin", PrimitiveMesh::Cylinder, {0.9f, 0.08f, 0.9f}, kCoinMat);
        // Stand the coin up so it spins about the vertical.
        coin->transform()->Find("Mesh")->setLocalEulerAngles({90, 0, 0});
        return coin;
    });
    Templates::Register(kBlockL, [] { return Block("BlockL", -1); });
    Templates::Register(kBlockR, [] { return Block("BlockR", 1); });
    Templates::Register(kInkBurst, [] {
        GameObject* go = GameObject::Create("InkBurst");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 0.5f;
        // A looping system would never finish, and the Destroy stop action below depends on it
        // finishing.
        ps->main.loop = false;
        ps->main.startLifetime = MinMax(0.3f, 0.5f);
        ps->main.startSpeed = MinMax(3, 6);
        ps->main.startSize = MinMax(0.2f, 0.4f);
        ps->main.startColor = PenColours()[0].color;
        ps->main.stopAction = ParticleStopAction::Destroy;
        // With no steady emission the burst is the only source of particles.
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {ParticleBurst{0, 14, 1, 0.01f}};
        ps->shape.type = ParticleShape::Sphere;
        ps->shape.radius = 0.5f;
        return go;
    });

    const auto& colours = PenColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        // The index is captured by value because the loop variable is gone once the factory runs
        // later; the colour is then looked up again by that index.
        Templates::Register(kShopEntry + std::to_string(i), [i] {
            const PenColour& c = PenColours()[i];
            GameObject* entry = GameObject::Create(c.name);
            auto* info = entry->AddComponent<CharacterInfoN>();
            info->characterName = c.name;
            info->characterPrice = c.price;
            info->isFree = c.free;
            // A pen leaning a little: body, cap and the coloured tip.
            GameObject* body = CreatePrimitive(PrimitiveMesh::Cylinder, "Body", entry->transform());
            body->transform()->setLocalScale({0.5f, 1.2f, 0.5f});
            body->transform()->setLocalEulerAngles({0, 0, 15});
            body->GetComponent<MeshRenderer>()->material()->color = c.color;
            GameObject* cap = CreatePrimitive(PrimitiveMesh::Cylinder, "Cap", body->transform());
            cap->transform()->setLocalPosition({0, 0.85f, 0});
            cap->transform()->setLocalScale({1.1f, 0.3f, 1.1f});
            cap->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(235, 235, 240);
            GameObject* tip = CreatePrimitive(PrimitiveMesh::Sphere, "Tip", body->transform());
            tip->transform()->setLocalPosition({0, -1.05f, 0});
            // Scales multiply down the hierarchy: 0.6 x 0.5 = 0.3 across and 0.3 x 1.2 = 0.36
            // along the pen, so the tip comes out nearly round.
            tip->transform()->setLocalScale({0.6f, 0.3f, 0.6f});
            tip->GetComponent<MeshRenderer>()->material()->color = c.color;
            return entry;
        });
    }
}

}  // namespace pen_levels::content
