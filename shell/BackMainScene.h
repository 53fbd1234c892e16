#pragma once
#include "platform/Engine.h"

namespace shell {

// Back-key router of the "JovelMain" hub family: the host calls GameExit and the BackMainScene table
// decides (Module::AddBackRoute with Router::BackMainScene).
class BackMainScene : public platform::Behaviour {
public:
    void GameExit();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
