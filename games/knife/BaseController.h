#pragma once
#include <string>

#include "platform/Engine.h"

namespace knife {

// Base of the two scene controllers: makes sure the persistent master exists and announces the scene.
class BaseController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> gameMaster;  // template
    std::string sceneName;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void DeclareMethods(platform::Methods& m) override;

    platform::Routine SavePrefs();
};

}  // namespace knife
