/*
 * Drives one drop from its spawning to its end. Spawn clones the template and gives the drop its
 * push, lifetime and state, and SetState turns a state into gravity and, for gas, a layer.
 * Touching lava changes water into the GAS state, while touching a hot object sets the separate
 * gas flag. Only that flag starts the shrinking in Update that ends in the drop's destruction.
 */
#include "games/water-glass/DynamicParticle.h"

#include "platform/core/LayerMask.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Render.h"
#include "platform/render/SpriteRenderer.h"

namespace water_glass {

using namespace platform;

int DynamicParticle::DropLayer() { return LayerMask::NameToLayer("Water"); }
int DynamicParticle::GasLayer() { return LayerMask::NameToLayer("Gas"); }

DynamicParticle* DynamicParticle::Spawn(Vector2 at, Vector2 force, float lifetime, STATES state, Transform* parent) {
    GameObject* proto = Templates::Get(kTemplate);
    if (!proto) return nullptr;
    // Shifts each drop by up to 0.001 on both axes, so that drops spawned at one point rarely
    // coincide.
    Vector3 pos(at.x + Random::Range(-0.001f, 0.001f), at.y + Random::Range(-0.001f, 0.001f), 0);
    GameObject* go = Instantiate(proto, pos, Quaternion(1, 0, 0, 0), parent);
    auto* drop = go ? go->GetComponent<DynamicParticle>() : nullptr;
    if (!drop) return nullptr;
    if (auto* rb = drop->Body()) rb->AddForce(force);
    // The lifetime goes in before the state because entering GAS halves it: 4 seconds become 2.
    // The other way round the halving would be overwritten.
    drop->SetLifeTime(lifetime);
    drop->SetState(state);
    return drop;
}

Rigidbody2D* DynamicParticle::Body() const { return GetComponent<Rigidbody2D>(); }

void DynamicParticle::Awake() {
    if (currentState == NONE) SetState(WATER);
}

void DynamicParticle::SetState(STATES s) {
    // Setting the same state again must change nothing, or a gas drop would have its lifetime
    // halved twice.
    if (s == currentState) return;
    Rigidbody2D* rb = Body();
    switch (s) {
        case WATER:
            if (rb) rb->setGravityScale(1);
            break;
        case GAS:
            particleLifeTime *= 0.5f;
            if (rb) rb->setGravityScale(0);
            if (int l = GasLayer(); l >= 0) gameObject()->setLayer(l);
            break;
        case LAVA:
            if (rb) rb->setGravityScale(0.3f);
            break;
        case NONE: Destroy(gameObject()); return;
    }
    currentState = s;
    // A drop enters its new state at rest; NONE has returned before this.
    if (rb) rb->setVelocity({0, 0});
}

void DynamicParticle::Update() {
    // Only gas needs the body each frame; a lookup for every drop was a third of a settled frame.
    if (currentState == GAS)
        if (Rigidbody2D* rb = Body(); rb && rb->velocity().y < 50) rb->AddForce({0, GAS_FLOATABILITY});
    if (!gas) return;
    // The scale falls evenly from the hot contact on: with a lifetime of 3 it is 0.75 after 0.75
    // seconds, and at 3 seconds it reaches 0 and the drop is destroyed.
    scaleValue = 1 - (Time::time() - startTime) / particleLifeTime;
    if (scaleValue > 0) transform()->setLocalScale({scaleValue, scaleValue, 0});
    else Destroy(gameObject());
}

void DynamicParticle::OnCollisionEnter2D(const Collision2D& c) {
    GameObject* other = c.gameObject;
    if (!other) return;
    // Only the water drop of the pair changes; a lava drop fails the first test and stays lava.
    if (currentState == WATER && other->CompareTag("DynamicParticle"))
        if (auto* d = other->GetComponent<DynamicParticle>(); d && d->currentState == LAVA) SetState(GAS);
    // The flag lets this run once, so a second hot contact cannot restart the shrinking.
    if (other->CompareTag("Hot") && !gas) {
        gas = true;
        startTime = Time::time();
        if (auto* trail = GetComponent<TrailRenderer>()) Destroy(trail);
        Rigidbody2D* rb = Body();
        if (rb) {
            rb->setVelocity({0, 0});
            // The negative scale makes the drop rise, and with its collider off it passes through
            // whatever is above.
            rb->setGravityScale(-0.5f);
        }
        if (auto* col = GetComponent<Collider2D>()) col->setEnabled(false);
        if (auto* sr = GetComponent<SpriteRenderer>()) {
            sr->color = GasCol;
            sr->sortingOrder = 3;
        }
    }
}

}  // namespace water_glass
