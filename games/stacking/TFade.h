#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// Moves the element's renderer alpha between nothing and its own alpha; the fade in and the fade out
// differ only in the direction. It never reports finished.
class TFade : public platform::FadeEffect<TGUIEffect> {
public:
    void Awake() override;
    void Start() override;
    void startEffect() override { Arm(); }
};

}  // namespace stacking
