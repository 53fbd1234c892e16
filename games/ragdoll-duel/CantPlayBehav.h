#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The locked-character flash over the start button.
class CantPlayBehav : public platform::Behaviour {
public:
    void DeclareMethods(platform::Methods& m) override;
    void cantplay();

private:
    platform::Routine cp();
};

}  // namespace ragdoll_duel
