/*
 * Registration does its work only when the claim succeeds. The scene lookup keeps the figure under
 * "Player", and the video reward reads it back by that key to revive the run without taking coins.
 */
#include "games/platform-jump/Module.h"

#include "content/platform-jump/PlatformJumpContent.h"
#include "games/platform-jump/Player.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace platform_jump {

using namespace platform;

void RegisterModule() {
    if (!shell::Module::Claim("platform-jump")) return;
    content::RegisterContent();

    shell::Module::AddSceneLookup("JumpJump", "Player", [](shell::ServiceBase& s) {
        GameObject* go = GameObject::Find("Player");
        s.Keep("Player", go ? go->GetComponent<Player>() : nullptr);
    });
    // 15: the revive after a fall, on the figure of the play scene.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 15, [](shell::ServiceBase& s) {
        Player* player = s.Kept<Player>("Player");
        if (!player) return;
        // Player::Update treats -1 as idle; a countdown left running would bring up the result
        // screen after the revive.
        player->relifeTimer = -1;
        if (player->RelifePanel) player->RelifePanel->SetActive(false);
        player->Relife();
    });
}

}  // namespace platform_jump
