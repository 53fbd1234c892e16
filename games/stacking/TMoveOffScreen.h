#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// A disappear effect: the element leaves its screen through one side; finished once outside.
class TMoveOffScreen : public platform::SlideOutEffect<TGUIEffect> {
public:
    void Start() override;
    void startEffect() override { Arm(); }
};

}  // namespace stacking
