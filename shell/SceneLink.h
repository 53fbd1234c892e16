#pragma once
#include <string>

#include "platform/Engine.h"

namespace shell {

// A way out of a scene that has no router of its own: Open() (bound to a button) and the host's back
// call GameExit load `scene`, or `sceneForType2` while the stored UI type is 2 (when set). It answers
// GameExit rather than reading the key so that one back press leaves exactly one scene.
class SceneLink : public platform::Behaviour {
public:
    std::string scene;
    std::string sceneForType2;
    bool backKeyOpens = true;  // off where a back-key router on the same object decides

    void Open();
    void GameExit() {
        if (backKeyOpens) Open();
    }
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
