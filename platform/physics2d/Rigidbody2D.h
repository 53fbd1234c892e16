#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics2d/Physics2D.h"

class b2Body;

namespace platform {

class Collider2D;

// A 2D body. Created in the simulation while its object is active and the component enabled; colliders on
// its object and on descendants without a nearer body are attached to it.
class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool k) { setBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);
    float mass() const;
    void setMass(float m);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool a);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    Vector2 velocity() const;
    void setVelocity(const Vector2& v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degPerSec);
    int constraints() const { return constraints_; }
    void setConstraints(int c);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D_FreezeRotation) != 0; }
    void setFreezeRotation(bool f);
    bool simulated() const { return simulated_; }
    void setSimulated(bool s);
    CollisionDetectionMode2D collisionDetectionMode() const { return ccd_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D m);
    // Engine option, off by default: a step in which every awake body has it on and none moves fast
    // enough to pass through anything leaves out Box2D's continuous pass (the costly part of a heap at
    // rest). No body can pass through another in such a step; contacts differ only by the small
    // corrections the pass would have made.
    bool continuousOnlyWhenFast() const { return continuousOnlyWhenFast_; }
    void setContinuousOnlyWhenFast(bool on) { continuousOnlyWhenFast_ = on; }
    Vector2 position() const;
    void setPosition(const Vector2& p);  // teleport, keeps velocity
    float rotation() const;              // degrees
    void setRotation(float deg);
    Vector2 worldCenterOfMass() const;
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void AddForce(const Vector2& f, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& f, const Vector2& point, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(const Vector2& f, ForceMode2D mode = ForceMode2D::Force);
    // Moves to the point (rotation) during the next step; kinematic bodies sweep, so contacts are made.
    void MovePosition(const Vector2& p);
    void MoveRotation(float deg);
    Vector2 GetPoint(const Vector2& world) const;
    Vector2 GetRelativePoint(const Vector2& local) const;
    Vector2 GetPointVelocity(const Vector2& world) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    b2Body* native() const { return body_.value; }
    std::vector<Collider2D*>& attached() { return *attached_; }

private:
    friend class Physics2DWorld;
    void ApplyMass();
    void ApplyConstraints();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f, angularDrag_ = 0.05f;
    int constraints_ = 0;
    bool simulated_ = true;
    CollisionDetectionMode2D ccd_ = CollisionDetectionMode2D::Discrete;
    bool continuousOnlyWhenFast_ = false;
    Vector2 velocity_{0, 0};  // kept while there is no native body
    float angularVelocity_ = 0;

    NoCopy<b2Body*> body_;
    NoCopy<std::vector<Collider2D*>> attached_;
    NoCopy<uint64_t> syncedVersion_;
    NoCopy<bool> hasMove_, hasMoveRot_;
    NoCopy<Vector2> moveTarget_, frozenPos_;
    NoCopy<float> moveRotTarget_;
    NoCopy<Vector2> savedVelocity_;
    NoCopy<float> savedAngular_;
    NoCopy<size_t> index_;
    NoCopy<bool> poseKnown_;  // the transform holds lastPos_/lastAngle_/lastRot_ (written by the step)
    NoCopy<Vector3> lastPos_;
    NoCopy<float> lastAngle_;
    NoCopy<Quaternion> lastRot_;
    // What the forces added since the last step can add to the speeds in it: |F| / m and |torque| / I.
    NoCopy<float> pushLinear_, pushAngular_;
    // The centre of mass and angle at the start of the step (for the step's exact travel).
    NoCopy<Vector2> stepStart_;
    NoCopy<float> stepStartAngle_;
};

}  // namespace platform
