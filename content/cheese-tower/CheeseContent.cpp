/*
 * Registers the game's assets, then its templates, then the builder of its main scene.
 */
#include "content/cheese-tower/CheeseContent.h"

#include "platform/Engine.h"

namespace cheese_tower::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Main", &BuildMain);
}

}  // namespace cheese_tower::content
