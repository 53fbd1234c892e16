#pragma once
#include <string>

#include "platform/Engine.h"

namespace hook_arena {

// Swaps a label's text for the device language's version, where the scene gives one.
class translateLanguages : public platform::Behaviour {
public:
    std::string rus, Oman, France, Vietnam, Brazil;
    bool canvass = true;
    void Awake() override;
};

}  // namespace hook_arena
