/*
 * Runs the Bullet world behind the 3D components and answers spatial queries. Bodies and colliders
 * register here; Attach makes a solid collider part of its body's shape, or gives a trigger or
 * static collider its own Bullet object. Each fixed step copies changed transforms into Bullet,
 * applies moves and drag, simulates, writes poses back, turns contacts into events and dispatches
 * them. Transform versions tell outside edits from the step's own writes, and stamp_ counts steps
 * for the contact pairs. Queries sync transforms first, so they see edits made since the last
 * step.
 */
#include "platform/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics2d/PhysicsReceivers.h"

namespace platform {

namespace {
Vector3 gGravity{0, -9.81f, 0};
constexpr float kTouch = 0.01f;  // contact offset: points closer than this count as touching
constexpr int kUserBody = 1, kUserCollider = 2;

// Bullet poses carry no scale; it goes into the shapes instead.
btTransform PoseOf(const Transform* t) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    return btTransform(ToBt(q), ToBt(p));
}
}  // namespace

PhysicsWorld3D& PhysicsWorld3D::Get() {
    static PhysicsWorld3D* w = new PhysicsWorld3D();  // never destroyed: components may outlive main
    return *w;
}

PhysicsWorld3D::PhysicsWorld3D() { FreshIfEmpty(); }

void PhysicsWorld3D::FreshIfEmpty() {
    // A world that holds anything is kept, and so is one that has not been used yet. Only a used
    // world that has emptied is replaced, which discards the contact and solver state Bullet has
    // built up.
    if (world && (!bodies_.empty() || !colliders_.empty())) return;
    if (world && !used_) return;
    // The world goes first because it refers to the other four objects.
    delete world;
    delete solver_;
    delete broadphase_;
    delete dispatcher_;
    delete config_;
    config_ = new btDefaultCollisionConfiguration();
    dispatcher_ = new btCollisionDispatcher(config_);
    broadphase_ = new btDbvtBroadphase();
    solver_ = new btSequentialImpulseConstraintSolver();
    world = new btDiscreteDynamicsWorld(dispatcher_, broadphase_, solver_, config_);
    world->setGravity(ToBt(gGravity));
    // Bullet then refreshes bounds by itself only for active objects, so code that places an
    // object by hand must call updateSingleAabb, as SyncTransforms and PlaceTriggers do.
    world->setForceUpdateAllAabbs(false);
    used_ = false;
    pairs_.clear();
    bodyObjects_.clear();
}

void PhysicsWorld3D::EnsureHook() {
    // A negative hook_ means not registered yet. The first body or collider registers the step,
    // and later calls do nothing.
    if (hook_ >= 0) return;
    hook_ = World::Get().AddHook(Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

// Keys come from serials rather than addresses, so a pair can be found again across steps.
// CollectPairs passes the lower serial first.
uint64_t PhysicsWorld3D::Key(const Collider* a, const Collider* b) {
    return contacts::PairKey(a->serial_.value, b->serial_.value);
}

// Maps a Bullet object and a child index back to the component. A compound's children are in the
// order of attached_, so the index selects from that list. For a single direct shape the index is
// ignored, as it may be a triangle number. Returns null for an object of neither kind or a body
// without solid colliders.
Collider* PhysicsWorld3D::ColliderAt(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kUserCollider) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kUserBody) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    auto& v = *rb->attached_;
    if (v.empty()) return nullptr;
    if (rb->compound_.value) return childIndex >= 0 && childIndex < static_cast<int>(v.size()) ? v[childIndex] : v[0];
    return v[0];
}

// ---- bodies ----

void PhysicsWorld3D::AddBody(Rigidbody* rb) {
    EnsureHook();
    if (rb->body_.value) return;
    FreshIfEmpty();
    used_ = true;
    // A body needs some shape even without colliders; this one collides with nothing and serves
    // until BuildBodyShape finds something better.
    rb->empty_.value = new btEmptyShape();
    btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0 : rb->mass_, nullptr, rb->empty_.value);
    info.m_startWorldTransform = PoseOf(rb->transform());
    // Bullet's own damping stays at zero because Step applies drag itself.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    auto* body = new btRigidBody(info);
    body->setUserPointer(rb);
    body->setUserIndex(kUserBody);
    rb->body_.value = body;
    // FindBody looks in this table first, so the count and body_ must both be set before the loop
    // below asks which body a collider belongs to.
    ++bodyObjects_[rb->gameObject()];
    rb->syncedVersion_.value = rb->transform()->worldVersion();
    rb->index_.value = bodies_.size();
    bodies_.push_back(rb);
    ReaddBody(rb);
    // Restores the velocities held by the component, which RemoveBody saved if the body was
    // simulated before.
    if (!rb->isKinematic_) {
        body->setLinearVelocity(ToBt(rb->velocity_));
        body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
    for (Collider* c : rb->GetComponentsInChildren<Collider>()) {
        // Takes over live colliders that were static or belonged to a body further up. Those under
        // a nearer body are left there, because FindBody returns that one.
        if (!c->live_.value || c->rb_.value == rb || FindBody(c) != rb) continue;
        Detach(c);
        Attach(c);
    }
    BuildBodyShape(rb);
}

