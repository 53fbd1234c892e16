/*
 * Keeps a hinge's settings and passes them to a Box2D revolute joint while one exists. Changes to
 * the bodies, anchors, collision flag or mirroring discard the native joint, which is recreated at
 * the next step. Motor and limit changes are applied to it in place by ApplySettings. Angles are
 * in degrees here and radians in Box2D, and a mirrored joint also flips their sign both ways.
 */
#include "platform/physics2d/HingeJoint2D.h"

#include <cmath>

#include "platform/physics2d/Physics2DWorld.h"

namespace platform {

// The native joint and the registration are left out, so a copy never shares the original's joint.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& o)
    : Behaviour(o),
      connected_(o.connected_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      autoConfigure_(o.autoConfigure_),
      enableCollision_(o.enableCollision_),
      useMotor_(o.useMotor_),
      motor_(o.motor_),
      useLimits_(o.useLimits_),
      limits_(o.limits_),
      mirrored_(o.mirrored_) {}

HingeJoint2D::~HingeJoint2D() {
    if (live_.value) Physics2DWorld::Get().RemoveJoint(this);
}

void HingeJoint2D::OnEnable() { Physics2DWorld::Get().AddJoint(this); }
void HingeJoint2D::OnDisable() { Physics2DWorld::Get().RemoveJoint(this); }
void HingeJoint2D::OnDestroy() { Physics2DWorld::Get().RemoveJoint(this); }

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

// Unchecked cast: joint_ must hold a revolute joint or null, and null passes through.
static b2RevoluteJoint* Rev(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }

void HingeJoint2D::ApplySettings() {
    b2RevoluteJoint* j = Rev(joint_.value);
    // With no native joint yet, the settings just stay stored in the members.
    if (!j) return;
    // With the bodies in each other's roles the native angle is this joint's angle negated.
    const float sign = mirrored_ ? -1.0f : 1.0f;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(sign * motor_.motorSpeed * Mathf::Deg2Rad);
    j->SetMaxMotorTorque(std::max(motor_.maxMotorTorque, 0.0f));
    float lo = sign * limits_.min * Mathf::Deg2Rad, hi = sign * limits_.max * Mathf::Deg2Rad;
    // Negating swaps the order of the bounds: mirrored limits of -10 and 30 degrees become 10 and
    // -30, and are passed as -30 and 10. Box2D requires the lower bound first.
    j->SetLimits(std::min(lo, hi), std::max(lo, hi));
    j->EnableLimit(useLimits_);
    // Sleeping bodies are not simulated, so a new motor speed or limit would have no effect until
    // something woke them.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* b) {
    connected_ = b;
    if (live_.value) Physics2DWorld::Get().DestroyNativeJoint(this);  // recreated at the next step
}
void HingeJoint2D::setAnchor(const Vector2& a) {
    anchor_ = a;
    // Box2D fixes the anchors when a joint is created, so a change needs a new joint.
    if (live_.value) Physics2DWorld::Get().DestroyNativeJoint(this);
}
void HingeJoint2D::setConnectedAnchor(const Vector2& a) {
    connectedAnchor_ = a;
    // An anchor given by hand turns automatic configuration off.
    autoConfigure_ = false;
    if (live_.value) Physics2DWorld::Get().DestroyNativeJoint(this);
}
void HingeJoint2D::setEnableCollision(bool e) {
    enableCollision_ = e;
    if (live_.value) Physics2DWorld::Get().DestroyNativeJoint(this);
}
void HingeJoint2D::setMirrored(bool m) {
    // Avoids discarding a working joint when nothing changes.
    if (m == mirrored_) return;
    mirrored_ = m;
    if (live_.value) Physics2DWorld::Get().DestroyNativeJoint(this);
}
void HingeJoint2D::setUseMotor(bool u) {
    useMotor_ = u;
    ApplySettings();
}
void HingeJoint2D::setMotor(const JointMotor2D& m) {
    // One non-finite value rejects the whole struct and keeps the previous motor.
    if (!std::isfinite(m.motorSpeed) || !std::isfinite(m.maxMotorTorque)) return;
    motor_ = m;
    ApplySettings();
}
void HingeJoint2D::setUseLimits(bool u) {
    useLimits_ = u;
    ApplySettings();
}
void HingeJoint2D::setLimits(const JointAngleLimits2D& l) {
    if (!std::isfinite(l.min) || !std::isfinite(l.max)) return;
    limits_ = l;
    ApplySettings();
}
float HingeJoint2D::jointAngle() const {
    // Undoes the mirrored sign, so a native angle of pi/2 reads as -90 degrees on a mirrored
    // joint. Without a native joint the result is 0, which is also a valid angle.
    if (b2RevoluteJoint* j = Rev(joint_.value)) return (mirrored_ ? -1 : 1) * j->GetJointAngle() * Mathf::Rad2Deg;
    return 0;
}
float HingeJoint2D::jointSpeed() const {
    if (b2RevoluteJoint* j = Rev(joint_.value)) return (mirrored_ ? -1 : 1) * j->GetJointSpeed() * Mathf::Rad2Deg;
    return 0;
}
float HingeJoint2D::referenceAngle() const {
    if (b2RevoluteJoint* j = Rev(joint_.value)) return (mirrored_ ? -1 : 1) * j->GetReferenceAngle() * Mathf::Rad2Deg;
    return 0;
}

}  // namespace platform
