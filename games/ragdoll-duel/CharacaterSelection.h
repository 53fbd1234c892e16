#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ragdoll_duel {

// The fighters' sprites per character, on the main camera: entry n - 1 for character n.
class CharacaterSelection : public platform::Behaviour {
public:
    std::vector<std::string> UpBody, UpLeg, DownLeg;
};

}  // namespace ragdoll_duel
