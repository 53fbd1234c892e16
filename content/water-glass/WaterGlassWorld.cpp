/*
 * Builds the solid pieces that scenes are put together from: blocks, the glass and the tap. Each
 * builder creates its objects, fills in their components from a def struct and returns the root,
 * to which the caller may add its own behaviour. Solid boxes take their size from the transform's
 * scale over a 1 by 1 collider, while triggers stay unscaled and size the collider itself. A piece
 * gets a Rigidbody2D only when its def asks for a body.
 */
#include "content/water-glass/WaterGlassWorld.h"

#include "games/water-glass/GlassOut.h"
#include "games/water-glass/ParticleGenerator.h"
#include "platform/audio/Audio.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace water_glass::content {

using namespace platform;

GameObject* Block(const BlockDef& d) {
    GameObject* go = GameObject::Create(d.name);
    if (!d.tag.empty()) go->setTag(d.tag);
    go->transform()->setPosition(Vector3(d.pos, 0));
    if (d.angle != 0) go->transform()->setEulerAngles({0, 0, d.angle});
    // The scale carries the size to both sprite and collider: a size of {8, 1} stretches the 1 by
    // 1 collider to 8 by 1. Setting the real size on the collider as well would apply it twice.
    go->transform()->setLocalScale(Vector3(d.size, 1));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("water-glass/block");
    sr->color = d.color;
    sr->sortingOrder = d.sortingOrder;
    if (d.body) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setMass(5);
        rb->setContinuousOnlyWhenFast(true);
    }
    auto* col = go->AddComponent<BoxCollider2D>();
    col->setSize({1, 1});
    col->setSharedMaterial(PhysicsMaterial2D{.friction = d.friction, .bounciness = 0});
    return go;
}

namespace {
// Position is relative to the glass root, so the walls follow when the root moves.
GameObject* Wall(Transform* parent, const std::string& name, Vector2 local, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(Vector3(local, 0));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("water-glass/block");
    sr->color = Color(0.55f, 0.75f, 0.92f, 1.0f);
    sr->sortingOrder = 2;
    go->transform()->setLocalScale(Vector3(size, 1));
    auto* col = go->AddComponent<BoxCollider2D>();
    col->setSize({1, 1});
    col->setSharedMaterial(PhysicsMaterial2D{.friction = 0.8f, .bounciness = 0});
    return go;
}
// Has no sprite, and being a trigger it reports overlaps without blocking the water.
GameObject* Trigger(Transform* parent, const std::string& name, Vector2 local, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->setLayer(LayerMask::NameToLayer("Ignore Raycast"));
    go->transform()->setLocalPosition(Vector3(local, 0));
    auto* col = go->AddComponent<BoxCollider2D>();
    col->setSize(size);
    col->setIsTrigger(true);
    return go;
}
}  // namespace

GameObject* Glass(const GlassDef& d) {
    GameObject* root = GameObject::Create("Glass");
    if (d.body) root->setTag("GlassParent");
    // The root sits at the middle of the bottom edge, so children use x = 0 as the centre line and
    // y = 0 as the underside. With bottomLeft.x = -0.7 and width 1.4, the root lands at x = 0.
    Vector2 c = d.bottomLeft + Vector2(d.size.x * 0.5f, 0);
    root->transform()->setPosition(Vector3(c, 0));
    // Created before the walls and triggers to stay child 0; a child added ahead of it would shift
    // that index.
    GameObject* face = GameObject::Create("Face", root->transform());
    face->transform()->setLocalPosition({0, d.size.y * 0.5f, 0});
    face->transform()->setLocalScale({d.size.x, d.size.y, 1});
    auto* sr = face->AddComponent<SpriteRenderer>();
    sr->setSprite("water-glass/glass-face");
    sr->sortingOrder = -1;
    const float t = 0.1f;
    Wall(root->transform(), "Bottom", {0, t * 0.5f}, {d.size.x, t});
    // The side walls lie inside the given width: at 1.4 wide and 0.1 thick the left one is centred
    // at -0.65 and covers -0.7 to -0.6.
    Wall(root->transform(), "Left", {-(d.size.x - t) * 0.5f, d.size.y * 0.5f}, {t, d.size.y});
    Wall(root->transform(), "Right", {(d.size.x - t) * 0.5f, d.size.y * 0.5f}, {t, d.size.y});
    // For a 1.4 by 1.7 glass this is 1.15 by 1.36, centred at y = 0.765. It leaves 0.025 to each
    // side wall and ends at 1.445, below the rim, so a drop level with the rim doesn't touch it
    // yet.
    Trigger(root->transform(), "GlassFill", {0, d.size.y * 0.45f}, {d.size.x - 2.5f * t, d.size.y * 0.8f});
    // Reaches 0.3 past the glass on every side: 2.0 by 2.3 for the default size.
    GameObject* out = Trigger(root->transform(), "GlassOut", {0, d.size.y * 0.5f}, {d.size.x + 0.6f, d.size.y + 0.6f});
    out->AddComponent<GlassOut>();
    if (d.body) {
        auto* rb = root->AddComponent<Rigidbody2D>();
        rb->setMass(30);
        // Keeps the glass upright: water or a crate can push it along but not tip it over.
        rb->setFreezeRotation(true);
        rb->setContinuousOnlyWhenFast(true);
    }
    return root;
}

GameObject* Tap(const TapDef& d) {
    GameObject* go = GameObject::Create("Tap");
    go->transform()->setPosition(Vector3(d.pos, 0));
    GameObject* body = GameObject::Create("Spout", go->transform());
    // The spout is drawn above the tap's own position, which leaves the origin free below it.
    body->transform()->setLocalPosition({0, 0.25f, 0});
    body->transform()->setLocalScale({0.35f, 0.4f, 1});
    body->AddComponent<SpriteRenderer>()->setSprite("water-glass/tap");
    auto* src = go->AddComponent<AudioSource>();
    src->setClip(AudioClips::Get("water-glass/pour"));
    src->setLoop(true);
    // The looping pour sound stays silent until other code plays it.
    src->setPlayOnAwake(false);
    if (d.generator) {
        go->setTag("Interactive");
        auto* pg = go->AddComponent<ParticleGenerator>();
        pg->particleForce = {0, -6, 0};
        // Added switched off, so the generator must be enabled before it runs.
        pg->setEnabled(false);
    }
    return go;
}

}  // namespace water_glass::content
