/*
 * Counts game time, then asks the scene's manager to respawn fighter num and removes its own
 * object, manager or not.
 */
#include "games/hook-arena/DeathPlayerPoint.h"

#include "games/hook-arena/SceneManager_hook.h"

namespace hook_arena {

using namespace platform;

void DeathPlayerPoint::Update() {
    timer += Time::deltaTime();
    if (timer <= 3) return;
    if (GameObject* go = GameObject::Find("SceneManager"))
        if (auto* m = go->GetComponent<SceneManager_hook>()) m->RespawnPlayer(num);
    Destroy(gameObject());
    // Keeps a further Update from passing the test again.
    timer = -1e9f;  // once
}

}  // namespace hook_arena
