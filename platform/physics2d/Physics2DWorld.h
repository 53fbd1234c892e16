#pragma once
// Engine-internal: the Box2D world behind the 2D components. Games never include this header.
#include <box2d/box2d.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physicscommon/ContactPairs.h"

namespace platform {

inline b2Vec2 ToB2(const Vector2& v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

// Angle (radians) of a transform's right axis in the XY plane.
float PlanarAngle(const Transform* t);

class Physics2DWorld : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    static Physics2DWorld& Get();

    b2World* world = nullptr;
    // A world with nothing in it is made anew, so a rebuilt scene steps exactly as in a fresh process.
    void FreshIfEmpty();

    void EnsureHook();
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void RebuildCollider(Collider2D* c);
    void AddJoint(HingeJoint2D* j);
    void RemoveJoint(HingeJoint2D* j);
    void DestroyNativeJoint(HingeJoint2D* j);

    void SyncTransforms();
    void Step(float dt);

    bool LayersCollide(int a, int b) const { return !(ignore_[a & 31] & (1u << (b & 31))); }
    void SetIgnore(int a, int b, bool ignore);
    void SetIgnorePair(Collider2D* a, Collider2D* b, bool ignore);
    static Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
    static bool IsDynamic(const Collider2D* c);
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    // b2ContactFilter
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    Physics2DWorld();
    Rigidbody2D* FindBody(Collider2D* c) const;
    void Attach(Collider2D* c);
    void Detach(Collider2D* c);
    void BuildFixtures(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    void ComputeKey(Collider2D* c, const b2Transform& bodyXf, float key[6]) const;
    void EnsureJoint(HingeJoint2D* j);
    void CollectPairs();
    void Dispatch();
    // Whether this step needs Box2D's continuous pass: some body could move far enough to pass through
    // the thinnest shape of the world.
    bool NeedsContinuous(float dt);
    float MinThickness();
    void DropPairsOf(Collider2D* c);
    bool StaticOverlap(Collider2D* s, b2Fixture* fs, b2Fixture* fo, const Collider2D* o);

    using Kind = contacts::Kind;
    using Event = contacts::Event<Collider2D, Vector2>;
    using ContactRec = contacts::ContactRec<Vector2>;
    static uint64_t Key(const Collider2D* a, const Collider2D* b);
    void AddContactPoints(b2Contact* contact, Collider2D* a, Event& e);
    static uint32_t Listeners(Collider2D* c);
    static uint32_t ListenersAt(Collider2D* c, uint32_t stamp);
    static uint32_t Bit(Kind k, bool trigger);
    friend struct Physics2DHooks;

    int hook_ = -1;
    uint32_t ignore_[32] = {};
    std::unordered_set<uint64_t> ignorePairs_;
    std::vector<Rigidbody2D*> bodies_;
    // Resting contacts left out of this step's continuous pass (enabled again right after the step).
    std::vector<b2Contact*> restingSkipped_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> sensors_;  // live triggers (checked for non-dynamic overlaps)
    uint64_t builds_ = 0;               // fixture sets made so far (Collider2D::build_)
    // The trigger being queried: where its last step's list of static overlaps is expected to go on,
    // and, once the query left that order, this step's list made anew.
    size_t overlapNext_ = 0;
    bool overlapsMoved_ = false;
    std::vector<StaticOverlap2D> freshOverlaps_;
    std::vector<HingeJoint2D*> joints_;
    contacts::PairTable<Collider2D> pairs_;
    std::unordered_map<uint64_t, Vector2> beginVel_;
    std::vector<Event> events_;
    std::vector<ContactRec> contacts_;
    std::vector<Ref<Behaviour>> refs_;
    Collision2D scratch_;
    uint32_t stamp_ = 0;
    uint32_t nextSerial_ = 0;
    bool dispatching_ = false;
    bool used_ = false;
    bool refiltered_ = false;  // contacts flagged for filtering since the last step
    bool solved_ = false;      // this step's discrete solve has reported: contacts updated now are the pass's
    // Half the thinnest solid shape of the world (a bound from below: a removed shape may still count).
    float minThickness_ = 1e30f;
    bool thicknessStale_ = false;  // a shape went: recount before the next use
    float dt_ = 0.02f;
    b2Body* ground_ = nullptr;
    friend class Physics2D;
};

}  // namespace platform
