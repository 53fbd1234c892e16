/*
 * Registers the assets and templates, then the builder of the scene "Game5".
 */
#include "content/stacking/StackingContent.h"

#include "platform/Engine.h"

namespace stacking::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Game5", &BuildGame5);
}

}  // namespace stacking::content
