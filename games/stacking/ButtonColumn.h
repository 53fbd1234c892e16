#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace stacking {

// Stacks the shown buttons of a list in one centred column, from `top` down by `step`, so that whichever
// the host's switches hide, the rest stand in line without a gap. A button that slides in lands on its
// place in the column.
class ButtonColumn : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::RectTransform>> buttons;
    float top = 0;
    float step = 120;

    void LateUpdate() override;

private:
    unsigned shown_ = ~0u;  // the buttons shown when last laid out, one bit each
};

}  // namespace stacking
