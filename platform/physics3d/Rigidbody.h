/*
 * Declares the component that gives a game object a simulated 3D body. Its settings live in plain
 * fields that last while the component is disabled, and the native Bullet objects sit beside them
 * in NoCopy wrappers. PhysicsWorld3D is a friend and works on those private members directly, so
 * their meaning is shared between the two classes.
 */
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics3d/Physics.h"

// Forward declarations are enough because Bullet types appear here only as pointers, which keeps
// Bullet's headers away from code that includes this one.
class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace platform {

class Collider;

// A 3D body; its centre of mass is the object's origin. Colliders on its object and descendants
// without a nearer body are attached to it.
class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vector3& w);
    int constraints() const { return constraints_; }
    void setConstraints(int c);
    // True only when every rotation bit is set; freezing X alone gives false.
    bool freezeRotation() const {
        return (constraints_ & RigidbodyConstraints_FreezeRotation) == RigidbodyConstraints_FreezeRotation;
    }
    void setFreezeRotation(bool f);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);
    bool detectCollisions() const { return true; }
    Vector3 centerOfMass() const { return Vector3(0, 0, 0); }
    void setCenterOfMass(const Vector3&) {}
    Vector3 worldCenterOfMass() const { return position(); }

    Vector3 position() const;
    void setPosition(const Vector3& p);  // teleport, keeps velocity
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& f, const Vector3& point, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const Vector3& center, float radius);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Null while the component has no body in the world, so check it before use.
    btRigidBody* native() const { return body_.value; }

private:
    friend class PhysicsWorld3D;
    // The setter never stores less than 1e-7, so dividing by it is defined.
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = 0;
    float drag_ = 0.0f, angularDrag_ = 0.05f;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
    // The setters write these even while a body exists, but the simulation's own changes aren't
    // read back by the getters, so use velocity() and angularVelocity() for the current motion.
    Vector3 velocity_{0, 0, 0}, angularVelocity_{0, 0, 0};  // kept while there is no native body

    // Serves as the test for whether a body exists throughout the class. The world outlives no
    // claim on it: the destructor hands a remaining body back through RemoveBody.
    NoCopy<btRigidBody*> body_;
    NoCopy<btCompoundShape*> compound_;
    NoCopy<btCollisionShape*> empty_;
    NoCopy<std::vector<Collider*>> attached_;  // solid colliders in the body's shape, in child order
    NoCopy<std::vector<Collider*>> triggers_;  // trigger colliders following the body
    NoCopy<uint64_t> syncedVersion_;
    // The two move flags are separate because position and rotation can be requested
    // independently. Each target below counts only while its flag is set, so set both together.
    NoCopy<bool> shapeDirty_, hasMove_, hasMoveRot_;
    NoCopy<Vector3> moveTarget_, preVelocity_;
    // Normalised by MoveRotation before it is stored.
    NoCopy<Quaternion> moveRotTarget_;
    NoCopy<size_t> index_;
};

}  // namespace platform
