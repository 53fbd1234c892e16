/*
 * Tells whether a shop entry is open and sells it for pen coins, using as store key the name that
 * Awake upper-cases before either question is asked.
 */
#include "games/pen-levels/CharacterInfoN.h"

#include <cctype>

#include "games/pen-levels/CoinManagerN.h"
#include "platform/store/Store.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void CharacterInfoN::Awake() {
    // The cast to unsigned char comes first because toupper is undefined for negative values other
    // than EOF.
    for (char& c : characterName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool CharacterInfoN::IsUnlocked() const { return isFree || Store::GetInt(characterName, 0) == 1; }

bool CharacterInfoN::Unlock() {
    if (IsUnlocked()) return true;
    auto* coins = VarnelGames::CoinManagerN::Instance.get();
    if (!coins || coins->Coins() < characterPrice) return false;
    Store::SetInt(characterName, 1);
    Store::Save();
    coins->RemoveCoins(characterPrice);
    return true;
}

}  // namespace pen_levels
