/*
 * Registers through KeepFirstAcrossLoads, then checks each frame and destroys its object outside
 * the knife scenes.
 */
#include "games/knife/GameMaster.h"

#include "games/knife/GeneralFunction.h"

namespace knife {

using namespace platform;

void GameMaster::Awake() { KeepFirstAcrossLoads(instance, this); }

void GameMaster::Update() {
    if (!GeneralFunction::IsKnifeScene(SceneManager::GetActiveScene().name)) Destroy(gameObject());
}

}  // namespace knife
