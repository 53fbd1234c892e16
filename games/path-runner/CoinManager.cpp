#include "games/path-runner/CoinManager.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace path_runner::VarnelGames {

using namespace platform;

Event<int>& CoinManager::CoinsUpdated() {
    static Event<int> e;
    return e;
}

void CoinManager::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    // Read at once rather than at Start, so a screen that starts first already shows the balance.
    Reset();
}

void CoinManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void CoinManager::Reset() { currentCoins = Store::GetInt(PPK_COINS, initialCoins); }

void CoinManager::AddCoins(int amount) {
    currentCoins = AddSaturated(currentCoins, amount);
    Store::SetInt(PPK_COINS, currentCoins);
    CoinsUpdated().Invoke(currentCoins);
}

void CoinManager::RemoveCoins(int amount) {
    currentCoins = AddSaturated(currentCoins, -static_cast<long long>(amount));
    Store::SetInt(PPK_COINS, currentCoins);
    CoinsUpdated().Invoke(currentCoins);
}

}  // namespace path_runner::VarnelGames