// Puts the body into the world again with settings that match its component. Bullet takes the
// collision group and mask when a body is added, so switching between kinematic and dynamic means
// removing it first.
void PhysicsWorld3D::ReaddBody(Rigidbody* rb) {
    btRigidBody* body = rb->body_.value;
    if (!body) return;
    if (body->isInWorld()) world->removeRigidBody(body);
    int flags =
        body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    int group, mask;
    if (rb->isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, or its contacts with sleeping bodies would stop
        // being updated.
        body->setActivationState(DISABLE_DEACTIVATION);
        group = kGroupKinematic;
        // Static and other kinematic colliders are left out, so a kinematic body makes no contacts
        // with them.
        mask = kGroupDynamic | kGroupTriggerBody | kGroupTriggerStatic;
    } else {
        // The static flag has to be gone before the add, since Bullet keeps the bodies it
        // integrates in a separate list filled at that moment.
        body->setCollisionFlags(flags);
        // A plain setActivationState would not leave DISABLE_DEACTIVATION, which stays set from a
        // kinematic phase.
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0);
        group = kGroupDynamic;
        mask = -1;
    }
    world->addRigidBody(body, group, mask);
    ApplyMass(rb);
    // Adding a body may hand it the world's gravity, so the body's own choice is applied
    // afterwards.
    ApplyGravity(rb);
    // A factor of 0 stops motion on that world axis. FreezePositionY (4) alone gives (1, 0, 1).
    body->setLinearFactor(btVector3(rb->constraints_ & RigidbodyConstraints_FreezePositionX ? 0 : 1,
                                    rb->constraints_ & RigidbodyConstraints_FreezePositionY ? 0 : 1,
                                    rb->constraints_ & RigidbodyConstraints_FreezePositionZ ? 0 : 1));
    body->setAngularFactor(btVector3(rb->constraints_ & RigidbodyConstraints_FreezeRotationX ? 0 : 1,
                                     rb->constraints_ & RigidbodyConstraints_FreezeRotationY ? 0 : 1,
                                     rb->constraints_ & RigidbodyConstraints_FreezeRotationZ ? 0 : 1));
    bool ccd = rb->ccd_ != CollisionDetectionMode::Discrete;
    btVector3 lo, hi;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    float ext = std::max(0.01f, (hi - lo).minAxis() == 0 ? 0.1f : (hi - lo)[(hi - lo).minAxis()] * 0.5f);
    // Zero turns Bullet's continuous detection off. Otherwise ext 0.1 gives a motion threshold of
    // 0.05 and a swept sphere of radius 0.04.
    body->setCcdMotionThreshold(ccd ? ext * 0.5f : 0);
    body->setCcdSweptSphereRadius(ccd ? ext * 0.4f : 0);
    body->activate(true);
}

void PhysicsWorld3D::ApplyMass(Rigidbody* rb) {
    btRigidBody* body = rb->body_.value;
    if (!body || rb->isKinematic_) return;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* s = body->getCollisionShape();
    // Empty and concave shapes have no usable inertia of their own, so they get a tenth of the
    // mass on each axis: mass 2 gives 0.2.
    if (s && s->getShapeType() != EMPTY_SHAPE_PROXYTYPE && !s->isConcave())
        s->calculateLocalInertia(rb->mass_, inertia);
    else inertia = btVector3(1, 1, 1) * rb->mass_ * 0.1f;
    body->setMassProps(rb->mass_, inertia);
    body->updateInertiaTensor();
}

