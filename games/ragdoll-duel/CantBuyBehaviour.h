#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The buy button's not-enough-coins flash: tint to `cb`, hold, and return to the colour found.
class CantBuyBehaviour : public platform::Behaviour {
public:
    platform::Color cb = platform::Color(0.9f, 0.2f, 0.2f);
    platform::Color storedColor = platform::Color::white();

    void DeclareMethods(platform::Methods& m) override;
    void CantBuy();

private:
    platform::Routine cba();
};

}  // namespace ragdoll_duel
