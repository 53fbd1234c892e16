#pragma once
#include <string>

#include "platform/Engine.h"

namespace ball_shooter {

// Sharing is not offered; the handler stays for the screen's binding.
class BShareManager : public platform::Behaviour {
public:
    static inline platform::Ref<BShareManager> instance;
    std::string shareMessage;
    void Awake() override { instance = this; }
    void share() {}
};

}  // namespace ball_shooter
