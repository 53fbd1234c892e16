/*
 * Registers the recipe for one water drop under DynamicParticle::kTemplate: a small sprite with a
 * short trail, a light body and a round collider.
 */
#include "content/water-glass/WaterGlassContent.h"
#include "games/water-glass/DynamicParticle.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace water_glass::content {

using namespace platform;

void RegisterTemplates() {
    Templates::Register(DynamicParticle::kTemplate, [] {
        GameObject* go = GameObject::Create("DynamicParticle");
        go->setTag("DynamicParticle");
        // A negative layer means there is none to use, and the drop then stays on the layer it was
        // created with.
        if (int l = DynamicParticle::DropLayer(); l >= 0) go->setLayer(l);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite("water-glass/drop");
        sr->sortingOrder = 1;
        auto* trail = go->AddComponent<TrailRenderer>();
        trail->time = 0.08f;
        trail->startWidth = 0.1f;
        trail->startColor = Color(0.25f, 0.6f, 1.0f, 0.6f);
        // Same colour as the start but with zero alpha, so the trail fades out without changing
        // hue.
        trail->endColor = Color(0.25f, 0.6f, 1.0f, 0);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setMass(0.2f);
        // A drop that can't spin slides along a line instead of rolling, which is why the low
        // friction below matters.
        rb->setFreezeRotation(true);
        rb->setContinuousOnlyWhenFast(true);  // a heap at rest skips the continuous pass
        auto* col = go->AddComponent<CircleCollider2D>();
        // A diameter of 0.14, just under the 0.15 sprite, so touching drops overlap slightly on
        // screen.
        col->setRadius(0.07f);
        col->setSharedMaterial(PhysicsMaterial2D{.friction = 0.05f, .bounciness = 0.0f});
        go->AddComponent<DynamicParticle>();
        return go;
    });
}

}  // namespace water_glass::content
