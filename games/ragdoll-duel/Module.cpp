/*
 * Registers the duel with the shell: its content, the collision rules of its layers, what the
 * video of order 21 pays out and where the back key leads. A refused claim ends the registration
 * before any of this happens.
 */
#include "games/ragdoll-duel/Module.h"

#include "content/ragdoll-duel/DuelContent.h"
#include "games/ragdoll-duel/GameBGM.h"
#include "games/ragdoll-duel/Global.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/store/Store.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace ragdoll_duel {

using namespace platform;

void RegisterModule() {
    if (!shell::Module::Claim("ragdoll-duel")) return;
    content::RegisterContent();
    // Pairs that can never touch make no contact for the physics to test each step.
    if (LayerMask::Define(content::kForegroundLayer, "DuelForeground") &&
        LayerMask::Define(content::kShinLayer, "DuelShin") &&
        LayerMask::Define(content::kBallastLayer, "DuelBallast")) {
        // The rules are set only when all three layers were defined; one refusal leaves every pair
        // as it was.
        Physics2D::IgnoreLayerCollision(content::kShinLayer, content::kForegroundLayer, true);
        // The loop covers every layer, the ballast's own included, so ballast collides with
        // nothing.
        for (int layer = 0; layer < LayerMask::kLayers; ++layer)
            Physics2D::IgnoreLayerCollision(content::kBallastLayer, layer, true);
    }

    // 21: in a mode menu, player one's shown character; anywhere else (the water-glass hint too),
    // the eighth fighter.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 21, [](shell::ServiceBase& bridge) {
        if (Global::InModeMenu()) {
            // Ownership is stored before PlayerOneUnlocked runs, because in the two-player menu
            // that redraws the locks from the store.
            Store::SetInt("Char" + std::to_string(Store::GetInt("CurrentPlayerOne", 1)), 1);
            if (auto* global = bridge.GetComponent<Global>()) global->PlayerOneUnlocked();
        } else {
            // The match-end video button on the stages also asks for order 21 and ends up here.
            Store::SetInt("Char8", 1);
        }
    });

    shell::Module::AddBackRoute(
        shell::Router::BackMainScene,
        {shell::BackMainRoute::DuelModeMenu, "duel mode menu -> duel home",
         [](const shell::BackContext& c) { return c.scene == "1PlayerModeMenu" || c.scene == "2PlayerModeMenu"; },
         [](const shell::BackContext&) { SceneManager::LoadScene("PombleMainMenu"); }});
    shell::Module::AddBackRoute(shell::Router::BackMainScene,
                                {shell::BackMainRoute::DuelMainMenu, "duel home -> hub",
                                 [](const shell::BackContext& c) { return c.scene == "PombleMainMenu"; },
                                 [](const shell::BackContext&) {
                                     // The music object is kept across scene loads, so leaving for
                                     // the hub has to remove it.
                                     if (GameBGM::instance) Destroy(GameBGM::instance->gameObject());
                                     SceneManager::LoadScene("Mainmenu");
                                 }});
}

}  // namespace ragdoll_duel
