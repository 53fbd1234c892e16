#pragma once
#include "platform/Engine.h"
#include "shell/AudioController.h"
#include "shell/Service.h"

namespace platform_jump {

// The menu scene: start a run or go back to the hub of the stored UI type.
class StartJump : public platform::Behaviour {
public:
    platform::Ref<shell::AudioController> audioController;
    platform::Ref<shell::Service> service;

    void Start() override;
    void StartGame();
    void Back();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace platform_jump
