#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics3d/Bounds.h"

namespace platform {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Flags; combine with |.
enum RigidbodyConstraints : int {
    RigidbodyConstraints_None = 0,
    RigidbodyConstraints_FreezePositionX = 2,
    RigidbodyConstraints_FreezePositionY = 4,
    RigidbodyConstraints_FreezePositionZ = 8,
    RigidbodyConstraints_FreezeRotationX = 16,
    RigidbodyConstraints_FreezeRotationY = 32,
    RigidbodyConstraints_FreezeRotationZ = 64,
    RigidbodyConstraints_FreezePosition = 14,
    RigidbodyConstraints_FreezeRotation = 112,
    RigidbodyConstraints_FreezeAll = 126,
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points toward the collider receiving the callback
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback receives, seen from the receiver: `collider` is the other one. Valid during
// the callback only.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0, 0, 0};  // other minus receiver, before the step that made the contact
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject() const;
};

// World-wide 3D physics. Gravity is process-wide and survives scene loads (default (0, -9.81, 0)).
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -5;  // all but "Ignore Raycast" (layer 2)

    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    static inline bool queriesHitTriggers = true;

    // Triggers are hit (unless told otherwise); a collider that contains the origin is skipped.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
    }
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
    }
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = AllLayers);
    // Sweeps a sphere from `origin` along `direction`; the first collider it would touch. Colliders the
    // sphere already overlaps at the origin are skipped (a body casting from its own position).
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    static void SyncTransforms();
    static void Simulate(float dt);  // one step outside the frame loop (tests, tools)
    static int bodyCount();
};

}  // namespace platform
