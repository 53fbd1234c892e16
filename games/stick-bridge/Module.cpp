#include "games/stick-bridge/Module.h"

#include "content/stick-bridge/StickBridgeContent.h"
#include "games/stick-bridge/HomePanelView.h"
#include "platform/Engine.h"
#include "shell/Module.h"

namespace stick_bridge {

void RegisterModule() {
    if (!shell::Module::Claim("stick-bridge")) return;
    content::RegisterContent();
    // 17: the relive; the reloaded scene plays at once with the fallen run's score.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 17, [](shell::ServiceBase&) {
        HomePanelView::isReliveClicked = true;
        platform::SceneManager::LoadScene("TGame3");
    });
}

}  // namespace stick_bridge
