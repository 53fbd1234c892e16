/*
 * Registers the assets first, then the two scene builders by name, without building a scene yet.
 */
#include "content/platform-jump/PlatformJumpContent.h"

#include "platform/Engine.h"

namespace platform_jump::content {

void RegisterContent() {
    RegisterAssets();
    platform::SceneManager::Register("StartJump", &BuildStartJump);
    platform::SceneManager::Register("JumpJump", &BuildJumpJump);
}

}  // namespace platform_jump::content
