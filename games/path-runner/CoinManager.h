#pragma once
#include <string>

#include "platform/Engine.h"

namespace path_runner::VarnelGames {

// This game's own coins ("VARNEL_COINS"), apart from the shell's shared "Coin". Kept across loads.
class CoinManager : public platform::Behaviour {
public:
    static inline platform::Ref<CoinManager> Instance;
    static platform::Event<int>& CoinsUpdated();
    static inline const std::string PPK_COINS = "VARNEL_COINS";

    int initialCoins = 0;
    int currentCoins = 0;

    int Coins() const { return currentCoins; }
    void SetCoins(int v) { currentCoins = v; }
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void Reset();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace path_runner::VarnelGames
