/*
 * Keeps one manager across scene loads and holds the selected character's index in the store,
 * where a missing key reads as 0.
 */
#include "games/pen-levels/CharacterManager1N.h"

#include "platform/store/Store.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void CharacterManager1N::Awake() { KeepFirstAcrossLoads(Instance, this); }

int CharacterManager1N::SelectedIndex() { return Store::GetInt(Selected_Character_Key, 0); }

void CharacterManager1N::SetSelectedIndex(int index) {
    Store::SetInt(Selected_Character_Key, index);
    Store::Save();
}

}  // namespace pen_levels
