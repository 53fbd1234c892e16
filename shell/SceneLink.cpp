/*
 * Loads the linked scene when Open or GameExit is called, both declared by name; an empty target
 * leaves the current scene in place.
 */
#include "shell/SceneLink.h"

#include "shell/GlobalValue.h"

namespace shell {

void SceneLink::Open() {
    const std::string& target = !sceneForType2.empty() && GlobalValue::UITpyeAppear() == 2 ? sceneForType2 : scene;
    if (!target.empty()) platform::SceneManager::LoadScene(target);
}

void SceneLink::DeclareMethods(platform::Methods& m) {
    m.Add("Open", &SceneLink::Open);
    m.Add("GameExit", &SceneLink::GameExit);
}

}  // namespace shell
