/*
 * Registers the game's content and its two back-key routes. Claim comes first: when it refuses,
 * the function returns before anything is added, so a repeated call cannot double the routes. Each
 * route pairs a test on the current scene with the action to run, and the two tests name different
 * scenes, so at most one of them matches.
 */
#include "games/toss-climb/Module.h"

#include "content/toss-climb/TossContent.h"
#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/TapTostart.h"
#include "shell/BGMusic.h"
#include "shell/Module.h"

namespace toss_climb {

using namespace platform;

void RegisterModule() {
    if (!shell::Module::Claim("toss-climb")) return;
    content::RegisterContent();

    // Back during a run that was started from the sign stays; before it and after its end, the menu.
    shell::Module::AddBackRoute(shell::Router::BackMainScene,
                                {shell::BackMainRoute::TossGame, "toss play -> toss menu",
                                 [](const shell::BackContext& c) {
                                     // GameOver is shared with the duel and may be left up by an
                                     // earlier run; MoveShootedCharacter::Awake lowers it when the
                                     // play scene opens, which keeps this test true to the current
                                     // run.
                                     return c.scene == "pombletoss" &&
                                            (ragdoll_duel::Global::GameOver || !TapTostart::affichscore);
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("KWMainMenu"); }});
    shell::Module::AddBackRoute(shell::Router::BackMainScene,
                                {shell::BackMainRoute::ToHub, "toss menu -> hub",
                                 [](const shell::BackContext& c) { return c.scene == "KWMainMenu"; },
                                 [](const shell::BackContext&) {
                                     // Same steps as the on-screen button in BackButton; a change
                                     // to one exit belongs in the other too.
                                     if (shell::BGMusic::instance) Destroy(shell::BGMusic::instance->gameObject());
                                     SceneManager::LoadScene("Mainmenu");
                                 }});
}

}  // namespace toss_climb
