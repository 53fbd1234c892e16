#include "games/ragdoll-duel/FighterController.h"

#include <algorithm>

#include "games/ragdoll-duel/CharacaterSelection.h"
#include "games/ragdoll-duel/Global.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ragdoll_duel {

using namespace platform;

namespace {
void Wear(Transform* part, const std::vector<std::string>& list, int index) {
    if (!part || list.empty()) return;
    auto* sr = part->gameObject()->GetComponent<SpriteRenderer>();
    if (!sr) return;
    sr->setSprite(list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))]);
}
Transform* Child(Transform* t, int i) { return t->childCount() > i ? t->GetChild(i) : nullptr; }

void SetMotorSpeed(HingeJoint2D* joint, float speed) {
    if (!joint) return;
    JointMotor2D m = joint->motor();  // each leg keeps its own maximum torque
    m.motorSpeed = speed;
    joint->setMotor(m);
}
void SetLimits(HingeJoint2D* joint, float angle) {
    if (joint) joint->setLimits({angle, angle});
}
}  // namespace

Side SideOf(const GameObject* root) {
    if (!root) return Side::None;
    const std::string& name = root->name();
    if (name.find("One") != std::string::npos) return Side::One;
    if (name.find("Two") != std::string::npos) return Side::Two;
    return Side::None;
}

void FighterController::DeclareMethods(Methods& m) {
    m.Add("Push", &FighterController::Push);
    m.Add("Jump", &FighterController::Jump);
}

void FighterController::Start() {
    Transform* upperLeg = Child(transform(), 1);
    Transform* lowerLeg = Child(transform(), 2);
    UpperLegJoint = upperLeg ? upperLeg->gameObject()->GetComponent<HingeJoint2D>() : nullptr;
    LowerLegJoint = lowerLeg ? lowerLeg->gameObject()->GetComponent<HingeJoint2D>() : nullptr;
    Dress();
    // The foot's shape follows the look it now wears.
    if (!lowerLeg) return;
    auto* foot = lowerLeg->gameObject()->AddComponent<PolygonCollider2D>();
    // The outline's convex pieces are not mirror images of each other, so a fighter facing right takes
    // the mirror images of the pieces of one facing left: the two sides then stand and land alike.
    if (kick_.launch.x > 0 && foot->pathCount() > 0) {
        std::vector<std::vector<Vector2>> pieces = PolygonCollider2D::Decompose(foot->GetPath(0), 8);
        foot->setPathCount(static_cast<int>(pieces.size()));
        for (size_t i = 0; i < pieces.size(); ++i) {
            std::vector<Vector2> mirrored(pieces[i].rbegin(), pieces[i].rend());
            for (Vector2& p : mirrored) p.x = -p.x;
            foot->SetPath(static_cast<int>(i), mirrored);
        }
    }
}

void FighterController::Dress() {
    GameObject* cam = GameObject::Find("Main Camera");
    auto* looks = cam ? cam->GetComponent<CharacaterSelection>() : nullptr;
    if (!looks) return;
    int index = LookIndex();
    Wear(Child(transform(), 0), looks->UpBody, index);
    Wear(Child(transform(), 1), looks->UpLeg, index);
    Wear(Child(transform(), 2), looks->DownLeg, index);
}

void FighterController::FootContact(const Collider2D* own, const Collider2D* ground, bool touching) {
    const std::pair<const Collider2D*, const Collider2D*> contact{own, ground};
    auto at = std::find(footContacts_.begin(), footContacts_.end(), contact);
    if (touching && at == footContacts_.end()) footContacts_.push_back(contact);
    if (!touching && at != footContacts_.end()) footContacts_.erase(at);
    InContact = !footContacts_.empty();
}

void FighterController::Push() {
    if (!Global::GameStart) return;
    StartRoutine(Jump());
}

void FighterController::Fall() {
    if (!Ballast || !Ballast->enabled()) return;
    // Beaten: the hinges let go and the parts fall heavily, so the fighter folds where it fell within
    // the round end's slow motion, instead of standing stiff against what it touched.
    for (HingeJoint2D* joint : {UpperLegJoint.get(), LowerLegJoint.get()})
        if (joint) {
            joint->setUseMotor(false);
            joint->setUseLimits(false);
        }
    for (int i = 0; i < 3 && i < transform()->childCount(); ++i)
        if (auto* part = transform()->GetChild(i)->gameObject()->GetComponent<Rigidbody2D>())
            part->setGravityScale(kFallenGravityScale);
    Rigidbody2D* body = Ballast->attachedRigidbody();
    Ballast->setEnabled(false);
    // The part then weighs what its own shapes do: a limb as light as the others.
    if (body) body->setUseAutoMass(true);
}

Routine FighterController::Jump() {
    SetMotorSpeed(UpperLegJoint, kick_.kickSpeed);
    SetMotorSpeed(LowerLegJoint, kick_.kickSpeed);
    SetLimits(UpperLegJoint, kick_.upperLimit);
    SetLimits(LowerLegJoint, kick_.lowerLimit);
    if (InContact)
        if (Transform* lowerLeg = Child(transform(), 2))
            if (auto* body = lowerLeg->gameObject()->GetComponent<Rigidbody2D>()) body->AddForce(kick_.launch);
    co_await WaitForSecondsRealtime{kKickSeconds};
    SetMotorSpeed(UpperLegJoint, kRestSpeed);
    SetMotorSpeed(LowerLegJoint, kRestSpeed);
    SetLimits(UpperLegJoint, 0);
    SetLimits(LowerLegJoint, 0);
}

}  // namespace ragdoll_duel
