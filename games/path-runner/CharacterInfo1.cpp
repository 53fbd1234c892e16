/*
 * Decides whether a character is owned and sells it for coins. Awake upper-cases the name, which
 * is the store key from then on; IsUnlocked looks for a 1 under it, and Unlock writes that 1.
 */
#include "games/path-runner/CharacterInfo1.h"

#include <algorithm>
#include <cctype>

#include "games/path-runner/CoinManager.h"
#include "platform/store/Store.h"

namespace path_runner {

using namespace platform;

void CharacterInfo1::Awake() {
    std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool CharacterInfo1::IsUnlocked() const { return isFree || Store::GetInt(characterName, 0) == 1; }

bool CharacterInfo1::Unlock() {
    // Free or already owned counts as success without a charge, so a repeated press does not pay
    // twice.
    if (IsUnlocked()) return true;
    VarnelGames::CoinManager* coins = VarnelGames::CoinManager::Instance.get();
    if (!coins || coins->Coins() < characterPrice) return false;
    Store::SetInt(characterName, 1);
    Store::Save();
    coins->RemoveCoins(characterPrice);
    return true;
}

}  // namespace path_runner