void PhysicsWorld3D::ApplyGravity(Rigidbody* rb) {
    btRigidBody* body = rb->body_.value;
    if (!body) return;
    int f = body->getFlags();
    if (rb->useGravity_ && !rb->isKinematic_) {
        body->setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gGravity));
    } else {
        // With the flag set, later changes to the world's gravity pass this body by.
        body->setFlags(f | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

// Ends the body's simulation and hands its colliders on. The velocities are saved first so that
// AddBody can restore them, and the colliders are detached while the body still exists, since
// Detach works on it.
void PhysicsWorld3D::RemoveBody(Rigidbody* rb) {
    btRigidBody* body = rb->body_.value;
    if (!body) return;
    rb->velocity_ = FromBt(body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(body->getAngularVelocity());
    // Detach edits both lists, so the loop needs a copy.
    std::vector<Collider*> moved = *rb->attached_;
    moved.insert(moved.end(), rb->triggers_->begin(), rb->triggers_->end());
    for (Collider* c : moved) Detach(c);
    rb->attached_->clear();
    rb->triggers_->clear();
    world->removeRigidBody(body);
    // Cleared before the colliders are attached again; FindBody skips a Rigidbody without a Bullet
    // body and finds the next one up.
    rb->body_.value = nullptr;
    if (auto it = bodyObjects_.find(rb->gameObject()); it != bodyObjects_.end() && --it->second <= 0)
        bodyObjects_.erase(it);
    // The body goes before the shapes it may point at.
    delete body;
    delete rb->compound_.value;
    rb->compound_.value = nullptr;
    delete rb->empty_.value;
    rb->empty_.value = nullptr;
    size_t i = rb->index_.value;
    if (i < bodies_.size() && bodies_[i] == rb) {
        // Swap with the last entry and shrink: removing index 1 of four moves entry 3 into slot 1
        // and updates its stored index. When rb is itself the last entry, the swap changes
        // nothing.
        bodies_[i] = bodies_.back();
        bodies_[i]->index_.value = i;
        bodies_.pop_back();
    }
    // The remaining colliders join an ancestor's body or become static. Those being disabled or
    // destroyed stay out.
    for (Collider* c : moved)
        if (c->live_.value && c->isActiveAndEnabled() && !c->isPendingDestroy()) Attach(c);
}

// The body's shape: its one collider's shape directly when that sits at the origin, else a compound.
void PhysicsWorld3D::BuildBodyShape(Rigidbody* rb) {
    btRigidBody* body = rb->body_.value;
    if (!body) return;
    rb->shapeDirty_.value = false;
    bool inWorld = body->isInWorld();
    // The shape is swapped outside the world, because cached pairs and contacts depend on it.
    // ReaddBody below puts the body back and recalculates its inertia.
    if (inWorld) world->removeRigidBody(body);
    delete rb->compound_.value;
    rb->compound_.value = nullptr;
    auto& v = *rb->attached_;
    btTransform bodyXf = body->getWorldTransform();
    btTransform inv = bodyXf.inverse();
    btCollisionShape* shape = rb->empty_.value;
    bool direct = v.size() == 1;
    if (direct) {
        btTransform rel = inv * ColliderWorld(v[0]);
        // No offset (under 1e-5 units) and no rotation are required. A quaternion and its negative
        // are the same rotation, so w near 1 or near -1 both pass.
        direct = rel.getOrigin().length2() < 1e-10f && std::fabs(std::fabs(rel.getRotation().w()) - 1) < 1e-6f;
    }
    if (direct) {
        shape = v[0]->shape_.value;
    } else if (!v.empty()) {
        auto* comp = new btCompoundShape(true, static_cast<int>(v.size()));
        // The compound only refers to its children. Each shape remains owned by its collider, and
        // the child order must equal the order of attached_ for ColliderAt.
        for (Collider* c : v) comp->addChildShape(inv * ColliderWorld(c), c->shape_.value);
        rb->compound_.value = comp;
        shape = comp;
    }
    // Remembers each collider's pose relative to the body, which SyncTransforms compares against
    // to tell whether a child has moved on its own.
    for (Collider* c : v) {
        btTransform rel = inv * ColliderWorld(c);
        c->local_[0].value = rel.getOrigin().x();
        c->local_[1].value = rel.getOrigin().y();
        c->local_[2].value = rel.getOrigin().z();
        btQuaternion q = rel.getRotation();
        c->local_[3].value = q.x();
        c->local_[4].value = q.y();
        c->local_[5].value = q.z();
        c->local_[6].value = q.w();
    }
    body->setCollisionShape(shape);
    if (inWorld) {
        ReaddBody(rb);
    }
}

// The center is scaled, then rotated, then moved: center (1, 0, 0) under scale 2 with no rotation
// lies 2 along X from the object.
btTransform PhysicsWorld3D::ColliderWorld(Collider* c) const {
    Transform* t = c->transform();
    Vector3 center = c->localCenter() * t->lossyScale();
    Quaternion q = t->rotation();
    return btTransform(ToBt(q), ToBt(t->position() + q * center));
}

// ---- colliders ----

Rigidbody* PhysicsWorld3D::FindBody(Collider* c) const {
    // Runs for every moved collider in each sync: the objects without a body are skipped by one lookup.
    for (Transform* t = c->transform(); t; t = t->parent()) {
        if (!bodyObjects_.count(t->gameObject())) continue;
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_.value) return rb;
    }
    return nullptr;
}

void PhysicsWorld3D::AddCollider(Collider* c) {
    EnsureHook();
    if (c->live_.value) return;
    FreshIfEmpty();
    used_ = true;
    c->live_.value = true;
    // A serial is given once and kept when the collider is disabled and enabled again. Zero means
    // none yet.
    if (!c->serial_.value) c->serial_.value = ++nextSerial_;
    c->index_.value = colliders_.size();
    colliders_.push_back(c);
    Attach(c);
}

// Takes the collider out of Bullet and the list, then closes its contact pairs. Repeated calls are
// harmless because live_ is cleared, which matters since disable, destroy and the destructor may
// all come here.
void PhysicsWorld3D::RemoveCollider(Collider* c) {
    if (!c->live_.value) return;
    Detach(c);
    c->live_.value = false;
    size_t i = c->index_.value;
    if (i < colliders_.size() && colliders_[i] == c) {
        colliders_[i] = colliders_.back();
        colliders_[i]->index_.value = i;
        colliders_.pop_back();
    }
    DropPairsOf(c);
}

void PhysicsWorld3D::DropPairsOf(Collider* c) { pairs_.EndPairsOf(c, events_, Vector3(0)); }

// Makes a scale usable for shapes: (1, -2, 0) becomes (1, 2, 1e-4). The negated comparison also
// catches NaN.
static Vector3 SafeScale(const Vector3& s) {
    static bool logged = false;
    Vector3 out = glm::abs(s);
    for (int i = 0; i < 3; ++i)
        if (!(out[i] >= 1e-4f)) {
            if (!logged) {
                logged = true;
                Log::Warn("a 3D collider has a zero or negative size or scale; clamped to 1e-4");
            }
            out[i] = 1e-4f;
        }
    return out;
}

void PhysicsWorld3D::Attach(Collider* c) {
    Rigidbody* rb = FindBody(c);
    Transform* t = c->transform();
    Vector3 scale = SafeScale(t->lossyScale());
    // The raw scale is stored, not the clamped one, because SyncTransforms and bounds compare it
    // with the raw scale. Storing the clamped value would rebuild a flat object every time it
    // moved.
    c->builtScale_.value = t->lossyScale();
    c->syncedVersion_.value = t->worldVersion();
    bool trigger = c->isTrigger_;
    btCollisionShape* shape = c->CreateShape(scale);
    if (rb && !rb->isKinematic_ && c->staticOnlyShape() && !trigger) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            Log::Warn("a non-convex mesh collider on a moving body (\"", c->name(), "\") is used as its convex hull");
        }
    }
    c->shape_.value = shape;
    c->rb_.value = rb;
    // A solid collider on a body gets no Bullet object. It lives on as part of the body's shape,
    // so object_ stays null, and Detach relies on that to tell the two cases apart.
    if (rb && !trigger) {
        rb->attached_->push_back(c);
        BuildBodyShape(rb);
        return;
    }
    auto* obj = new btCollisionObject();
    obj->setCollisionShape(shape);
    obj->setUserPointer(c);
    obj->setUserIndex(kUserCollider);
    obj->setWorldTransform(ColliderWorld(c));
    obj->setFriction(0.6f);
    int group, mask;
    if (trigger) {
        // Bullet still finds contacts for such an object but does not push anything apart.
        // Disabled deactivation keeps it reporting against sleeping bodies.
        obj->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        obj->setActivationState(DISABLE_DEACTIVATION);
        if (rb) {
            group = kGroupTriggerBody;
            mask = -1;
            // A trigger would otherwise touch the solid colliders of its own body in every step.
            obj->setIgnoreCollisionCheck(rb->body_.value, true);
            rb->body_.value->setIgnoreCollisionCheck(obj, true);
            rb->triggers_->push_back(c);
        } else {
            group = kGroupTriggerStatic;
            // Bullet needs both masks to agree. Static triggers leave out static colliders and
            // each other, while a trigger on a body can meet any group that accepts it.
            mask = kGroupDynamic | kGroupKinematic | kGroupTriggerBody;
        }
    } else {
        obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        group = kGroupStatic;
        mask = kGroupDynamic | kGroupTriggerBody;
    }
    c->object_.value = obj;
    // CollectPairs raises stamp_ before using it, so stamp_ + 1 is the number of the coming step.
    c->movedStep_.value = stamp_ + 1;
    world->addCollisionObject(obj, group, mask);
}

