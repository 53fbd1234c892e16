#pragma once
#include "platform/Engine.h"

namespace shell {

class Service;

// Launch loader of the "MainMenu" family: like LoadingUIType, opening "MainMenu" (type 1) or
// "MainMenu1" (type 2); any other type stays here.
class LoadingUIType1 : public platform::Behaviour {
public:
    platform::Ref<Service> service;

    void Awake() override;
    void Start() override;
    void GotoNext();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
