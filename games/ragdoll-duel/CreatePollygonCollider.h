#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

class FighterController;

// The foot contact of a fighter, on a direct child of its root; hands player two's foot to the
// computer in one-player mode.
class CreatePollygonCollider : public platform::Behaviour {
public:
    void Start() override;
    void OnCollisionStay2D(const platform::Collision2D& c) override;
    void OnCollisionExit2D(const platform::Collision2D& c) override;

    // The controller of the fighter whose root is this object's parent, by the root's name.
    static FighterController* FighterOf(const platform::Component* part);
    static bool IsForeground(const platform::Collision2D& c);
};

}  // namespace ragdoll_duel
