/*
 * Registers the sprites, sounds and drop template, then ties each scene name to the function that
 * builds it.
 */
#include "content/water-glass/WaterGlassContent.h"

#include <string>

#include "platform/Engine.h"

namespace water_glass::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("game1MainMenu", &BuildMenu);
    platform::SceneManager::Register("LevelMenu", &BuildLevelMenu);
    // Level scenes are named by bare number, "1" to "150"; n is captured by value because the
    // lambda outlives the loop.
    for (int n = 1; n <= kLevels; ++n) platform::SceneManager::Register(std::to_string(n), [n] { BuildLevel(n); });
}

}  // namespace water_glass::content
