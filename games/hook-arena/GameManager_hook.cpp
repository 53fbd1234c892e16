/*
 * Runs the level scene's label and layout, and turns button presses into video orders or a return
 * to the menu. Orders go through the bridge component on the main camera; without one they are
 * skipped.
 */
#include "games/hook-arena/GameManager_hook.h"

#include "games/hook-arena/Metrica.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service_hook.h"

namespace hook_arena {

using namespace platform;

namespace {
shell::Service_hook* Bridge() {
    GameObject* cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<shell::Service_hook>() : nullptr;
}
}  // namespace

void GameManager_hook::Start() {
    if (SceneManager::GetActiveScene().name != "game") return;
    const int level = Store::GetInt("LevelIndex");
    if (leveltxt) leveltxt->text = "第 " + std::to_string(level) + " 关";
    const int layouts = static_cast<int>(levelObj.size());
    int pick = -1;
    // Levels 1 to 10 map straight to a layout, so level 3 shows index 2. Above 10 a random index
    // from 2 up is drawn, and a level below 1 leaves pick at -1, so nothing is switched on.
    if (level > 10) pick = Random::Range(2, 10);
    else if (level >= 1) pick = level - 1;
    if (pick >= 0 && pick < layouts && levelObj[pick]) levelObj[pick]->SetActive(true);
}

void GameManager_hook::ButtonRestart() {
    if (shell::GlobalValue::VideoAppear() != 1) return;  // no video offer with the switch off
    shell::Service_hook::reviveCount = 0;
    if (auto* b = Bridge()) {
        b->CallUIType();
        b->CallVideo(32);
    }
}

void GameManager_hook::ButtonMenu() {
    if (auto* b = Bridge()) b->CallUIType();
    shell::Service_hook::reviveCount = 0;
    SceneManager::LoadScene("menu");
    // The recorder keeps its object across scene loads, so it can still be told after the load
    // request.
    if (Metrica* m = Metrica::Find())
        m->level_finish(1, "01_summer", Store::GetInt("level_count"), Store::GetString("winlose"),
                        Store::GetInt("progress"), 0);
}

void GameManager_hook::ButtonrReward() {
    if (auto* b = Bridge()) b->CallVideo(31);
}

void GameManager_hook::DeclareMethods(Methods& m) {
    m.Add("ButtonRestart", &GameManager_hook::ButtonRestart);
    m.Add("ButtonMenu", &GameManager_hook::ButtonMenu);
    m.Add("ButtonrReward", &GameManager_hook::ButtonrReward);
}

}  // namespace hook_arena
