/*
 * Registers the game with the shell: the gas layer's collision rules, the content, a video reward
 * and three back-key rows. The rows lead from a level to the grid, from the grid to the game's
 * menu and from there to "Mainmenu". Each back row pairs a test of the current scene with the
 * scene change to make.
 */
#include "games/water-glass/Module.h"

#include <algorithm>

#include "content/water-glass/WaterGlassContent.h"
#include "games/water-glass/DynamicParticle.h"
#include "games/water-glass/bgm.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/store/Store.h"
#include "shell/Module.h"

namespace water_glass {

using namespace platform;

namespace {
constexpr int kGasLayer = 14;
}

void RegisterModule() {
    // A refused claim leaves everything below unregistered.
    if (!shell::Module::Claim("water-glass")) return;
    // Gas rises through the water and through itself.
    if (LayerMask::Define(kGasLayer, "Gas")) {
        // These rules use the layer by its name, so they come after Define and are skipped when it
        // fails.
        Physics2D::IgnoreLayerCollision("Gas", "Water", true);
        Physics2D::IgnoreLayerCollision("Gas", "Gas", true);
    }
    content::RegisterContent();

    // 21 belongs to the duel, which registers it whole when built; here only its effect outside the
    // duel's menus, and only when no row exists yet.
    auto orders = shell::Module::VideoOrders(shell::BridgeKind::Service);
    if (std::find(orders.begin(), orders.end(), 21) == orders.end())
        shell::Module::AddVideoReward(shell::BridgeKind::Service, 21,
                                      [](shell::ServiceBase&) { Store::SetInt("Char8", 1); });

    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::LevelMenu, "water-glass grid",
                                 [](const shell::BackContext& c) { return shell::BackRoute::SceneIs(c, "LevelMenu"); },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("game1MainMenu"); }});
    // Matches by scene number, from 2 to 150; scene "1" lies outside this range.
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::WaterLevel, "water-glass level",
                                 [](const shell::BackContext& c) { return shell::BackRoute::SceneNumberIn(c, 2, 150); },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("LevelMenu"); }});
    shell::Module::AddBackRoute(shell::Router::Service, {shell::ServiceRoute::Game1MainMenu, "water-glass menu",
                                                         [](const shell::BackContext& c) {
                                                             return shell::BackRoute::SceneIs(c, "game1MainMenu");
                                                         },
                                                         [](const shell::BackContext&) {
                                                             // Leaving the game's menu ends the music, as
                                                             // GoRedJovel does too; the two rows above do not
                                                             // touch it.
                                                             bgm::DestroyMusic();
                                                             SceneManager::LoadScene("Mainmenu");
                                                         }});
}

}  // namespace water_glass
