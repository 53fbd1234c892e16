#include "games/knife/GameMaster.h"

#include "games/knife/GeneralFunction.h"

namespace knife {

using namespace platform;

void GameMaster::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void GameMaster::Update() {
    if (!GeneralFunction::IsKnifeScene(SceneManager::GetActiveScene().name)) Destroy(gameObject());
}

}  // namespace knife
