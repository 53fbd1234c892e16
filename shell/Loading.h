#pragma once
#include "platform/Engine.h"

namespace shell {

class Service;

// Launch loader of the "JovelMain" family: asks the host for the UI type, waits three seconds of real
// time, then opens "JovelMain" (type 1) or "Main" (type 2); any other type stays here.
class Loading : public platform::Behaviour {
public:
    platform::Ref<Service> service;

    void Start() override;
    platform::Routine Load();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
