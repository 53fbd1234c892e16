/*
 * Bundles the active scene's name, this router and the ServiceBase beside it into a BackContext
 * for Module::Route to match.
 */
#include "shell/BackMainScene.h"

#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace shell {

void BackMainScene::GameExit() {
    BackContext c{platform::SceneManager::GetActiveScene().name, this, GetComponent<ServiceBase>()};
    Module::Route(Router::BackMainScene, c);
}

void BackMainScene::DeclareMethods(platform::Methods& m) { m.Add("GameExit", &BackMainScene::GameExit); }

}  // namespace shell
