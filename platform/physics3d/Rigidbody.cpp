/*
 * Forwards the component's properties, forces and moves to a native Bullet body while one exists,
 * and falls back on stored fields and the transform while none does. Enabling the component adds
 * it to the physics world, and disabling or destroying it takes it out. Nearly every method
 * therefore branches on body_: velocity setters store the value and also push it to a
 * non-kinematic body, while getters prefer the body's live state. Changes that need a different
 * native setup go through PhysicsWorld3D, and MovePosition and MoveRotation only leave a target
 * behind for it.
 */
#include "platform/physics3d/Rigidbody.h"

#include <cmath>

#include "platform/physics3d/PhysicsWorld3D.h"

namespace platform {

static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The native body, shapes and attached lists are left out of the initialisers, so a copy never
// shares the source's body. Velocities are copied only from a source without a body: once a body
// exists, the stored fields hold the last value set, not the current motion, so the copy starts at
// rest.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o),
      mass_(o.mass_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      ccd_(o.ccd_),
      velocity_(o.body_.value ? Vector3(0) : o.velocity_),
      angularVelocity_(o.body_.value ? Vector3(0) : o.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    // The world holds raw pointers to its bodies, so one that is still registered has to leave
    // before its memory goes. The test keeps a component without a body from touching the world
    // here.
    if (body_.value) PhysicsWorld3D::Get().RemoveBody(this);
}

void Rigidbody::Awake() { PhysicsWorld3D::Get().EnsureHook(); }
void Rigidbody::OnEnable() { PhysicsWorld3D::Get().AddBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld3D::Get().RemoveBody(this); }
void Rigidbody::OnDestroy() { PhysicsWorld3D::Get().RemoveBody(this); }

void Rigidbody::setMass(float m) {
    if (!std::isfinite(m)) return;
    // The lower bound keeps the mass above zero, which Bullet would read as a static body, and
    // keeps the division by mass_ in AddForce defined. setMass(0) stores 1e-7.
    mass_ = std::max(m, 1e-7f);
    PhysicsWorld3D::Get().ApplyMass(this);
}
void Rigidbody::setUseGravity(bool g) {
    useGravity_ = g;
    PhysicsWorld3D::Get().ApplyGravity(this);
    // Bullet doesn't integrate a sleeping body, so without the wake-up a resting one would hang in
    // place after gravity is turned on.
    if (body_.value && !isKinematic_) body_.value->activate(true);
}
void Rigidbody::setIsKinematic(bool k) {
    // An unchanged value must stop here, since the switch below rebuilds the body.
    if (k == isKinematic_) return;
    isKinematic_ = k;
    if (body_.value) {
        // A kinematic body's shape may be a triangle mesh: rebuild from the colliders.
        PhysicsWorld3D::Get().ReaddBody(this);
    }
}
Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = body_.value) return FromBt(b->getLinearVelocity());
    return velocity_;
}
void Rigidbody::setVelocity(const Vector3& v) {
    if (!Finite(v)) return;
    velocity_ = v;
    if (btRigidBody* b = body_.value; b && !isKinematic_) {
        b->setLinearVelocity(ToBt(v));
        // Setting zero doesn't wake a sleeping body, so code that zeroes the velocity each frame
        // lets it stay asleep.
        if (v != Vector3(0)) b->activate(true);
    }
}
Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = body_.value) return FromBt(b->getAngularVelocity());
    return angularVelocity_;
}
void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (!Finite(w)) return;
    angularVelocity_ = w;
    if (btRigidBody* b = body_.value; b && !isKinematic_) {
        b->setAngularVelocity(ToBt(w));
        if (w != Vector3(0)) b->activate(true);
    }
}
void Rigidbody::setConstraints(int c) {
    // Bits outside FreezeAll are dropped, so constraints() returns known flags only.
    constraints_ = c & RigidbodyConstraints_FreezeAll;
    if (btRigidBody* b = body_.value) {
        // A factor of 0 blocks an axis and 1 leaves it free. Freezing only position Y gives (1, 0,
        // 1), and a velocity of (3, -5, 2) then becomes (3, 0, 2) below.
        b->setLinearFactor(btVector3(c & RigidbodyConstraints_FreezePositionX ? 0 : 1,
                                     c & RigidbodyConstraints_FreezePositionY ? 0 : 1,
                                     c & RigidbodyConstraints_FreezePositionZ ? 0 : 1));
        b->setAngularFactor(btVector3(c & RigidbodyConstraints_FreezeRotationX ? 0 : 1,
                                      c & RigidbodyConstraints_FreezeRotationY ? 0 : 1,
                                      c & RigidbodyConstraints_FreezeRotationZ ? 0 : 1));
        // Frozen axes stop at once.
        btVector3 v = b->getLinearVelocity() * b->getLinearFactor();
        btVector3 w = b->getAngularVelocity() * b->getAngularFactor();
        b->setLinearVelocity(v);
        b->setAngularVelocity(w);
        b->activate(true);
    }
}
void Rigidbody::setFreezeRotation(bool f) {
    // Only the rotation bits change; frozen position axes stay as they were.
    setConstraints(f ? (constraints_ | RigidbodyConstraints_FreezeRotation)
                     : (constraints_ & ~RigidbodyConstraints_FreezeRotation));
}
void Rigidbody::setDrag(float d) {
    if (std::isfinite(d)) drag_ = std::max(d, 0.0f);
}
void Rigidbody::setAngularDrag(float d) {
    if (std::isfinite(d)) angularDrag_ = std::max(d, 0.0f);
}
void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    ccd_ = m;
    // The mode is applied by adding the body again, so ccd_ has to be stored first.
    if (body_.value) PhysicsWorld3D::Get().ReaddBody(this);
}

