#pragma once
// What the two sides' controllers share: the kick, the dressing and the foot collider. Each side is
// its own class with its own kick constants.
#include "platform/Engine.h"
#include "platform/physics2d/HingeJoint2D.h"

namespace ragdoll_duel {

struct KickConstants {
    float kickSpeed;           // both legs' motor speed during the kick
    float upperLimit;          // the upper leg's angle (both bounds) during the kick
    float lowerLimit;          // the lower leg's
    platform::Vector2 launch;  // the force on the lower leg's body when the foot is down
};

class FighterController : public platform::Behaviour {
public:
    platform::Ref<platform::HingeJoint2D> UpperLegJoint;
    platform::Ref<platform::HingeJoint2D> LowerLegJoint;
    bool InContact = false;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;
    // A kick, when a round is under way. Pushes are not queued: each starts its own kick.
    void Push();

    static constexpr float kKickSeconds = 0.3f;
    static constexpr float kRestSpeed = -5;

protected:
    explicit FighterController(KickConstants k) : kick_(k) {}
    // The character whose look this fighter wears, 0-based (before clamping to the lists).
    virtual int LookIndex() const = 0;

private:
    platform::Routine Jump();
    void Dress();
    KickConstants kick_;
};

}  // namespace ragdoll_duel