void PhysicsWorld3D::Detach(Collider* c) {
    Rigidbody* rb = c->rb_.value;
    if (btCollisionObject* obj = c->object_.value) {
        // The body's ignore list holds a plain pointer, which must be taken out before the object
        // is deleted.
        if (rb && rb->body_.value) rb->body_.value->setIgnoreCollisionCheck(obj, false);
        world->removeCollisionObject(obj);
        delete obj;
        c->object_.value = nullptr;
        if (rb) {
            auto& v = *rb->triggers_;
            v.erase(std::remove(v.begin(), v.end(), c), v.end());
        }
    } else if (rb) {
        auto& v = *rb->attached_;
        // Off the list first, so that the rebuilt body shape no longer refers to the shape deleted
        // below.
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
        BuildBodyShape(rb);  // before the shape goes
    }
    delete c->shape_.value;
    c->shape_.value = nullptr;
    c->rb_.value = nullptr;
}

// Detaches and attaches again to pick up new settings. Pairs survive a mere change of shape, but
// switching between trigger and solid ends them, as the two kinds report different callbacks.
void PhysicsWorld3D::RebuildCollider(Collider* c) {
    if (!c->live_.value) return;
    bool wasTrigger =
        c->object_.value && (c->object_.value->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    Detach(c);
    Attach(c);
    if (wasTrigger != c->isTrigger_) DropPairsOf(c);
}

// Triggers on a body have Bullet objects of their own, which do not follow the body, so they are
// placed from their transforms.
void PhysicsWorld3D::PlaceTriggers(Rigidbody* rb) {
    const btTransform& xf = rb->body_.value->getWorldTransform();
    for (Collider* c : *rb->triggers_) {
        btTransform want = ColliderWorld(c);
        (void)xf;
        c->object_.value->setWorldTransform(want);
        world->updateSingleAabb(c->object_.value);
    }
}

// ---- the step ----

void PhysicsWorld3D::SyncTransforms() {
    for (Rigidbody* rb : bodies_) {
        Transform* t = rb->transform();
        if (t->worldVersion() == rb->syncedVersion_.value) continue;
        rb->syncedVersion_.value = t->worldVersion();
        btRigidBody* body = rb->body_.value;
        body->setWorldTransform(PoseOf(t));
        // Bullet derives a kinematic body's velocity from the difference between these two poses.
        // Setting both makes an edited transform a jump without speed.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        if (!rb->isKinematic_) body->activate(true);
        world->updateSingleAabb(body);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Transform* t = c->transform();
        if (t->worldVersion() == c->syncedVersion_.value) continue;
        c->syncedVersion_.value = t->worldVersion();
        // A new parent body or a new scale cannot be handled by moving, as the shape has the scale
        // baked in and belongs to one body.
        if (FindBody(c) != c->rb_.value || !Vec::Equal(t->lossyScale(), c->builtScale_.value)) {
            Detach(c);
            Attach(c);
            continue;
        }
        if (btCollisionObject* obj = c->object_.value) {
            obj->setWorldTransform(ColliderWorld(c));
            world->updateSingleAabb(obj);
            c->movedStep_.value = stamp_ + 1;
            continue;
        }
        Rigidbody* rb = c->rb_.value;
        if (!rb || rb->shapeDirty_.value) continue;
        // A collider carried along by its body keeps the same relative pose, so nothing is
        // rebuilt. One shifted by 0.1 against its body differs by more than 1e-5 and marks the
        // shape dirty.
        btTransform rel = rb->body_.value->getWorldTransform().inverse() * ColliderWorld(c);
        btQuaternion q = rel.getRotation();
        float now[7] = {rel.getOrigin().x(), rel.getOrigin().y(), rel.getOrigin().z(), q.x(), q.y(), q.z(), q.w()};
        float diff = 0;
        for (int k = 0; k < 7; ++k) diff = std::max(diff, std::fabs(now[k] - c->local_[k].value));
        if (diff > 1e-5f) rb->shapeDirty_.value = true;
    }
    // Rebuilding after the loop means one rebuild per body, however many of its colliders moved.
    for (Rigidbody* rb : bodies_) {
        if (rb->shapeDirty_.value) BuildBodyShape(rb);
        if (!rb->triggers_->empty()) PlaceTriggers(rb);
    }
}

void PhysicsWorld3D::Step(float dt) {
    if (dt <= 0) return;
    SyncTransforms();
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.value;
        if (rb->hasMove_.value || rb->hasMoveRot_.value) {
            btTransform xf = body->getWorldTransform();
            if (rb->hasMove_.value) xf.setOrigin(ToBt(rb->moveTarget_.value));
            if (rb->hasMoveRot_.value) xf.setRotation(ToBt(rb->moveRotTarget_.value));
            // Only the world pose changes here, so for a kinematic body Bullet works out a
            // velocity from the move and can push what it meets.
            body->setWorldTransform(xf);
            if (!rb->isKinematic_) body->activate(true);
            rb->hasMove_.value = rb->hasMoveRot_.value = false;
            if (!rb->triggers_->empty()) PlaceTriggers(rb);
        }
        if (rb->isKinematic_) {
            rb->preVelocity_.value = Vector3(0);
            continue;
        }
        if (rb->drag_ > 0 || rb->angularDrag_ > 0) {
            if (body->isActive()) {
                // With dt 0.02, drag 5 keeps 0.9 of the velocity. The lower limit of zero makes a
                // very large drag stop the body rather than reverse it.
                body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1 - dt * rb->drag_));
                body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1 - dt * rb->angularDrag_));
            }
        }
        // Taken before the solver changes it; collision events report the relative speed from this
        // value.
        rb->preVelocity_.value = FromBt(body->getLinearVelocity());
    }
    // Zero substeps makes Bullet advance by exactly dt in one step, since the caller already
    // decides the step length.
    world->stepSimulation(dt, 0);
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.value;
        Transform* t = rb->transform();
        if (rb->isKinematic_) {
            // Kinematic bodies follow their transforms; a MovePosition target is written back.
            const btTransform& xf = body->getWorldTransform();
            btTransform want = PoseOf(t);
            // The poses differ after a move target was applied above. Without one, the transform
            // is left alone.
            if (xf.getOrigin() != want.getOrigin() || xf.getRotation() != want.getRotation()) {
                t->SetPositionAndRotation(FromBt(xf.getOrigin()), FromBt(xf.getRotation()));
                // Recording the new version keeps the next sync from taking this write for an edit
                // by game code.
                rb->syncedVersion_.value = t->worldVersion();
                for (Collider* c : *rb->attached_) c->syncedVersion_.value = c->transform()->worldVersion();
            }
            continue;
        }
        // A sleeping body has not moved, so its transform and version stay untouched.
        if (!body->isActive()) continue;
        const btTransform& xf = body->getWorldTransform();
        t->SetPositionAndRotation(FromBt(xf.getOrigin()), FromBt(xf.getRotation()));
        rb->syncedVersion_.value = t->worldVersion();
        for (Collider* c : *rb->attached_) c->syncedVersion_.value = c->transform()->worldVersion();
        if (!rb->triggers_->empty()) {
            // stepSimulation moved the body but not its triggers, and their transforms are right
            // only after the write above.
            PlaceTriggers(rb);
            for (Collider* c : *rb->triggers_) c->syncedVersion_.value = c->transform()->worldVersion();
        }
    }
    CollectPairs();
    // Comes last, when the transforms are written and no loop over bodies_ is running.
    Dispatch();
}

