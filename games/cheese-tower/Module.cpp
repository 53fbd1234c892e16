/*
 * Hands the shell a set of lambdas that reach the game when the shell calls them. The scene lookup
 * keeps the controller under "Game_Controller", and the back route later fetches it under that
 * same name, so the two strings must stay equal.
 */
#include "games/cheese-tower/Module.h"

#include "content/cheese-tower/CheeseContent.h"
#include "games/cheese-tower/Game_Controller.h"
#include "platform/core/IntMath.h"
#include "shell/BackRoute.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace cheese_tower {

using EndlessManager::Game_Controller;

void RegisterModule() {
    if (!shell::Module::Claim("cheese-tower")) return;
    content::RegisterContent();

    // In memory only, like a diamond picked up; the controller stores it in its next frame.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 5, [](shell::ServiceBase&) {
        // Saturating keeps a balance near the int limit from wrapping round: 2147483640 plus 20
        // stays at 2147483647.
        Game_Controller::COINS = platform::AddSaturated(Game_Controller::COINS, 20);
    });

    shell::Module::AddSceneLookup("Main", "Game_Controller", [](shell::ServiceBase& s) {
        platform::GameObject* root = platform::GameObject::Find("Game Controller _ Canvas");
        s.Keep("Game_Controller", root ? root->GetComponent<Game_Controller>() : nullptr);
    });
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::MainReplay, "Main game over back to its menu",
                                 [](const shell::BackContext& c) {
                                     // The route applies only while the replay button is active in
                                     // "Main"; otherwise the key is left to other routes.
                                     return c.scene == "Main" && c.service && c.service->KeptActive("B_Replay");
                                 },
                                 [](const shell::BackContext& c) {
                                     if (auto* gc = c.service->Kept<Game_Controller>("Game_Controller"))
                                         gc->SetMenuFromPause();
                                 }});
}

}  // namespace cheese_tower
