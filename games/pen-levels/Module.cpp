/*
 * Registers the pen game with the shell: its content, a video reward and a back-key route. The
 * claim comes first, so a repeated call returns before adding anything twice. The lambdas run
 * later, when the shell calls them, and therefore look up the coin manager and the music object at
 * that moment instead of capturing them.
 */
#include "games/pen-levels/Module.h"

#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CoinManagerN.h"
#include "platform/Engine.h"
#include "shell/BGMusic.h"
#include "shell/Module.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void RegisterModule() {
    if (!shell::Module::Claim("pen-levels")) return;
    content::RegisterContent();

    // 22: ten pen coins through the pen game's coin store.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 22, [](shell::ServiceBase&) {
        // If no coin manager exists when the reward arrives, no coins are added.
        if (auto* coins = VarnelGames::CoinManagerN::Instance.get()) coins->AddCoins(10);
    });
    // The level scenes' case of the "to the hub" row: only while the level menu shows.
    shell::Module::AddBackRoute(shell::Router::BackMainScene, {shell::BackMainRoute::ToHub, "pen level menu to the hub",
                                                               [](const shell::BackContext& c) {
                                                                   // The prefix alone is not enough: in "PX7" the route
                                                                   // applies only while isActive is set.
                                                                   return shell::BackRoute::SceneStartsWith(c, "PX") &&
                                                                          ButtonCanvasN::isActive;
                                                               },
                                                               [](const shell::BackContext&) {
                                                                   // The music object is destroyed only if there is
                                                                   // one; the hub loads either way.
                                                                   if (shell::BGMusic::instance)
                                                                       Destroy(shell::BGMusic::instance->gameObject());
                                                                   SceneManager::LoadScene("Mainmenu");
                                                               }});
}

}  // namespace pen_levels
