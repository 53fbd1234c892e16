/*
 * Writes the coin balance into the object's Text at start and on each RefreshMoney call; between
 * calls the label does not follow the balance.
 */
#include "games/ragdoll-duel/CoinNumber.h"

#include <string>

#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace ragdoll_duel {

void CoinNumber::Start() { RefreshMoney(); }

void CoinNumber::DeclareMethods(platform::Methods& m) { m.Add("RefreshMoney", &CoinNumber::RefreshMoney); }

void CoinNumber::RefreshMoney() {
    if (auto* text = GetComponent<platform::Text>()) text->text = std::to_string(shell::GlobalValue::Coin());
}

}  // namespace ragdoll_duel