Vector3 Rigidbody::position() const {
    if (btRigidBody* b = body_.value) return FromBt(b->getWorldTransform().getOrigin());
    return transform()->position();
}
void Rigidbody::setPosition(const Vector3& p) {
    if (!Finite(p)) return;
    transform()->setPosition(p);  // the next sync teleports the body, keeping its velocity
    if (btRigidBody* b = body_.value) {
        // Starting from the current transform keeps the body's rotation. Writing the native origin
        // now matters because position() reads the body first and would otherwise return the old
        // place until the next sync.
        btTransform xf = b->getWorldTransform();
        xf.setOrigin(ToBt(p));
        b->setWorldTransform(xf);
        // Bullet derives interpolated poses from this second transform; left alone, it would still
        // hold the place before the teleport.
        b->setInterpolationWorldTransform(xf);
    }
}
Quaternion Rigidbody::rotation() const {
    if (btRigidBody* b = body_.value) return FromBt(b->getWorldTransform().getRotation());
    return transform()->rotation();
}
void Rigidbody::setRotation(const Quaternion& q) { transform()->setRotation(q); }
void Rigidbody::MovePosition(const Vector3& p) {
    if (!Finite(p)) return;
    if (!body_.value) {
        transform()->setPosition(p);
        return;
    }
    // Only a request is stored, so the body doesn't move during this call and a later call
    // replaces the earlier target.
    hasMove_.value = true;
    moveTarget_.value = p;
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!body_.value) {
        transform()->setRotation(q);
        return;
    }
    hasMoveRot_.value = true;
    moveRotTarget_.value = Quat::Normalize(q);
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!Finite(f)) return;
    btRigidBody* b = body_.value;
    if (!b) {
        // With no body, the two instant modes build up in velocity_: an impulse of 10 on a mass of
        // 2 adds 5. Force and Acceleration need a time step to act over, so they are dropped.
        if (mode == ForceMode::Impulse) velocity_ += f / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += f;
        return;
    }
    if (isKinematic_) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(ToBt(f)); break;
        // Multiplying by the mass cancels Bullet's later division by it, so bodies of different
        // mass gain the same speed.
        case ForceMode::Acceleration: b->applyCentralForce(ToBt(f * mass_)); break;
        case ForceMode::Impulse: b->applyCentralImpulse(ToBt(f)); break;
        case ForceMode::VelocityChange:
            // The setter ignores the linear factor, unlike Bullet's force and impulse calls, so it
            // is applied by hand to keep frozen axes still.
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(f) * b->getLinearFactor());
            break;
    }
}
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(rotation() * f, mode); }
void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!Finite(t)) return;
    btRigidBody* b = body_.value;
    if (!b || isKinematic_) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyTorque(ToBt(t)); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(t)); break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + ToBt(t) * b->getAngularFactor());
            break;
        case ForceMode::Acceleration: {
            // Torque is inertia times angular acceleration, but Bullet stores the inverse tensor,
            // so it is inverted back. A determinant of 0 means there is no inverse, as when an
            // axis can't be turned, and the request is dropped.
            btMatrix3x3 inertia = b->getInvInertiaTensorWorld();
            btScalar det = inertia.determinant();
            if (det != 0) b->applyTorque(inertia.inverse() * ToBt(t));
            break;
        }
    }
}
void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& point, ForceMode mode) {
    btRigidBody* b = body_.value;
    if (!b || isKinematic_ || !Finite(f)) return;
    b->activate(true);
    // The lever arm runs from the centre of mass, which is the body's origin. A force of (0, 10,
    // 0) at arm (1, 0, 0) also applies a torque of (0, 0, 10).
    btVector3 rel = ToBt(point) - b->getWorldTransform().getOrigin();
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        b->applyImpulse(ToBt(mode == ForceMode::VelocityChange ? f * mass_ : f), rel);
    else b->applyForce(ToBt(mode == ForceMode::Acceleration ? f * mass_ : f), rel);
}
void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius) {
    Vector3 d = position() - center;
    float dist = glm::length(d);
    // Very close to the centre there is no usable direction to push in. This also stops a zero
    // radius before the division below.
    if (dist > radius || dist < 1e-6f) return;
    // The push fades linearly to nothing at the radius: with force 10, radius 4 and distance 1 the
    // impulse is 10 * (1 - 0.25) = 7.5.
    AddForce(d / dist * force * (1 - dist / radius), ForceMode::Impulse);
}
Vector3 Rigidbody::GetPointVelocity(const Vector3& p) const {
    btRigidBody* b = body_.value;
    if (!b) return Vector3(0);
    // Despite its name, Bullet's call takes an offset from the centre of mass along world axes, so
    // subtracting the origin is enough and no rotation is undone.
    return FromBt(b->getVelocityInLocalPoint(ToBt(p) - b->getWorldTransform().getOrigin()));
}
bool Rigidbody::IsSleeping() const { return body_.value && !body_.value->isActive(); }
void Rigidbody::WakeUp() {
    if (body_.value) body_.value->activate(true);
}
void Rigidbody::Sleep() {
    // Only the activation state changes; the velocities aren't cleared here.
    if (body_.value && !isKinematic_) body_.value->setActivationState(ISLAND_SLEEPING);
}

}  // namespace platform
