#pragma once
#include "platform/Engine.h"

namespace glass_ball {

// A grid button's label: its first child shows the button's name.
class ButtonText : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace glass_ball
