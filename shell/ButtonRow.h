#pragma once
#include <vector>

#include "platform/Engine.h"

namespace shell {

// Lays out the shown ones of a few buttons side by side, centred on one row, so a button that a host
// switch hides leaves no hole. The buttons keep their own parents (and paths); only their x moves.
class ButtonRow : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> items;  // left to right
    float spacing = 20;

    void LateUpdate() override;
};

}  // namespace shell
