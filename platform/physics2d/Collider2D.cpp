/*
 * Ties a collider component to the physics world and answers queries about it. Enabling registers
 * it and disabling or destroying removes it, while live_ tells whether it is registered. Shape,
 * offset, density and trigger changes go through Rebuild, whereas a new material is written into
 * the existing fixtures. Queries on fixtures need a live collider; bounds() works from the shapes
 * and the transform alone.
 */
#include "platform/physics2d/Collider2D.h"

#include <cmath>

#include "platform/physics2d/Physics2DWorld.h"
#include "platform/physics2d/PhysicsReceivers.h"

namespace platform {

// Copies the settings only. The native body, fixtures and registration start empty, so the copy
// must be enabled itself to enter the world.
Collider2D::Collider2D(const Collider2D& o)
    : Behaviour(o), isTrigger_(o.isTrigger_), offset_(o.offset_), density_(o.density_), material_(o.material_) {}

Collider2D::~Collider2D() {
    // Keeps the world from holding a pointer to a destroyed collider that is still registered.
    if (live_.value) Physics2DWorld::Get().RemoveCollider(this);
    delete recv_[0].value;
    delete recv_[1].value;
}

void Collider2D::OnEnable() { Physics2DWorld::Get().AddCollider(this); }
void Collider2D::OnDisable() { Physics2DWorld::Get().RemoveCollider(this); }
void Collider2D::OnDestroy() { Physics2DWorld::Get().RemoveCollider(this); }

void Collider2D::Rebuild() {
    // When not live there are no fixtures to replace; the new value is simply stored.
    if (live_.value) Physics2DWorld::Get().RebuildCollider(this);
}
void Collider2D::MarkShapeDirty() { Rebuild(); }

void Collider2D::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    Rebuild();
}
void Collider2D::setOffset(const Vector2& o) {
    if (!std::isfinite(o.x) || !std::isfinite(o.y)) return;
    offset_ = o;
    Rebuild();
}
void Collider2D::setDensity(float d) {
    if (!std::isfinite(d)) return;
    density_ = std::max(d, 0.0f);
    Rebuild();
}
void Collider2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    // Must come before the loop, since friction() and bounciness() read material_.
    material_ = std::move(m);
    if (!live_.value) return;
    for (b2Fixture* f : *fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
    // Existing contacts keep their mixed values; recompute them.
    if (b2Body* b = body_.value)
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}
float Collider2D::friction() const { return material_ ? material_->friction : 0.4f; }
float Collider2D::bounciness() const { return material_ ? material_->bounciness : 0.0f; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A live collider uses the body it was attached to; otherwise the search climbs from its own
    // object and the nearest body wins.
    if (live_.value) return rb_.value;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    std::vector<ColliderShape2D> shapes;
    BuildShapes(shapes);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Inverted extremes, so the first point added replaces both corners.
    Vector3 lo(1e30f), hi(-1e30f);
    bool any = false;
    auto add = [&](const Vector3& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        any = true;
    };
    for (const ColliderShape2D& s : shapes) {
        if (s.circle) {
            Vector3 c = Vector3(m * Vector4(s.center, 0, 1));
            float sx = glm::length(Vector2(m[0][0], m[0][1])), sy = glm::length(Vector2(m[1][0], m[1][1]));
            // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at
            // scale (2, 3) gives 1.5.
            float r = std::fabs(s.radius) * std::max(sx, sy);
            add(c - Vector3(r, r, 0));
            add(c + Vector3(r, r, 0));
        } else {
            for (const Vector2& p : s.points) add(Vector3(m * Vector4(p, 0, 1)));
        }
    }
    Bounds b;
    // Without any shape the extremes are still inverted, so the box is just centred on the
    // transform.
    if (!any) {
        b.center = transform()->position();
        return b;
    }
    b.SetMinMax(lo, hi);
    b.extents.z = 0;
    return b;
}

bool Collider2D::OverlapPoint(const Vector2& p) const {
    if (!live_.value) return false;
    // Fixtures are tested at their body's pose, so transforms are synced first.
    Physics2DWorld::Get().SyncTransforms();
    for (b2Fixture* f : *fixtures_)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

// A null other asks whether anything is touched. The body's list also holds contacts of other
// colliders on that body, hence the check that this collider is one of the two sides.
bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!live_.value || !body_.value) return false;
    for (b2ContactEdge* e = body_.value->GetContactList(); e; e = e->next) {
        // Box2D keeps a contact as soon as the bounding boxes overlap, before the shapes really
        // touch.
        if (!e->contact->IsTouching()) continue;
        Collider2D* a = Physics2DWorld::ColliderOf(e->contact->GetFixtureA());
        Collider2D* b = Physics2DWorld::ColliderOf(e->contact->GetFixtureB());
        if ((a == this && (!other || b == other)) || (b == this && (!other || a == other))) return true;
    }
    return false;
}

int Collider2D::shapeCount() const { return static_cast<int>(fixtures_->size()); }

}  // namespace platform
