#pragma once
#include "platform/Engine.h"

namespace shell {

class Service;

// Launch loader of the "Mainmenu" family ("firstScene"): asks for the UI type when created and, three
// seconds of game time after start, opens "Mainmenu" for type 1 and "Mainmenu1" for any other.
class LoadingUIType : public platform::Behaviour {
public:
    platform::Ref<Service> service;

    void Awake() override;
    void Start() override;
    void GotoNext();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
