#pragma once
#include "platform/Engine.h"

namespace platform {
class Button;
}
namespace shell {
class Service;
}

namespace toss_climb {

// The menu's back button: ends the shared music and returns to the hub.
class BackButton : public platform::Behaviour {
public:
    platform::Ref<platform::Button> Back_Btn;
    platform::Ref<shell::Service> service;

    void Start() override;
};

}  // namespace toss_climb
