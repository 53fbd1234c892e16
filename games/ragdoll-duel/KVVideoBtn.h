#pragma once
#include "platform/Engine.h"
#include "shell/Service.h"

namespace platform {
class Button;
}

namespace ragdoll_duel {

// The mode menus' video button (order 21): shown only when the host shows video buttons.
class KVVideoBtn : public platform::Behaviour {
public:
    platform::Ref<platform::Button> videoBtn;
    platform::Ref<shell::Service> service;

    void Start() override;
};

}  // namespace ragdoll_duel
