#include "games/path-runner/FacebookManager.h"

namespace path_runner::VarnelGames {

using namespace platform;

void FacebookManager::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void FacebookManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace path_runner::VarnelGames
