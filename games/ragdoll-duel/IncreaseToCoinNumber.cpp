#include "games/ragdoll-duel/IncreaseToCoinNumber.h"

#include <algorithm>
#include <string>

#include "platform/core/IntMath.h"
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
    const float target = static_cast<float>(AddSaturated(shell::GlobalValue::Coin(), 1));
    const float next = Mathf::Lerp(Number, target, 0.07f);
    // Near the int limits a float's grain swallows the step long before the target: it settles on the
    // balance there.
    Number = next == Number ? static_cast<float>(shell::GlobalValue::Coin()) : next;
    // A float beyond the int range has no int: the shown value stops at the limits, where the balance does.
    long long shown = static_cast<long long>(std::clamp(static_cast<double>(Number), -2147483648.0, 2147483647.0));
    if (auto* text = GetComponent<Text>()) text->text = std::to_string(shown);
}

}  // namespace ragdoll_duel
