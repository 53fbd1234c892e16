#pragma once
#include "platform/Engine.h"

namespace water_glass {

// The menu's button to the glass-breaking ball game's level grid.
class GoRedJovel : public platform::Behaviour {
public:
    void DeclareMethods(platform::Methods& m) override;
    void OnRedJovelGame();
};

}  // namespace water_glass
