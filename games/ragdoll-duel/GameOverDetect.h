#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// A body part that loses the round when it is the first to touch the foreground.
class GameOverDetect : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Ps;  // the hit effect
    bool Done = false;

    void OnCollisionEnter2D(const platform::Collision2D& c) override;
};

}  // namespace ragdoll_duel
