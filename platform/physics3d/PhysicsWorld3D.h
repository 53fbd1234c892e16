/*
 * Keeps one Bullet dynamics world and ties the engine's Rigidbody and Collider components to its
 * native objects. Components register themselves through the add and remove calls, and the setters
 * on Rigidbody push later changes in through the Apply and Readd calls. Queries such as sphere
 * casts bring poses up to date with SyncTransforms, run against the public world pointer, and turn
 * native hits back into colliders with ColliderAt.
 */
#pragma once
// Engine-internal: the Bullet world behind the 3D components. Games never include this header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physicscommon/ContactPairs.h"

namespace platform {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Bullet's constructor takes x, y, z, w, while Quaternion takes w first. The identity goes out as
// (0, 0, 0, 1) and FromBt brings it back as Quaternion(1, 0, 0, 0); mixing the orders still
// compiles but gives a wrong rotation.
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Broadphase groups: which kinds of objects may pair (a trigger pair needs a body on one side).
enum : int {
    // Each value is its own bit, so groups can be joined into a mask: dynamic with kinematic is 1
    // | 4 = 5.
    kGroupDynamic = 1,
    kGroupStatic = 2,
    kGroupKinematic = 4,
    kGroupTriggerBody = 8,
    kGroupTriggerStatic = 16,
};

class PhysicsWorld3D {
public:
    static PhysicsWorld3D& Get();
    btDiscreteDynamicsWorld* world = nullptr;

    void EnsureHook();
    void AddBody(Rigidbody* rb);
    // Rigidbody calls this from OnDisable and OnDestroy without testing for a native body, so it
    // must cope with a component that has none.
    void RemoveBody(Rigidbody* rb);
    // A changed collision detection mode comes through here too.
    void ReaddBody(Rigidbody* rb);  // after a kinematic switch
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void RebuildCollider(Collider* c);
    // Run it before a query, or the query may test poses older than the transforms.
    void SyncTransforms();
    void Step(float dt);
    // One native object can stand for several colliders, hence the child index. Callers check the
    // result for null.
    static Collider* ColliderAt(const btCollisionObject* o, int childIndex);
    void FreshIfEmpty();
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    void ApplyMass(Rigidbody* rb);
    void ApplyGravity(Rigidbody* rb);
    void UpdateAabb(btCollisionObject* o) { world->updateSingleAabb(o); }

private:
    PhysicsWorld3D();
    Rigidbody* FindBody(Collider* c) const;
    void Attach(Collider* c);
    void Detach(Collider* c);
    void BuildBodyShape(Rigidbody* rb);
    btTransform ColliderWorld(Collider* c) const;  // pose of the collider's shape centre
    void PlaceTriggers(Rigidbody* rb);
    void CollectPairs();
    void Dispatch();
    void DropPairsOf(Collider* c);
    static uint64_t Key(const Collider* a, const Collider* b);
    static const btCollisionObject* ObjectOf(const Collider* c);
    static bool Sleeping(const Collider* c);
    static bool Still(const Collider* c, uint32_t stamp);

    using Kind = contacts::Kind;
    using Event = contacts::Event<Collider, Vector3>;
    using ContactRec = contacts::ContactRec<Vector3>;
    static uint32_t Listeners(Collider* c);
    static uint32_t ListenersAt(Collider* c, uint32_t stamp);
    static uint32_t Bit(Kind k, bool trigger);
    friend struct Physics3DHooks;

    btDefaultCollisionConfiguration* config_ = nullptr;
    btCollisionDispatcher* dispatcher_ = nullptr;
    btBroadphaseInterface* broadphase_ = nullptr;
    btSequentialImpulseConstraintSolver* solver_ = nullptr;
    int hook_ = -1;
    bool used_ = false;
    bool dispatching_ = false;
    std::vector<Rigidbody*> bodies_;
    // Objects carrying a body, with how many: FindBody looks at the components of those only.
    std::unordered_map<const GameObject*, int> bodyObjects_;
    std::vector<Collider*> colliders_;
    contacts::PairTable<Collider> pairs_;
    std::vector<Event> events_;
    std::vector<ContactRec> contacts_;
    Collision scratch_;
    uint32_t stamp_ = 0, nextSerial_ = 0;
    friend class Physics;
};

}  // namespace platform
