#pragma once
#include "games/stacking/TGUIEffect.h"

namespace stacking {

// Grows the element from nothing past its size, then settles on it; reports finished when settled.
class TEnlarge : public TGUIEffect {
public:
    platform::Vector3 finalSize{1, 1, 1};
    float enlargmentVelocity = 1;
    float maxDilatationOffset = 0;
    bool reachedMaxDilatation = false;

    void Awake() override;
    void OnEnable() override;
    void startEffect() override;
    void EffectUpdate() override;
};

}  // namespace stacking
