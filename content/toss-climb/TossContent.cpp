/*
 * Registers the toss game's sprites, clips and templates by name and ties its two scene names to
 * their builder functions.
 */
#include "content/toss-climb/TossContent.h"

namespace toss_climb::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("KWMainMenu", &BuildKWMainMenu);
    platform::SceneManager::Register("pombletoss", &BuildPombletoss);
}

}  // namespace toss_climb::content
