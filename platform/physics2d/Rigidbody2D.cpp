/*
 * Keeps a body's settings and, while one exists, forwards them to a Box2D body. OnEnable asks
 * Physics2DWorld to add it; OnDisable, OnDestroy and the destructor have it removed. Setters store
 * the value and then touch the native body if there is one, while readers of motion and pose
 * prefer the native state and fall back to stored fields or the transform. Angles are degrees here
 * and radians in Box2D.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <cmath>

#include "platform/physics2d/Physics2DWorld.h"

namespace platform {

// Members not listed here, the native body among them, get their defaults, so a copy never shares
// a b2Body. Copying a live body gives zero velocity; velocity stored while the source has no body
// is carried over.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Behaviour(o),
      type_(o.type_),
      gravityScale_(o.gravityScale_),
      mass_(o.mass_),
      useAutoMass_(o.useAutoMass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_),
      simulated_(o.simulated_),
      ccd_(o.ccd_),
      continuousOnlyWhenFast_(o.continuousOnlyWhenFast_),
      velocity_(o.body_.value ? Vector2(0, 0) : o.velocity_),
      angularVelocity_(o.body_.value ? 0.0f : o.angularVelocity_) {}

Rigidbody2D::~Rigidbody2D() {
    if (body_.value) Physics2DWorld::Get().RemoveBody(this);
}

void Rigidbody2D::Awake() { Physics2DWorld::Get().EnsureHook(); }
void Rigidbody2D::OnEnable() { Physics2DWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { Physics2DWorld::Get().RemoveBody(this); }
void Rigidbody2D::OnDestroy() { Physics2DWorld::Get().RemoveBody(this); }

static b2BodyType Native(RigidbodyType2D t) {
    return t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
           : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                             : b2_staticBody;
}

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
    if (t == type_) return;
    type_ = t;
    if (b2Body* b = body_.value) {
        b->SetType(Native(t));
        if (t != RigidbodyType2D::Static) b->SetAwake(true);
        // SetType makes Box2D recompute the mass from the fixtures, so the chosen mass is put
        // back.
        ApplyMass();
    }
}

void Rigidbody2D::setGravityScale(float g) {
    if (!std::isfinite(g)) return;
    gravityScale_ = g;
    if (b2Body* b = body_.value) {
        b->SetGravityScale(g);
        b->SetAwake(true);
    }
}

// For a live dynamic body this is what Box2D uses, which with auto mass comes from the fixtures
// and not from mass_.
float Rigidbody2D::mass() const {
    if (b2Body* b = body_.value; b && b->GetType() == b2_dynamicBody) return b->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float m) {
    if (!std::isfinite(m)) return;
    // Zero or negative input becomes 0.0001, so divisions by the mass stay finite.
    mass_ = std::max(m, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::setUseAutoMass(bool a) {
    useAutoMass_ = a;
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    b2Body* b = body_.value;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts from the fixtures each time, so repeated calls don't scale an already scaled inertia.
    b->ResetMassData();
    if (useAutoMass_) return;
    b2MassData md;
    b->GetMassData(&md);
    float c2 = b2Dot(md.center, md.center);
    if (md.mass > 0) {
        // Box2D gives inertia about the body's origin, so the part due to the centre's offset is
        // taken out, the rest scaled with the mass and the offset part added for the new mass.
        // Fixture mass 2, I 5, c2 1 and mass_ 4: 3 * 2 + 4 * 1 = 10.
        float ratio = mass_ / md.mass;
        float iCenter = md.I - md.mass * c2;
        md.I = iCenter * ratio + mass_ * c2;
    } else {
        // No mass from the fixtures means no ratio to scale by, so the centre goes to the origin
        // and a small inertia in proportion to the mass is used.
        md.center.SetZero();
        md.I = mass_ * 0.1f;
    }
    md.mass = mass_;
    b->SetMassData(&md);
}

void Rigidbody2D::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    if (b2Body* b = body_.value) b->SetLinearDamping(drag_);
}
void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    if (b2Body* b = body_.value) b->SetAngularDamping(angularDrag_);
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = body_.value) return FromB2(b->GetLinearVelocity());
    return velocity_;
}
void Rigidbody2D::setVelocity(const Vector2& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    velocity_ = v;
    if (b2Body* b = body_.value) b->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body_.value) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity_;
}
void Rigidbody2D::setAngularVelocity(float d) {
    if (!std::isfinite(d)) return;
    angularVelocity_ = d;
    if (b2Body* b = body_.value) b->SetAngularVelocity(d * Mathf::Deg2Rad);
}

void Rigidbody2D::setConstraints(int c) {
    constraints_ = c & RigidbodyConstraints2D_FreezeAll;
    ApplyConstraints();
}
void Rigidbody2D::setFreezeRotation(bool f) {
    setConstraints(f ? (constraints_ | RigidbodyConstraints2D_FreezeRotation)
                     : (constraints_ & ~RigidbodyConstraints2D_FreezeRotation));
}
void Rigidbody2D::ApplyConstraints() {
    b2Body* b = body_.value;
    if (!b) return;
    b->SetFixedRotation(freezeRotation());
    frozenPos_.value = FromB2(b->GetPosition());
    // SetFixedRotation resets the mass data from the fixtures, so ApplyMass must come after it.
    ApplyMass();
}

void Rigidbody2D::setSimulated(bool s) {
    simulated_ = s;
    if (b2Body* b = body_.value) b->SetEnabled(s);
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D m) {
    ccd_ = m;
    if (b2Body* b = body_.value) b->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::position() const {
    if (b2Body* b = body_.value) return FromB2(b->GetPosition());
    Vector3 p = transform()->position();
    return Vector2(p.x, p.y);
}
void Rigidbody2D::setPosition(const Vector2& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    Transform* t = transform();
    t->setPosition(Vector3(p.x, p.y, t->position().z));
    if (b2Body* b = body_.value) {
        b->SetTransform(ToB2(p), b->GetAngle());
        // Read after the transform was written, so the recorded version includes this change. The
        // pose left by the last step no longer holds, and the frozen position moves along with the
        // teleport.
        syncedVersion_.value = t->worldVersion();
        poseKnown_.value = false;
        frozenPos_.value = p;
    }
}
float Rigidbody2D::rotation() const {
    if (b2Body* b = body_.value) return b->GetAngle() * Mathf::Rad2Deg;
    return PlanarAngle(transform()) * Mathf::Rad2Deg;
}
void Rigidbody2D::setRotation(float deg) {
    if (!std::isfinite(deg)) return;
    Transform* t = transform();
    float cur = PlanarAngle(t);
    // Turns only by the difference about z, so any tilt in the rotation is kept: from 30 to 90
    // degrees it multiplies in 60.
    t->setRotation(Quat::AngleAxis(deg - cur * Mathf::Rad2Deg, Vector3(0, 0, 1)) * t->rotation());
    if (b2Body* b = body_.value) {
        b->SetTransform(b->GetPosition(), deg * Mathf::Deg2Rad);
        syncedVersion_.value = t->worldVersion();
        poseKnown_.value = false;
    }
}
Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = body_.value) return FromB2(b->GetWorldCenter());
    return position();
}
bool Rigidbody2D::IsAwake() const { return body_.value && body_.value->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_.value) body_.value->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_.value) body_.value->SetAwake(false);
}

namespace {
// Rotational inertia about the centre of mass (a tiny stand-in where it is none, so a bound from it
// stays large).
float CentralInertia(const b2Body* b) {
    // GetInertia is about the body's origin; taking off mass times squared distance moves it to
    // the centre: 5 - 2 * 1 = 3.
    float I = b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
    return std::max(I, 1e-6f);
}
}  // namespace

void Rigidbody2D::AddForce(const Vector2& f, ForceMode2D mode) {
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) return;
    b2Body* b = body_.value;
    if (!b) {
        // With no body an impulse is folded into the stored velocity: (6, 0) at mass 2 adds (3,
        // 0). A continuous force is dropped, as it needs a step to act over.
        if (mode == ForceMode2D::Impulse) velocity_ += f / std::max(mass_, 1e-4f);
        return;
    }
    if (mode == ForceMode2D::Force) {
        b->ApplyForceToCenter(ToB2(f), true);
        // Adds up magnitudes, not vectors, so it stays an upper bound: (3, 0) and (-3, 0) at mass
        // 1 count as 6 though they cancel. Impulses are left out since they change the velocity at
        // once.
        if (b->GetMass() > 0) pushLinear_.value += glm::length(f) / b->GetMass();
    } else {
        b->ApplyLinearImpulseToCenter(ToB2(f), true);
    }
}
void Rigidbody2D::AddForceAtPosition(const Vector2& f, const Vector2& point, ForceMode2D mode) {
    b2Body* b = body_.value;
    if (!b || !std::isfinite(f.x) || !std::isfinite(f.y)) return;
    if (mode == ForceMode2D::Force) {
        b->ApplyForce(ToB2(f), ToB2(point), true);
        if (b->GetMass() > 0) pushLinear_.value += glm::length(f) / b->GetMass();
        const b2Vec2 r = ToB2(point) - b->GetWorldCenter();
        // Only the lever arm about the centre of mass turns the body, and with fixed rotation
        // nothing does.
        if (!b->IsFixedRotation()) pushAngular_.value += std::fabs(b2Cross(r, ToB2(f))) / CentralInertia(b);
    } else {
        b->ApplyLinearImpulse(ToB2(f), ToB2(point), true);
    }
}
void Rigidbody2D::AddRelativeForce(const Vector2& f, ForceMode2D mode) {
    b2Body* b = body_.value;
    if (!b) return;
    AddForce(FromB2(b->GetWorldVector(ToB2(f))), mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = body_.value;
    if (!b || !std::isfinite(torque)) return;
    float t = torque;  // as Box2D takes it (the angular velocity read back is in degrees)
    if (mode == ForceMode2D::Force) {
        b->ApplyTorque(t, true);
        if (!b->IsFixedRotation()) pushAngular_.value += std::fabs(t) / CentralInertia(b);
    } else {
        b->ApplyAngularImpulse(t, true);
    }
}

void Rigidbody2D::MovePosition(const Vector2& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!body_.value) {
        Transform* t = transform();
        t->setPosition(Vector3(p.x, p.y, t->position().z));
        return;
    }
    // Only noted here; a second call before the step overwrites the first target.
    hasMove_.value = true;
    moveTarget_.value = p;
}
void Rigidbody2D::MoveRotation(float deg) {
    if (!std::isfinite(deg)) return;
    if (!body_.value) {
        setRotation(deg);
        return;
    }
    hasMoveRot_.value = true;
    moveRotTarget_.value = deg;
}

Vector2 Rigidbody2D::GetPoint(const Vector2& world) const {
    if (b2Body* b = body_.value) return FromB2(b->GetLocalPoint(ToB2(world)));
    Vector3 l = transform()->InverseTransformPoint(Vector3(world, 0));
    return Vector2(l.x, l.y);
}
Vector2 Rigidbody2D::GetRelativePoint(const Vector2& local) const {
    if (b2Body* b = body_.value) return FromB2(b->GetWorldPoint(ToB2(local)));
    Vector3 w = transform()->TransformPoint(Vector3(local, 0));
    return Vector2(w.x, w.y);
}
Vector2 Rigidbody2D::GetPointVelocity(const Vector2& world) const {
    if (b2Body* b = body_.value) return FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(world)));
    // Without a body the stored velocity is not used.
    return Vector2(0, 0);
}

}  // namespace platform
