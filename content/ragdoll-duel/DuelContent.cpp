/*
 * Registers the assets, then ten scenes by name: three menus and seven stage variants.
 */
#include "content/ragdoll-duel/DuelContent.h"

#include "platform/Engine.h"

namespace ragdoll_duel::content {

void RegisterContent() {
    RegisterAssets();
    platform::SceneManager::Register("PombleMainMenu", &BuildPombleMainMenu);
    platform::SceneManager::Register("1PlayerModeMenu", &BuildOnePlayerModeMenu);
    platform::SceneManager::Register("2PlayerModeMenu", &BuildTwoPlayerModeMenu);
    const int variants[] = {2, 2, 3};
    // The lambda copies stage and v, because the loop variables are gone by the time a scene is
    // built.
    for (int stage = 1; stage <= 3; ++stage)
        for (int v = 1; v <= variants[stage - 1]; ++v)
            platform::SceneManager::Register(StageScene(stage, v), [stage, v] { BuildStage(stage, v); });
}

}  // namespace ragdoll_duel::content
