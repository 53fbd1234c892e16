#pragma once
#include <string>

#include "platform/Engine.h"

namespace shell {

// A way out of a scene that has no router of its own: Open() (bound to a button) and the back key
// load `scene`, or `sceneForType2` while the stored UI type is 2 (when set).
class SceneLink : public platform::Behaviour {
public:
    std::string scene;
    std::string sceneForType2;

    void Update() override;
    void Open();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
