#pragma once
// What the two sides' controllers share: the kick, the dressing and the foot collider. Each side is
// its own class with its own kick constants.
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/HingeJoint2D.h"

namespace ragdoll_duel {

// Which player a fighter belongs to, by its root's name: "One" for player one, else "Two" for player two.
enum class Side { None, One, Two };
Side SideOf(const platform::GameObject* root);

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
    // The weight low in the round sole that rolls the fighter back upright (scene value).
    platform::Ref<platform::Collider2D> Ballast;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;
    // A contact of the foot (`own`, one of its colliders) with a piece of the foreground stays or has
    // ended. `InContact` holds while any such contact lasts, whatever order the physics reports them in:
    // a foot leaving the step it stood on while still on the floor stays down.
    void FootContact(const platform::Collider2D* own, const platform::Collider2D* ground, bool touching);
    // A kick, when a round is under way. Pushes are not queued: each starts its own kick.
    void Push();
    // The round is lost: the fighter drops its ballast and goes limp, so it slumps where it fell instead
    // of rolling back up or standing against a wall while the round end shows it.
    void Fall();

    static constexpr float kKickSeconds = 0.3f;
    static constexpr float kRestSpeed = -5;
    static constexpr float kFallenGravityScale = 3;

protected:
    explicit FighterController(KickConstants k) : kick_(k) {}
    // The character whose look this fighter wears, 0-based (before clamping to the lists).
    virtual int LookIndex() const = 0;

private:
    platform::Routine Jump();
    void Dress();
    KickConstants kick_;
    std::vector<std::pair<const platform::Collider2D*, const platform::Collider2D*>> footContacts_;
};

}  // namespace ragdoll_duel
