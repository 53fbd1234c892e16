/*
 * Holds the coin balance in memory and in the store. Reset loads it, falling back to initialCoins
 * when nothing is stored, while AddCoins and RemoveCoins change it, store it and only then
 * announce the new balance through CoinsUpdated.
 */
#include "games/pen-levels/CoinManagerN.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace pen_levels::VarnelGames {

using namespace platform;
using namespace platform::Mathf;

void CoinManagerN::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    Reset();
}

void CoinManagerN::Start() { Reset(); }

void CoinManagerN::Reset() { currentCoins = Store::GetInt(kKey, initialCoins); }

void CoinManagerN::AddCoins(int amount) {
    currentCoins = AddSaturated(currentCoins, amount);
    Store::SetInt(kKey, currentCoins);
    CoinsUpdated.Invoke(currentCoins);
}

void CoinManagerN::RemoveCoins(int amount) {
    // Widened before negating, since the negative of the lowest int does not fit in an int.
    currentCoins = AddSaturated(currentCoins, -static_cast<long long>(amount));
    Store::SetInt(kKey, currentCoins);
    CoinsUpdated.Invoke(currentCoins);
}

void CoinManagerN::DeclareMethods(Methods& m) {
    m.Add("AddCoins", &CoinManagerN::AddCoins);
    m.Add("RemoveCoins", &CoinManagerN::RemoveCoins);
}

}  // namespace pen_levels::VarnelGames