// Turns Bullet's contact points into enter, stay and exit events, one per pair of colliders and
// step. Several points or manifolds can belong to one pair, for example when a body has several
// colliders on the same floor. Pairs are recorded even if nobody listens, so that a later step can
// tell a new contact from a lasting one.
void PhysicsWorld3D::CollectPairs() {
    ++stamp_;
    const uint32_t stamp = stamp_;
    // The queue may already hold events from removed colliders; the search for this step's events
    // starts after them.
    size_t firstEvent = events_.size();
    int n = dispatcher_->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* man = dispatcher_->getManifoldByIndexInternal(m);
        int np = man->getNumContacts();
        // Bullet keeps a manifold while bounds overlap, even with no contact in it.
        if (np == 0) continue;
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        bool awake = o0->isActive() || o1->isActive();
        for (int k = 0; k < np; ++k) {
            const btManifoldPoint& pt = man->getContactPoint(k);
            if (pt.getDistance() > kTouch) continue;
            Collider* a = ColliderAt(o0, pt.m_index0);
            Collider* b = ColliderAt(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            // The lower serial goes first, so the pair has the same key whichever way Bullet
            // orders its bodies.
            bool aFirst = a->serial_.value < b->serial_.value;
            Collider* ca = aFirst ? a : b;
            Collider* cb = aFirst ? b : a;
            // normalWorldOnB points from body1 toward body0.
            Vector3 towardA = aFirst ? FromBt(pt.m_normalWorldOnB) : -FromBt(pt.m_normalWorldOnB);
            Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            uint64_t key = Key(ca, cb);
            bool trigger = ca->isTrigger_ || cb->isTrigger_;
            auto [pp, inserted, again] = pairs_.Touch(key, ca, cb, trigger, stamp);
            auto& p = *pp;
            // The pair was already met in this step: its event exists or was skipped, so only a
            // contact point may be added, up to 16 for each event.
            if (again) {
                if (!trigger)
                    if (long i = contacts::FindStepEvent(events_, firstEvent, ca, cb); i >= 0) {
                        // keep the event's contacts contiguous: only append to the newest event
                        if (events_[i].contactCount < 16 && static_cast<size_t>(i) == events_.size() - 1) {
                            contacts_.push_back({point, towardA, pt.getDistance()});
                            ++events_[i].contactCount;
                        }
                    }
                continue;
            }
            if (!inserted && !awake) continue;  // no stay events between sleeping bodies
            // Events without a listener on either side are not queued. The pair itself is already
            // recorded above.
            if (!((ListenersAt(ca, stamp) | ListenersAt(cb, stamp)) &
                  Bit(inserted ? Kind::Enter : Kind::Stay, trigger)))
                continue;
            Event e{inserted ? Kind::Enter : Kind::Stay, trigger, p.a, p.b, Vector3(0), 0, 0};
            if (!trigger) {
                Vector3 va = ca->rb_.value ? ca->rb_.value->preVelocity_.value : Vector3(0);
                Vector3 vb = cb->rb_.value ? cb->rb_.value->preVelocity_.value : Vector3(0);
                // Seen from the first collider: a static floor hit by a body falling at 5 gives
                // (0, -5, 0). Colliders without a body count as at rest.
                e.relVel = vb - va;
                // The event refers to its contacts by start index and count in contacts_, so they
                // must lie next to each other.
                e.firstContact = static_cast<uint32_t>(contacts_.size());
                e.contactCount = 1;
                contacts_.push_back({point, towardA, pt.getDistance()});
            }
            events_.push_back(std::move(e));
        }
    }
    // Bullet drops a resting contact now and then: a collider's bounds come apart by a rounding error
    // for a step, and a body that falls asleep in such a step keeps that state with no contact at all.
    // So a solid pair ends only after two steps without a contact, and never while nothing in it has
    // moved (whatever moves a sleeping body wakes it; a static collider moved by code does not, so a
    // pair with one moved in the last two steps goes by Bullet's contacts).
    pairs_.EndUntouched(stamp, events_, Vector3(0), [stamp](contacts::PairTable<Collider>::Pair& p) {
        if (p.trigger) return false;
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (Still(a, stamp) && Still(b, stamp) && (Sleeping(a) || Sleeping(b))) {
            // Refreshing the stamp restarts the count, so the pair has its full grace period once
            // the body wakes.
            p.stamp = stamp;
            return true;
        }
        // Last touched in step 10, a pair is kept in step 11 and ends in step 12.
        return p.stamp + 1 == stamp;
    });
}

