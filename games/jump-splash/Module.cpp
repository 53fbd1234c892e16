/*
 * Registers the game with the shell: its content, a lookup for scene "game2" and two back routes.
 * The lookup keeps two objects found under the canvas, and the routes' conditions later ask by
 * name whether those are active, so the names kept and the names asked for must match.
 */
#include "games/jump-splash/Module.h"

#include "content/jump-splash/JumpSplashContent.h"
#include "platform/Engine.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace jump_splash {

using namespace platform;

void RegisterModule() {
    // A refused claim ends the call before any content or route is added, which keeps a repeated
    // registration harmless.
    if (!shell::Module::Claim("jump-splash")) return;
    content::RegisterContent();

    shell::Module::AddSceneLookup("game2", "jump-splash", [](shell::ServiceBase& s) {
        s.Keep("backgame", shell::ServiceBase::FindUnder("Canvas", "backgame"));
        s.Keep("gameOverMenu", shell::ServiceBase::FindUnder("Canvas", "gameOverMenu"));
    });
    // Back on the result reloads "game2", while back on the start screen leaves for "Mainmenu".
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game2GameOver, "game2 result",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game2" && c.service && c.service->KeptActive("gameOverMenu");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("game2"); }});
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game2Back, "game2 start screen",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game2" && c.service && c.service->KeptActive("backgame");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("Mainmenu"); }});
}

}  // namespace jump_splash
