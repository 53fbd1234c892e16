#include "games/jump-splash/Module.h"

#include "content/jump-splash/JumpSplashContent.h"
#include "platform/Engine.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace jump_splash {

using namespace platform;

namespace {

// The game changes the time scale (0.8 after a landing, 1.2 after a slam). Leaving "game2" for any
// other scene puts back the value found on entry; a reload of "game2" is not leaving.
struct TimeScaleOnEntry {
    bool inside = false;
    float entry = 1;
};
TimeScaleOnEntry& Entry() {
    static TimeScaleOnEntry e;
    return e;
}

void OnSceneLoaded(const Scene& scene) {
    TimeScaleOnEntry& e = Entry();
    const bool game2 = scene.name == "game2";
    if (game2 && !e.inside) {
        e.entry = Time::timeScale();
        e.inside = true;
    } else if (!game2 && e.inside) {
        Time::setTimeScale(e.entry);
        e.inside = false;
    }
}

}  // namespace

void RegisterModule() {
    if (!shell::Module::Claim("jump-splash")) return;
    content::RegisterContent();

    shell::Module::AddSceneLookup("game2", "jump-splash", [](shell::ServiceBase& s) {
        s.Keep("backgame", shell::ServiceBase::FindUnder("Canvas", "backgame"));
        s.Keep("gameOverMenu", shell::ServiceBase::FindUnder("Canvas", "gameOverMenu"));
    });
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game2GameOver, "game2 result",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game2" && c.service &&
                                            c.service->KeptActive("gameOverMenu");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("game2"); }});
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game2Back, "game2 start screen",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game2" && c.service &&
                                            c.service->KeptActive("backgame");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("Mainmenu"); }});

    SceneManager::sceneLoaded().Subscribe(&OnSceneLoaded);
}

}  // namespace jump_splash
