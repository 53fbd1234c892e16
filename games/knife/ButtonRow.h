#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace knife {

// Lays the shown ones of a row of buttons side by side, centred on the holder's middle, so a button
// that a host switch hides leaves no hole and a lone button does not sit off to one side. Each keeps
// its own height; arranged when the holder shows and every frame after (the switches are read late).
class ButtonRow : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::RectTransform>> items;  // left to right
    float gap = 30;

    void OnEnable() override;
    void LateUpdate() override;
    void Arrange();
};

}  // namespace knife
