#pragma once
#include "platform/Engine.h"

namespace platform {
class Button;
}
namespace shell {
class Service;
}

namespace toss_climb {

// The result screen's video button (order 1): shown only at game over and while the host shows video
// buttons. It sits on another object than the button, which it hides and shows.
class VideoBtn : public platform::Behaviour {
public:
    platform::Ref<platform::Button> videoBtn;
    platform::Ref<shell::Service> service;

    void Start() override;
    void Update() override;
};

}  // namespace toss_climb
