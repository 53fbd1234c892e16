#pragma once
#include "platform/Engine.h"

namespace jump_splash {

// The night button's label names the look a tap switches to: "夜" by day, "日" by night.
class LampLabel : public platform::Behaviour {
public:
    void Update() override;
};

}  // namespace jump_splash
