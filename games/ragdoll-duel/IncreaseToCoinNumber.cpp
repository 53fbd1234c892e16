#include "games/ragdoll-duel/IncreaseToCoinNumber.h"

#include <string>

#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace ragdoll_duel {

using namespace platform;

void IncreaseToCoinNumber::DeclareMethods(Methods& m) {
    m.Add("StartIncreasing", &IncreaseToCoinNumber::StartIncreasing);
}

void IncreaseToCoinNumber::StartIncreasing() { icrease = true; }

void IncreaseToCoinNumber::Update() {
    if (!icrease) return;
    // Aiming one above the balance lets the truncated value reach the balance itself.
    Number = Mathf::Lerp(Number, static_cast<float>(shell::GlobalValue::Coin() + 1), 0.07f);
    if (auto* text = GetComponent<Text>()) text->text = std::to_string(static_cast<int>(Number));
}

}  // namespace ragdoll_duel
