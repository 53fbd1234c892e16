#pragma once
#include "platform/Engine.h"

namespace shell {
class Service;
}

namespace stick_bridge {

// The relive offer, shown only by Movement::Relive; its back button goes on to the game-over panel.
class RelivePanel : public platform::Behaviour {
public:
    platform::Ref<shell::Service> service;
    platform::Ref<platform::GameObject> Cm, Video;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;
    void OnClickVideo();
    void OnClickCm();
    void OnBack();
};

}  // namespace stick_bridge
