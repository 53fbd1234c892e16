/*
 * Fills the asset and template registries first, then registers the scene builders; BuildHome2
 * fetches from both by name.
 */
#include "content/knife/KnifeContent.h"

#include "content/knife/KnifeScenes.h"
#include "platform/Engine.h"

namespace knife::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Home2", &BuildHome2);
    platform::SceneManager::Register("TGame2", &BuildTGame2);
}

}  // namespace knife::content
