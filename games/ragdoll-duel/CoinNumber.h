#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The coin label: shows the shared "Coin" balance.
class CoinNumber : public platform::Behaviour {
public:
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;
    void RefreshMoney();
};

}  // namespace ragdoll_duel
