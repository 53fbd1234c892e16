/*
 * Keeps one character list across loads and holds the chosen index in the store, where a missing
 * choice reads as 0; the index is not checked against the list.
 */
#include "games/path-runner/CharacterManager1.h"

#include "platform/store/Store.h"

namespace path_runner {

using namespace platform;

void CharacterManager1::Awake() { KeepFirstAcrossLoads(Instance, this); }

void CharacterManager1::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

int CharacterManager1::SelectedIndex() const { return Store::GetInt(Selected_Character_Key, 0); }

void CharacterManager1::SetSelectedIndex(int index) {
    Store::SetInt(Selected_Character_Key, index);
    Store::Save();
}

}  // namespace path_runner
