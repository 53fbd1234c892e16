#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics3d/Bounds.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

enum class ForceMode2D { Force, Impulse };
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Flags; combine with |.
enum RigidbodyConstraints2D : int {
    RigidbodyConstraints2D_None = 0,
    RigidbodyConstraints2D_FreezePositionX = 1,
    RigidbodyConstraints2D_FreezePositionY = 2,
    RigidbodyConstraints2D_FreezeRotation = 4,
    RigidbodyConstraints2D_FreezePosition = 3,
    RigidbodyConstraints2D_FreezeAll = 7,
};

// Surface values shared by the colliders that hold it. Changes apply when a collider rebuilds
// (set the material again on a collider to apply an edit at once).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

struct ContactPoint2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};  // points toward the collider receiving the callback
    float separation = 0;
    Collider2D* collider = nullptr;       // the other one
    Collider2D* otherCollider = nullptr;  // the receiver
};

// What a collision callback receives, seen from the receiver: `collider` is the other collider,
// `otherCollider` the receiver's own. Valid during the callback only.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body (may be null)
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity{0, 0};  // velocity of the other body minus the receiver's, at first contact
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;
    float fraction = 0;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    explicit operator bool() const { return collider != nullptr; }
};

// World-wide 2D physics: gravity, queries, the layer collision matrix.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -5;  // all but "Ignore Raycast" (layer 2)

    static Vector2 gravity();
    static void setGravity(const Vector2& g);
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;

    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(const Vector2& center, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapBox(const Vector2& center, const Vector2& size, float angle, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& center, const Vector2& size, float angle,
                                                  int layerMask = AllLayers);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The same by layer name (LayerMask); an unknown name is logged and changes nothing.
    static void IgnoreLayerCollision(const std::string& layer1, const std::string& layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(const std::string& layer1, const std::string& layer2);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);

    // Colliders under a world point for pointer events (enabled, active, triggers included), nearest to the
    // camera (smallest z) first. True if there is any.
    static bool PointerTargets(const Vector2& worldPoint, std::vector<Collider2D*>& out);

    // Pushes moved transforms into the simulation now (queries do this themselves).
    static void SyncTransforms();
    // Steps the world once by dt outside the frame loop (tests, tools); the frame uses Time::fixedDeltaTime.
    static void Simulate(float dt);
    // Counts for tests and benchmarks.
    static int bodyCount();
};

}  // namespace platform
