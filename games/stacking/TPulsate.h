#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// An endless beat: grows past the element's size and back, again and again; never finishes once started.
class TPulsate : public platform::PulsateEffect<TGUIEffect> {
public:
    void Awake() override;
    void OnEnable() override;
    void startEffect() override { Arm(); }
};

}  // namespace stacking
