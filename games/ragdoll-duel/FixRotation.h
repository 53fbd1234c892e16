#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// Placed on the fighters' upper bodies; it has no effect.
class FixRotation : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> HJ;
};

}  // namespace ragdoll_duel
