/*
 * Plugs the path runner into the shell by handing it callbacks: a coin reward for watching a
 * video, a lookup of the game-over objects and two back-key routes. The lookup keeps each object
 * under a short name, and the routes later ask for "RestartBtn" and "backBtn" by those names. The
 * kept names and the route conditions must therefore change together.
 */
#include "games/path-runner/Module.h"

#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/CoinManager.h"
#include "games/path-runner/GameManager1.h"
#include "platform/Engine.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace path_runner {

using namespace platform;

void RegisterModule() {
    // A refused claim leaves before anything is added, so a repeated call cannot double the reward
    // or the routes.
    if (!shell::Module::Claim("path-runner")) return;
    content::RegisterContent();

    // 3: thirty of this game's own coins, when its coin store exists (it may not have been visited yet).
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 3, [](shell::ServiceBase&) {
        // With no coin store the reward adds nothing, and it is not held back for later.
        if (auto* coins = VarnelGames::CoinManager::Instance.get()) coins->AddCoins(30);
    });
    shell::Module::AddSceneLookup("Gameplay", "path-runner", [](shell::ServiceBase& s) {
        s.Keep("GameOverUI", shell::ServiceBase::FindUnder("Canvas", "GameOverUI"));
        s.Keep("backBtn", shell::ServiceBase::FindUnder("Canvas", "GameOverUI/backBtn"));
        s.Keep("RestartBtn", shell::ServiceBase::FindUnder("Canvas", "GameOverUI/RestartBtn"));
    });
    shell::Module::AddBackRoute(shell::Router::Service, {shell::ServiceRoute::GameplayRestart, "Gameplay game over",
                                                         [](const shell::BackContext& c) {
                                                             return c.scene == "Gameplay" && c.service &&
                                                                    c.service->KeptActive("RestartBtn");
                                                         },
                                                         [](const shell::BackContext&) {
                                                             // The flag is static and outlives the scene, so it
                                                             // has to be cleared before the reload starts.
                                                             GameManager1::isRestart = false;
                                                             SceneManager::LoadScene("Gameplay");
                                                         }});
    shell::Module::AddBackRoute(
        shell::Router::Service,
        {shell::ServiceRoute::GameplayBack, "Gameplay start screen",
         [](const shell::BackContext& c) {
             return c.scene == "Gameplay" && c.service && c.service->KeptActive("backBtn");
         },
         [](const shell::BackContext& c) {
             // The stored type is read right after the new query, so the answer
             // only counts for later reads.
             c.service->CallUIType();
             // Only 1 leads to Mainmenu; any other value, such as 0 or 2, leads to Mainmenu1.
             SceneManager::LoadScene(shell::GlobalValue::UITpyeAppear() == 1 ? "Mainmenu" : "Mainmenu1");
         }});
}

}  // namespace path_runner
