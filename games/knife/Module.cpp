/*
 * Adds the knife content and two video rewards to the app. Each reward is filed under an order
 * number and looks up its scene object by name only when it is paid.
 */
#include "games/knife/Module.h"

#include "content/knife/KnifeContent.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/GeneralFunction.h"
#include "platform/core/IntMath.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"

namespace knife {

using namespace platform;

void RegisterModule() {
    // A repeated call stops here, before content or rewards are added again.
    if (!shell::Module::Claim("knife")) return;
    content::RegisterContent();

    // 16: the continue after a failed throw, on the play scene's manager.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 16, [](shell::ServiceBase&) {
        GameObject* go = GameObject::Find("GamePlayManager");
        // Outside the play scene no manager is found and the reward does nothing.
        if (auto* gm = go ? go->GetComponent<GamePlayManager>() : nullptr) gm->ContinuePlay();
    });
    // 20: fifty apples; the apple corner follows.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 20, [](shell::ServiceBase&) {
        // The apples are stored first, so they are credited even when no apple corner exists.
        shell::GlobalValue::SetApple(AddSaturated(shell::GlobalValue::Apple(), 50));
        GameObject* go = GameObject::Find("GeneralFunction");
        if (auto* gf = go ? go->GetComponent<GeneralFunction>() : nullptr) gf->UpdateApple();
    });
}

}  // namespace knife
