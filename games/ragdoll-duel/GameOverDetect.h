#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// A body part that loses the round when it is the first to touch the foreground. Parts of both fighters
// reported in the same physics step are told apart by how long before the step's end each touched (its
// depth in the surface over its speed into it), not by the order the engine reports them in; touching at
// the same instant (a mirror image) makes a draw: nobody scores and the round is played again.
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
    // For each side down in that step: how long before the step's end its earliest part touched.
    static inline float touchedOne_ = 0, touchedTwo_ = 0;
};

}  // namespace ragdoll_duel
