#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// A body part that loses the round when it is the first to touch the foreground. Parts of both fighters
// touching it in the same physics step make a draw: which of them the engine reports first is its own
// order, not the players', so nobody scores and the round is played again.
class GameOverDetect : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Ps;  // the hit effect
    bool Done = false;
    platform::Vector2 HitPoint{0, 0};  // where it touched the foreground, once it has fired

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;

private:
    // Scores the round once every contact of the step that ended it is in.
    platform::Routine Decide();

    // The round's end is being decided: the physics step that ended it is still reporting contacts.
    static inline bool deciding_ = false;
    static inline bool fallenOne_ = false, fallenTwo_ = false;
};

}  // namespace ragdoll_duel
