#pragma once
#include "platform/Engine.h"
#include "shell/Service.h"

namespace platform {
class Button;
}

namespace ragdoll_duel {

// The mode menus' video button (order 21): the reward unlocks player one's shown character, so the
// button shows only when the host shows video buttons and that character is still locked.
class KVVideoBtn : public platform::Behaviour {
public:
    platform::Ref<platform::Button> videoBtn;
    platform::Ref<shell::Service> service;

    void Start() override;
    void LateUpdate() override;

    // The offer stands: video buttons switched on and player one's shown character not owned.
    static bool Offered();

private:
    void Follow();
};

}  // namespace ragdoll_duel