// The Bullet object a collider's contacts come from: its own, or its body's.
const btCollisionObject* PhysicsWorld3D::ObjectOf(const Collider* c) {
    if (c->object_.value) return c->object_.value;
    return c->rb_.value ? c->rb_.value->body_.value : nullptr;
}

bool PhysicsWorld3D::Sleeping(const Collider* c) {
    const btCollisionObject* o = ObjectOf(c);
    return o && !o->isStaticOrKinematicObject() && !o->isActive();
}

// A body asleep, or a static collider not moved in this step or the one before (Bullet counts a static
// object as active, but only code moves it).
bool PhysicsWorld3D::Still(const Collider* c, uint32_t stamp) {
    const btCollisionObject* o = ObjectOf(c);
    if (!o) return false;
    // Marked for step 8, a collider counts as moved in steps 8 and 9 and as still from step 10,
    // when the difference reaches 2.
    if (o->isStaticObject()) return stamp - c->movedStep_.value > 1;
    return Sleeping(c);
}

// Supplies the 3D types and callbacks to the shared contact templates. Both callback tables run
// enter, stay, exit, and that order matters because they are indexed.
struct Physics3DHooks {
    using Collider = platform::Collider;
    using Collision = platform::Collision;
    static constexpr uint32_t kCollisionEnter = kCol3DEnter, kTriggerEnter = kTrg3DEnter;
    static constexpr void (Behaviour::*kTriggerCalls[3])(Collider*) = {
        &Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit};
    static constexpr void (Behaviour::*kCollisionCalls[3])(const Collision&) = {
        &Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay, &Behaviour::OnCollisionExit};
    // Side 0 is the cache for the collider's own object, side 1 the one for its body's object.
    static ReceiverCache*& Cache(Collider* c, int side) { return c->recv_[side].value; }
    static Rigidbody* Body(Collider* c) { return c->rb_.value; }
    static ContactPoint Contact(Vector3 point, Vector3 normal, float separation, Collider* recv, Collider* other) {
        return {point, normal, separation, recv, other};
    }
    static void FillReceiver(Collision&, Collider*) {}
};

