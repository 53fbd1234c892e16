#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Physics2D.h"

class b2Joint;
class b2Body;

namespace platform {

class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};
struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

// A revolute joint between this object's Rigidbody2D and connectedBody (or the world). The joint angle is
// this body's rotation relative to the connected body, counter-clockwise positive, zero where it was
// created; a positive motor speed turns this body counter-clockwise relative to the connected one.
class HingeJoint2D : public Behaviour {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& o);
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* b);
    Vector2 anchor() const { return anchor_; }
    void setAnchor(const Vector2& a);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector2& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool a) { autoConfigure_ = a; }
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool e);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool u);
    JointMotor2D motor() const { return motor_; }
    void setMotor(const JointMotor2D& m);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool u);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(const JointAngleLimits2D& l);
    // Box2D solves a limit's lower bound before its upper one, so a joint built as the mirror image of
    // another (x negated, limits [lo, hi] as [-hi, -lo]) solves its bounds in the other order and the two
    // part by more than rounding, most where both bounds are one angle. A mirrored joint is solved with
    // its two bodies in each other's roles, which restores the mirrored order; what the joint reads and
    // takes (angles, speeds, limits) keeps its meaning.
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool m);
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    float referenceAngle() const;
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    b2Joint* native() const { return joint_.value; }

private:
    friend class Physics2DWorld;
    void ApplySettings();
    Ref<Rigidbody2D> connected_;
    Vector2 anchor_{0, 0}, connectedAnchor_{0, 0};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool mirrored_ = false;
    NoCopy<b2Joint*> joint_;
    NoCopy<bool> live_;
    NoCopy<b2Body*> bodyA_, bodyB_;
    NoCopy<float> lastAngle_;
};

}  // namespace platform
