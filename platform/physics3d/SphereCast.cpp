// Sphere sweeps against the 3D world (Bullet's convex sweep), with the ray casts' filtering rules.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics3d/Collider.h"
#include "platform/physics3d/PhysicsWorld3D.h"

namespace platform {

namespace {
// The unnamed namespace keeps this helper local, so it can't clash with the function of the same
// name in Rigidbody.cpp.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Colliders overlapping the sphere at the start of the sweep.
std::vector<Collider*> Overlapping(const Vector3& center, float radius) {
    // Takes all layers and triggers on purpose: the result is only a list of colliders to skip,
    // and the caller's own filters are applied to the hits.
    return Physics::OverlapSphere(center, radius, Physics::AllLayers, QueryTriggerInteraction::Collide);
}
}  // namespace

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    auto& w = PhysicsWorld3D::Get();
    w.SyncTransforms();
    Vector3 dir = Vec::Normalized(direction);
    // Vec::Normalized leaves no usable direction for a zero vector, so such a cast reports no hit,
    // as does a radius of zero or less.
    if (dir == Vector3(0) || !Finite(origin) || !std::isfinite(radius) || radius <= 0) return false;
    // The sweep needs a finite end point, so an infinite distance becomes 100000 units.
    if (!std::isfinite(maxDistance)) maxDistance = 1e5f;
    if (maxDistance <= 0) return false;
    const std::vector<Collider*> inside = Overlapping(origin, radius);
    const bool triggers = q == QueryTriggerInteraction::Collide ||
                          (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);

    struct Hits : btCollisionWorld::ConvexResultCallback {
        struct H {
            float fraction;
            const btCollisionObject* obj;
            int child;
            btVector3 normal;
            btVector3 point;
        };
        std::vector<H> found;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            // Bullet may report the normal in the object's own axes; rotating by its basis brings
            // it into world space.
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // For a compound shape Bullet passes the child's index in m_triangleIndex. The info
            // pointer is valid only during the callback, so the number is copied out; -1 means
            // there was none.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            found.push_back({static_cast<float>(r.m_hitFraction), r.m_hitCollisionObject, child, n, r.m_hitPointLocal});
            // Returning the hit's own fraction would shorten the sweep, and a near collider that
            // is filtered out later could hide a valid one behind it.
            return m_closestHitFraction;  // keep every hit; filtering happens below
        }
    } cb;
    // All bits set, so the broadphase groups, triggers included, don't restrict the sweep.
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    btSphereShape shape(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    w.world->convexSweepTest(&shape, from, to, cb, 0);
    // Bullet reports hits in no distance order, and the loop below returns the first one that
    // passes.
    std::stable_sort(cb.found.begin(), cb.found.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (auto& h : cb.found) {
        Collider* c = PhysicsWorld3D::ColliderAt(h.obj, h.child);
        // Layer 3 with a mask of 8 gives 8 >> 3 = 1, so the collider passes.
        if (!c || !((layerMask >> (c->gameObject()->layer() & 31)) & 1) || (!triggers && c->isTrigger())) continue;
        // A collider that already overlaps the sphere at the start is never reported, even if the
        // sweep touches it again.
        if (std::find(inside.begin(), inside.end(), c) != inside.end()) continue;
        hit = RaycastHit{};
        hit.collider = c;
        // The fraction covers the whole sweep: 0.25 of a distance of 20 is 5.
        hit.distance = h.fraction * maxDistance;  // how far the sphere's centre travels
        hit.point = FromBt(h.point);              // where the sphere first touches the collider
        hit.normal = Vec::Normalized(FromBt(h.normal));
        hit.transform = c->transform();
        hit.rigidbody = c->attachedRigidbody();
        return true;
    }
    // On every false return the caller's hit is left unchanged.
    return false;
}

}  // namespace platform
