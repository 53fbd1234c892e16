#pragma once
#include "games/stacking/TGUIEffect.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// A spawn effect: the element enters from one side, overshoots its resting point by maxReachOffset and
// settles on targetPoint (the point set in the scene); finished once settled.
class TSpawnFromSide : public platform::SlideInEffect<TGUIEffect> {
public:
    void Start() override;
    void startEffect() override { Arm(); }
};

}  // namespace stacking
