/*
 * Adds the game's content and its two back-key rows to the shell. Each row pairs a test on the
 * current scene with the action to run when it matches: the grid leaves for the main menu scene, a
 * level returns to the grid. The title scene gets no row.
 */
#include "games/glass-ball/Module.h"

#include "content/glass-ball/GlassBallContent.h"
#include "games/glass-ball/AdMobManager.h"
#include "platform/Engine.h"
#include "shell/Module.h"

namespace glass_ball {

using namespace platform;

void RegisterModule() {
    // When the claim is refused, neither content nor rows are added by this call.
    if (!shell::Module::Claim("glass-ball")) return;
    content::RegisterContent();

    shell::Module::AddBackRoute(shell::Router::Service, {shell::ServiceRoute::LevelSelection, "glass-ball grid",
                                                         [](const shell::BackContext& c) {
                                                             return shell::BackRoute::SceneIs(c, "LevelSelection");
                                                         },
                                                         [](const shell::BackContext&) {
                                                             // The same two steps as
                                                             // LevelSelection::OnBackButton; change both
                                                             // together, or the key and the button will leave the
                                                             // grid differently.
                                                             AdMobManager::DestroyKeeper();
                                                             SceneManager::LoadScene("game1MainMenu");
                                                         }});
    shell::Module::AddBackRoute(shell::Router::Service, {shell::ServiceRoute::GlassLevel, "glass-ball level",
                                                         [](const shell::BackContext& c) {
                                                             // The 99 levels are scenes 1001 to 1099; one
                                                             // numbered outside this range would not match the
                                                             // row.
                                                             return shell::BackRoute::SceneNumberIn(c, 1001, 1100);
                                                         },
                                                         [](const shell::BackContext&) {
                                                             // Leaving from the pause panel must not carry its frozen
                                                             // time along.
                                                             Time::setTimeScale(1);
                                                             SceneManager::LoadScene("LevelSelection");
                                                         }});
}

}  // namespace glass_ball
