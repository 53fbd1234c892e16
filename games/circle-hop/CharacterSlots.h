#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace circle_hop::Pellory {

// What the character panel tells beside the menu's own slot pictures: each owned character's face, a
// mark on the chosen one, each locked slot's price and what the next unlock still takes.
class CharacterSlots : public platform::Behaviour {
public:
    // Per slot, in the menu's slot order: the face drawn over an owned character's body, and the price
    // label of the slot's lock cover.
    std::vector<platform::Ref<platform::GameObject>> faces;
    std::vector<platform::Ref<platform::Text>> prices;
    platform::Ref<platform::RectTransform> selectedMark;  // moved onto the chosen slot
    // Per slot: the plate behind an owned character that is not the chosen one, so it keeps a tile.
    std::vector<platform::Ref<platform::GameObject>> ownedPlates;
    platform::Ref<platform::Text> nextUnlock;

    // The line about the next unlock, for the acorns held against the price of one.
    static std::string NextUnlockText(bool anyLocked, int acorns, int price);

    void OnEnable() override;
    void Update() override;

private:
    void Refresh(bool force);
    std::string shown_;  // the state last drawn, so the texts are written only when it changes
};

}  // namespace circle_hop::Pellory
