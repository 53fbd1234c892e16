/*
 * Fills the engine's registries with the game's assets, templates and scenes.
 */
#include "content/glass-ball/GlassBallContent.h"

#include <string>

#include "platform/Engine.h"

namespace glass_ball::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Menu2", &BuildMenu2);
    platform::SceneManager::Register("LevelSelection", &BuildLevelSelection);
    // Level 1 becomes scene "1001"; n is captured by value because a builder may run after the
    // loop ends.
    for (int n = 1; n <= LevelCount(); ++n)
        platform::SceneManager::Register(std::to_string(1000 + n), [n] { BuildLevel(n); });
}

}  // namespace glass_ball::content
