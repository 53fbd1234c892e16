/*
 * Keeps the first instance across loads and clears the shared reference when that instance is
 * destroyed.
 */
#include "games/path-runner/FacebookManager.h"

namespace path_runner::VarnelGames {

using namespace platform;

void FacebookManager::Awake() { KeepFirstAcrossLoads(Instance, this); }

void FacebookManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace path_runner::VarnelGames
