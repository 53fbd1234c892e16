#pragma once
#include "platform/Engine.h"
#include "platform/core/Event.h"

namespace pen_levels::VarnelGames {

// The pen game's own coin balance, kept across scene loads (the first copy wins). Every change goes
// through AddCoins/RemoveCoins, which store "TotalCoins" at once, so memory and store agree.
class CoinManagerN : public platform::Behaviour {
public:
    static inline platform::Ref<CoinManagerN> Instance;
    static inline platform::Event<int> CoinsUpdated;
    static constexpr const char* kKey = "TotalCoins";

    int initialCoins = 0;
    int currentCoins = 0;

    void Awake() override;
    void Start() override;
    void Reset();
    int Coins() const { return currentCoins; }
    void SetCoins(int c) { currentCoins = c; }
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace pen_levels::VarnelGames