uint32_t PhysicsWorld3D::Listeners(Collider* c) { return contacts::Listeners<Physics3DHooks>(c); }
uint32_t PhysicsWorld3D::ListenersAt(Collider* c, uint32_t stamp) {
    return contacts::ListenersAt<Physics3DHooks>(c, stamp);
}
uint32_t PhysicsWorld3D::Bit(Kind k, bool trigger) { return contacts::Bit<Physics3DHooks>(k, trigger); }
void PhysicsWorld3D::Dispatch() { contacts::Dispatch<Physics3DHooks>(events_, contacts_, dispatching_, scratch_); }

// ---- Physics ----

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Vector3 Physics::gravity() { return gGravity; }
void Physics::setGravity(const Vector3& g) {
    // A single bad component rejects the whole vector, and the old gravity stays.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
    gGravity = g;
    auto& w = PhysicsWorld3D::Get();
    w.world->setGravity(ToBt(g));
    // Bullet passes a changed gravity on to awake bodies only, so every body is updated here.
    // Waking the dynamic ones lets resting bodies react.
    for (Rigidbody* rb : w.bodies_) {
        w.ApplyGravity(rb);
        if (!rb->isKinematic()) rb->native()->activate(true);
    }
}
void Physics::SyncTransforms() { PhysicsWorld3D::Get().SyncTransforms(); }
void Physics::Simulate(float dt) { PhysicsWorld3D::Get().Step(dt); }
int Physics::bodyCount() { return PhysicsWorld3D::Get().bodyCount(); }

