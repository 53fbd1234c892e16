/*
 * Fills the asset, template and scene registries, handing BuildGame3 over as a function to run
 * later.
 */
#include "content/circle-hop/CircleHopContent.h"

#include "content/circle-hop/CircleHopScenes.h"
#include "platform/Engine.h"

namespace circle_hop::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("game3", &BuildGame3);
}

}  // namespace circle_hop::content
