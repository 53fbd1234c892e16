#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// A body part that loses the round when it is the first to touch the foreground. Parts of both fighters
// touching it in the same physics step, or `kDrawSteps` steps apart, make a draw: nobody scores and the
// round is played again.
class GameOverDetect : public platform::Behaviour {
public:
    // Mirrored play (both sides pushing on the same frames) brings falls in one step, or one or two
    // steps apart with player one always first: the solver's order, not the players.
    static constexpr int kDrawSteps = 2;
    // A fall while a part of the other fighter lies this close to the foreground (metres) is a draw.
    static constexpr float kDrawMargin = 0.02f;

    platform::Ref<platform::GameObject> Ps;  // the hit effect
    bool Done = false;
    platform::Vector2 HitPoint{0, 0};  // where it touched the foreground, once it has fired

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;

    // Some part of this detector's collider lies within `margin` of the foreground.
    bool NearForeground(float margin) const;
    // A detector of player one's (or two's) fighter does.
    static bool SideNearForeground(bool one, float margin);

private:
    // Scores the round once every contact of the step that ended it is in.
    platform::Routine Decide();

    // The round's end is being decided: the physics step that ended it is still reporting contacts.
    static inline bool deciding_ = false;
    static inline bool fallenOne_ = false, fallenTwo_ = false;
};

}  // namespace ragdoll_duel