// Layer n is bit n of the mask: -5 has every bit set but bit 2, so layer 2 fails and layer 0
// passes.
static bool InMask(const Collider* c, int mask) { return (mask >> (c->gameObject()->layer() & 31)) & 1; }
static bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

namespace {
// Colliders whose shapes overlap a sphere (penetration), with their world contact.
struct SphereOverlap : btCollisionWorld::ContactResultCallback {
    std::vector<Collider*> found;
    const btCollisionObject* probe;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance means close but not touching.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe on either side, so the other object and its child index are
        // picked to match.
        bool probeIs0 = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        int idx = probeIs0 ? index1 : index0;
        Collider* c = PhysicsWorld3D::ColliderAt(other, idx);
        // A collider can be reported once per contact point, but is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Collects what a sphere overlaps, on all layers and with triggers. Callers sync transforms
// beforehand and filter afterwards. The probe is never added to the world, so it can live on the
// stack.
std::vector<Collider*> SphereQuery(const Vector3& center, float radius) {
    auto& w = PhysicsWorld3D::Get();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    SphereOverlap cb;
    cb.probe = &probe;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    w.world->contactTest(&probe, cb);
    return cb.found;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    auto& w = PhysicsWorld3D::Get();
    w.SyncTransforms();
    std::vector<RaycastHit> hits;
    Vector3 dir = Vec::Normalized(direction);
    if (dir == Vector3(0) || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
        return hits;
    // Bullet needs a finite end point, so an unlimited ray is cut at 1e5 units.
    if (!std::isfinite(maxDistance)) maxDistance = 1e5f;
    if (maxDistance <= 0) return hits;
    // A tiny sphere at the origin finds the colliders that contain it, which are skipped below.
    std::vector<Collider*> inside = SphereQuery(origin, 1e-4f);
    struct AllHits : btCollisionWorld::RayResultCallback {
        struct H {
            float fraction;
            const btCollisionObject* obj;
            int child;
            btVector3 normal;
        };
        std::vector<H> found;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            // Bullet gives some normals in the object's own space; these are rotated into world
            // space.
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            // For compounds Bullet reports the child index as the shape part.
            if (r.m_localShapeInfo && r.m_collisionObject->getCollisionShape()->isCompound())
                child = r.m_localShapeInfo->m_triangleIndex;
            found.push_back({static_cast<float>(r.m_hitFraction), r.m_collisionObject, child, n});
            // Returning the unchanged fraction keeps the ray at full length. Returning the hit's
            // own fraction would hide what lies behind it.
            return m_closestHitFraction;  // keep going: all hits
        }
    } cb;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    w.world->rayTest(from, to, cb);
    // Bullet reports hits in no useful order. With the nearest first, the duplicate check below
    // keeps the closest hit of each collider.
    std::stable_sort(cb.found.begin(), cb.found.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    bool triggers = HitsTriggers(q);
    for (auto& h : cb.found) {
        Collider* c = PhysicsWorld3D::ColliderAt(h.obj, h.child);
        if (!c || !InMask(c, layerMask) || (!triggers && c->isTrigger())) continue;
        if (std::find(inside.begin(), inside.end(), c) != inside.end()) continue;
        bool dup = false;
        for (auto& x : hits) dup = dup || x.collider == c;
        if (dup) continue;
        RaycastHit r;
        r.collider = c;
        // The fraction is a share of the ray's length: 0.25 of 40 is 10.
        r.distance = h.fraction * maxDistance;
        r.point = origin + dir * r.distance;
        r.normal = Vec::Normalized(FromBt(h.normal));
        r.transform = c->transform();
        r.rigidbody = c->attachedRigidbody();
        hits.push_back(r);
    }
    return hits;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    // The list is sorted by distance, so its first entry is the nearest accepted hit. On a miss,
    // hit is left as it was.
    auto all = RaycastAll(origin, direction, maxDistance, layerMask, q);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit h;
    return Raycast(origin, direction, h, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld3D::Get().SyncTransforms();
    std::vector<Collider*> out;
    bool triggers = HitsTriggers(q);
    for (Collider* c : SphereQuery(center, radius))
        if (InMask(c, layerMask) && (triggers || !c->isTrigger())) out.push_back(c);
    return out;
}
// Triggers count here as long as queriesHitTriggers is on.
bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask) {
    return !OverlapSphere(center, radius, layerMask).empty();
}

}  // namespace platform
