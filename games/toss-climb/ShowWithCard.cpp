/*
 * Keeps its CanvasGroup transparent and closed to input until the run is over and the MoveDash
 * card rests at local x 0, deciding this afresh every frame.
 */
#include "games/toss-climb/ShowWithCard.h"

#include <cmath>

#include "games/ragdoll-duel/Global.h"
#include "platform/ui/Canvas.h"

namespace toss_climb {

using namespace platform;
using ragdoll_duel::Global;

void ShowWithCard::LateUpdate() {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) return;
    // The search runs only at game over and ends once a card is found; until then the group stays
    // hidden.
    if (!card && Global::GameOver) {
        auto cards = GameObject::FindObjectsOfType<MoveDash>();
        if (!cards.empty()) card = cards.front();
    }
    // The card ends its slide at x 0.
    const bool shown = Global::GameOver && card && std::abs(card->transform()->localPosition().x) < 1e-3f;
    const float alpha = shown ? 1.0f : 0.0f;
    if (group->alpha != alpha) group->alpha = alpha;
    group->interactable = group->blocksRaycasts = shown;
}

}  // namespace toss_climb
